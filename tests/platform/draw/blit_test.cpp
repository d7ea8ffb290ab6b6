// Block copies: clipping at both ends, overlap within one bitmap, scaling.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/draw/gdi.h"
#include "tests/platform/draw/canvas.h"

namespace {

using namespace plat;
using lumivane::test::Canvas;

// A distinct colour for every pixel, so any misplaced copy shows.
COLORREF Original(int x, int y) { return RGB(10 * x, 10 * y, 99); }

// Each painted pixel has blue 99, so none can equal the RGB(1, 2, 3) that the tests fill their
// targets with.
void Paint(const Canvas& canvas, int width, int height) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(canvas.dc(), x, y, Original(x, y));
}

// The loops work out for each target pixel where it should have come from and compare that with
// what BitBlt did. In "destination left and top", target (0, 0) takes source (0 + 1 + 1, 0 + 2 +
// 1) = (2, 3). Target row 1 would need source row 4, which does not exist, so only columns 0 to 2
// of row 0 change. A copy that is clipped away entirely, as in "far away", still returns true.
TEST(DrawBlits, CopiesClippedAtSourceAndDestination) {
  struct Case {
    const char* name;
    int x, y, w, h, srcX, srcY;
  };
  const Case cases[] = {
      {"inside", 1, 1, 2, 2, 0, 0},
      {"destination left and top", -1, -2, 4, 5, 1, 1},
      {"destination right and bottom", 3, 2, 9, 9, 0, 0},
      {"source left and top", 0, 0, 4, 4, -2, -1},
      {"source right and bottom", 1, 1, 5, 5, 3, 2},
      {"far away", 30000, -30000, 5, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas source(5, 4);
    Paint(source, 5, 4);
    Canvas target(5, 4, RGB(1, 2, 3));
    EXPECT_TRUE(BitBlt(target.dc(), c.x, c.y, c.w, c.h, source.dc(), c.srcX, c.srcY, SRCCOPY));
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x) {
        const int sx = x - c.x + c.srcX, sy = y - c.y + c.srcY;
        // A pixel is copied only when it lies in the target rectangle and its source lies in the 5
        // x 4 bitmap. Anything else must keep the background, since no colour stands in for
        // missing source pixels.
        const bool copied = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h && sx >= 0 && sx < 5 &&
                            sy >= 0 && sy < 4;
        EXPECT_EQ(target.At(x, y), copied ? Original(sx, sy) : RGB(1, 2, 3)) << x << ", " << y;
      }
    }
  }
}

// Every shift must give the picture as it was before the call. With a shift of (1, 0), a plain
// left-to-right copy would write column 3 before reading it and spread column 2 over the whole
// block.
TEST(DrawBlits, OverlappingCopyWithinOneBitmap) {
  // Only the first pair is spelled out, since it gives the list its element type. None of the
  // shifts takes the 3 x 2 block over an edge of the 7 x 6 bitmap, so clipping plays no part here.
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 1}, {-1, -2}, {1, -1}}) {
    SCOPED_TRACE(testing::Message() << dx << ", " << dy);
    Canvas canvas(7, 6);
    Paint(canvas, 7, 6);
    BitBlt(canvas.dc(), 2 + dx, 2 + dy, 3, 2, canvas.dc(), 2, 2, SRCCOPY);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 7; ++x) {
        const bool copied = x >= 2 + dx && x < 5 + dx && y >= 2 + dy && y < 4 + dy;
        EXPECT_EQ(canvas.At(x, y), copied ? Original(x - dx, y - dy) : Original(x, y)) << x << ", " << y;
      }
    }
  }
}

// A negative size does not mirror the picture; like zero, it copies nothing, whether it is given
// for the source or the target. The three calls share one target because none may change it.
TEST(DrawBlits, EmptyOrNegativeSizesCopyNothing) {
  for (auto [w, h] : {std::pair{0, 3}, {3, 0}, {-2, 3}, {3, -2}, {-1, -1}}) {
    Canvas source(3, 3, RGB(9, 9, 9));
    Canvas target(3, 3, RGB(1, 1, 1));
    BitBlt(target.dc(), 1, 1, w, h, source.dc(), 0, 0, SRCCOPY);
    StretchBlt(target.dc(), 1, 1, w, h, source.dc(), 0, 0, 2, 2, SRCCOPY);
    StretchBlt(target.dc(), 1, 1, 2, 2, source.dc(), 0, 0, w, h, SRCCOPY);
    EXPECT_EQ(target.Mask(RGB(1, 1, 1)), lumivane::test::Rows({"###", "###", "###"})) << w << " x " << h;
  }
}

TEST(DrawBlits, OnlySourceCopyIsKnown) {
  Canvas source(2, 2), target(2, 2);
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 2, 2, source.dc(), 0, 0, 0x00660046));
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 2, 2, HDC(), 0, 0, SRCCOPY));
}

