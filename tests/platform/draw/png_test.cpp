// PNG output, read back with libpng.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/draw/gdi.h"
#include "tests/platform/draw/canvas.h"

namespace {

using namespace plat;
using lumivane::test::ReadPng;

TEST(DrawPng, WritesTheWholeBitmapOrAPartOfIt) {
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 3, 2);
  const std::span<COLORREF> pixels = BitmapPixels(bitmap);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = RGB(int(i) * 40, 255 - int(i), 7);
  int w = 0, h = 0;
  ASSERT_TRUE(WritePng(bitmap, "png_whole.png"));
  EXPECT_EQ(ReadPng("png_whole.png", &w, &h), std::vector<COLORREF>(pixels.begin(), pixels.end()));
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  const RECT part{1, 1, 9, 9};  // cut to the bitmap
  ASSERT_TRUE(WritePng(bitmap, "png_part.png", &part));
  EXPECT_EQ(ReadPng("png_part.png", &w, &h), (std::vector<COLORREF>{pixels[4], pixels[5]}));
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 1);
  const RECT outside{5, 5, 9, 9};
  EXPECT_FALSE(WritePng(bitmap, "png_none.png", &outside));
  EXPECT_FALSE(WritePng(bitmap, "no/such/folder/x.png"));
  DeleteObject(bitmap);
  EXPECT_FALSE(WritePng(bitmap, "png_stale.png"));
  std::remove("png_whole.png");
  std::remove("png_part.png");
}

}  // namespace
