// Without any usable font the program says so once, draws no text and carries on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/draw/gdi.h"

namespace {

using namespace plat;

TEST(DrawWithoutFonts, SaysSoOnceAndDrawsNoText) {
  // A fontconfig configuration without any font folder, set before the first font is looked up.
  ASSERT_EQ(setenv("FONTCONFIG_FILE", LUMIVANE_DRAW_TEST_DATA "/nofonts.conf", 1), 0);
  testing::internal::CaptureStderr();
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 20, 20);
  HBITMAP old = SelectObject(dc, bitmap);
  LOGFONT request;
  EXPECT_FALSE(CreateFontIndirect(&request));
  SIZE size{5, 5};
  EXPECT_FALSE(GetTextExtentPoint(dc, "abc", 3, &size));
  EXPECT_EQ(size.cx, 0);
  EXPECT_FALSE(TextOut(dc, 0, 0, "abc", 3));
  // The opaque box is not text: it is still filled.
  SetBkColor(dc, RGB(0, 0, 9));
  const RECT box{0, 0, 4, 4};
  ExtTextOut(dc, 0, 0, ETO_OPAQUE, &box, "abc", 3, nullptr);
  SelectObject(dc, GetStockFont(DEFAULT_GUI_FONT));
  TextOut(dc, 0, 0, "abc", 3);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(GetPixel(dc, 3, 3), RGB(0, 0, 9));
  EXPECT_EQ(GetPixel(dc, 10, 10), RGB(0, 0, 0));
  const std::string line = "lumivane: no usable font found; text is not drawn\n";
  EXPECT_EQ(said, line);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

}  // namespace