// The spans say which source pixels each target pixel takes. Shrinking 5 columns to 3 cuts at 5 *
// i / 3 rounded down, that is 0, 1, 3 and 5, so no source column is lost. Enlarging 3 rows to 4
// takes the row under each target row's centre, 3 * (2 * j + 1) / 8 rounded down, giving 0, 1, 1
// and 2.
TEST(DrawBlits, StretchRepeatsPixelsUpAndMergesThemDown) {
  using Span = std::pair<int, int>;  // source indexes [first, last)
  struct Case {
    const char* name;
    int srcW, srcH, w, h;
    std::vector<Span> cols, rows;  // what each target column and row takes
  };
  const Case cases[] = {
      {"double", 2, 2, 4, 4, {{0, 1}, {0, 1}, {1, 2}, {1, 2}}, {{0, 1}, {0, 1}, {1, 2}, {1, 2}}},
      {"half", 4, 4, 2, 2, {{0, 2}, {2, 4}}, {{0, 2}, {2, 4}}},
      {"three to two", 3, 3, 2, 2, {{0, 1}, {1, 3}}, {{0, 1}, {1, 3}}},
      {"narrower and taller", 5, 3, 3, 4, {{0, 1}, {1, 3}, {3, 5}}, {{0, 1}, {1, 2}, {1, 2}, {2, 3}}},
      {"same size", 3, 2, 3, 2, {{0, 1}, {1, 2}, {2, 3}}, {{0, 1}, {1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas source(6, 6);
    Paint(source, 6, 6);
    Canvas target(6, 6, RGB(1, 2, 3));
    StretchBlt(target.dc(), 1, 1, c.w, c.h, source.dc(), 1, 1, c.srcW, c.srcH, SRCCOPY);
    for (int j = 0; j < c.h; ++j) {
      for (int i = 0; i < c.w; ++i) {
        // White has all bits set, so a span of one pixel gives that pixel's own colour. Merging is
        // a bitwise AND: in "half", the first target pixel has red 10 & 20 = 0, green 0 and blue
        // 99.
        COLORREF expected = 0xFFFFFF;
        for (int sy = c.rows[std::size_t(j)].first; sy < c.rows[std::size_t(j)].second; ++sy)
          for (int sx = c.cols[std::size_t(i)].first; sx < c.cols[std::size_t(i)].second; ++sx)
            expected &= Original(1 + sx, 1 + sy);
        EXPECT_EQ(target.At(1 + i, 1 + j), expected) << i << ", " << j;
      }
    }
    // The pixels just outside the target rectangle, at its upper left and right, must keep the
    // background.
    EXPECT_EQ(target.At(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(target.At(1 + c.w, 1), RGB(1, 2, 3));
  }
}

TEST(DrawBlits, ShrinkingKeepsThinDarkLines) {
  // An arrow cell's 1-pixel apex and outline on a light face, 21 x 14 onto 18 x 12.
  Canvas cell(21, 14, RGB(192, 192, 192));
  SetPixel(cell.dc(), 10, 4, RGB(0, 0, 0));
  HPEN old = SelectObject(cell.dc(), GetStockPen(BLACK_PEN));
  // LineTo leaves out its end point, so ending at row 14 fills column 20 down to the last row, 13.
  MoveToEx(cell.dc(), 20, 0, nullptr);
  LineTo(cell.dc(), 20, 14);
  SelectObject(cell.dc(), old);
  Canvas target(18, 12);
  StretchBlt(target.dc(), 0, 0, 18, 12, cell.dc(), 0, 0, 21, 14, SRCCOPY);
  // Source column 10 is merged into target column 9, source row 4 into target row 4.
  EXPECT_EQ(target.At(9, 4), RGB(0, 0, 0));
  // Target column 17 merges source columns 19 and 20, and black survives the AND with the light
  // face.
  for (int y = 0; y < 12; ++y) EXPECT_EQ(target.At(17, y), RGB(0, 0, 0)) << y;
  const std::string dark = target.Mask(RGB(0, 0, 0));
  // Twelve pixels of outline and one of apex; more would mean that the lines had thickened.
  EXPECT_EQ(std::count(dark.begin(), dark.end(), '#'), 13);
  EXPECT_EQ(target.At(8, 4), RGB(192, 192, 192));
}

// The source is the top left quarter of the target. Written in place, (1, 1) would hold
// Original(0, 0) by the time (3, 3) read it, so the source has to be read before it is
// overwritten.
TEST(DrawBlits, StretchWithinOneBitmapReadsTheOriginal) {
  Canvas canvas(4, 4);
  Paint(canvas, 4, 4);
  StretchBlt(canvas.dc(), 0, 0, 4, 4, canvas.dc(), 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(canvas.At(1, 1), Original(0, 0));
  EXPECT_EQ(canvas.At(3, 3), Original(1, 1));
  EXPECT_EQ(canvas.At(2, 0), Original(1, 0));
}

// The mask marks the pixels left black. Painted pixels have blue 99, so even Original(0, 0) counts
// as copied. The clip is in surface coordinates and lets through columns 3 to 5 and rows 2 and 3
// of the 4 x 3 frame.
TEST(DrawBlits, CopyToAWindowSurfaceStaysInItsClip) {
  Canvas frame(4, 3);
  Paint(frame, 4, 3);
  Canvas screen(8, 6, RGB(0, 0, 0));
  HDC window = CreateSurfaceDC(screen.bitmap(), POINT{3, 2}, RECT{3, 2, 6, 4});
  BitBlt(window, 0, 0, 4, 3, frame.dc(), 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while a surface context draws on it, so this context must go before
  // the canvas does.
  DeleteDC(window);
  EXPECT_EQ(screen.Mask(RGB(0, 0, 0)), lumivane::test::Rows({
                                          "########",
                                          "########",
                                          "###...##",
                                          "###...##",
                                          "########",
                                          "########",
                                      }));
  EXPECT_EQ(screen.At(3, 2), Original(0, 0));
  EXPECT_EQ(screen.At(5, 3), Original(2, 1));
}

}  // namespace
