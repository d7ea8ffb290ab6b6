// PNG output, read back with libpng.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/draw/gdi.h"
#include "tests/platform/draw/canvas.h"
#include "tests/scratch_dir.h"

namespace {

using namespace plat;
using lumivane::test::ReadPng;
using lumivane::test::ScratchDir;

// Writes one small bitmap with WritePng and reads it back with ReadPng to compare pixels and size:
// first whole, then a part, then the cases that must be refused.
TEST(DrawPng, WritesTheWholeBitmapOrAPartOfIt) {
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 3, 2);
  const std::span<COLORREF> pixels = BitmapPixels(bitmap);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = RGB(int(i) * 40, 255 - int(i), 7);
  int w = 0, h = 0;
  ScratchDir dir("png");
  const std::string whole = dir / "whole.png", part = dir / "part.png";
  ASSERT_TRUE(WritePng(bitmap, whole.c_str()));
  EXPECT_EQ(ReadPng(whole.c_str(), &w, &h), std::vector<COLORREF>(pixels.begin(), pixels.end()));
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  const RECT cut{1, 1, 9, 9};  // cut to the bitmap
  ASSERT_TRUE(WritePng(bitmap, part.c_str(), &cut));
  // Cut to the 3 by 2 bitmap, {1, 1, 9, 9} leaves columns 1 and 2 of row 1, at indices 1 * 3 + 1 =
  // 4 and 5.
  EXPECT_EQ(ReadPng(part.c_str(), &w, &h), (std::vector<COLORREF>{pixels[4], pixels[5]}));
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 1);
  const RECT outside{5, 5, 9, 9};
  EXPECT_FALSE(WritePng(bitmap, (dir / "none.png").c_str(), &outside));
  EXPECT_FALSE(WritePng(bitmap, (dir / "no/such/folder/x.png").c_str()));
  DeleteObject(bitmap);
  // The variable still holds its old value, but the handle names no bitmap any more.
  EXPECT_FALSE(WritePng(bitmap, (dir / "stale.png").c_str()));
}

}  // namespace
