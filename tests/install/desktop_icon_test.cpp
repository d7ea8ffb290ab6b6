// The desktop's icons are the program's own icon (resource 100), each pixel made a whole
// square of pixels, so the menu shows the same picture as the window.
#include <gtest/gtest.h>

#include <string>

#include "platform/draw/gdi.h"
#include "platform/resources/resources.h"
#include "tests/platform/draw/canvas.h"

namespace {

using namespace plat;

TEST(DesktopIconTest, EachSizeIsTheProgramIconScaledByAWholeNumber) {
  const HBITMAP icon = CreateBitmapFromBmp(FindResource(RT_ICON, 100));
  ASSERT_TRUE(icon);
  BITMAP info;
  GetObject(icon, &info);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP previous = SelectObject(dc, icon);
  for (const int size : {32, 64, 128}) {
    SCOPED_TRACE(size);
    const std::string path =
        std::string(LUMIVANE_ICON_DIR) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/io.github.lumivane.Lumivane.png";
    int width = 0, height = 0;
    const auto pixels = lumivane::test::ReadPng(path.c_str(), &width, &height);
    ASSERT_EQ(width, size);
    ASSERT_EQ(height, size);
    const int scale = size / info.bmWidth;
    int wrong = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (pixels[y * size + x] != GetPixel(dc, x / scale, y / scale) && wrong++ == 0)
          ADD_FAILURE() << "first wrong pixel at (" << x << ", " << y << ")";
    EXPECT_EQ(wrong, 0);
  }
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(icon);
}

}  // namespace
