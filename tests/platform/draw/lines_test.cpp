// Lines: end point left out, slopes, clipping and mix modes.
#include <gtest/gtest.h>

#include "platform/draw/gdi.h"
#include "tests/platform/draw/canvas.h"

namespace {

using namespace plat;
using lumivane::test::Canvas;
using lumivane::test::Rows;

constexpr COLORREF kInk = RGB(128, 0, 0);

// Draws one line with a fresh pen, putting the old pen back.
void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour = kInk) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HPEN old = SelectObject(dc, pen);
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
  // A pen cannot be deleted while it is selected.
  SelectObject(dc, old);
  DeleteObject(pen);
}

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  std::string mask;
};

// Because the end point is left out, swapping the ends gives different pixels: "right" covers
// columns 1 to 4 and "left" columns 5 to 2. Sloping lines take the nearest pixel on the minor
// axis. In "shallow", y is x / 3, so columns 0 to 5 round to rows 0, 0, 1, 1, 1 and 2. A line of
// no length draws nothing.
TEST(DrawLines, EndPointLeftOutInEveryDirection) {
  const LineCase cases[] = {
      {"right", 1, 1, 5, 1, Rows({"......", ".####.", "......", "......"})},
      {"left", 5, 1, 1, 1, Rows({"......", "..####", "......", "......"})},
      {"down", 2, 0, 2, 3, Rows({"..#...", "..#...", "..#...", "......"})},
      {"up", 2, 3, 2, 0, Rows({"......", "..#...", "..#...", "..#..."})},
      {"diagonal", 0, 0, 4, 4, Rows({"#.....", ".#....", "..#...", "...#.."})},
      {"shallow", 0, 0, 6, 2, Rows({"##....", "..###.", ".....#", "......"})},
      {"steep back", 3, 3, 2, 0, Rows({"......", "..#...", "...#..", "...#.."})},
      {"single point", 3, 2, 3, 2, Rows({"......", "......", "......", "......"})},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(6, 4);
    Line(canvas.dc(), c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(canvas.Mask(kInk), c.mask);
  }
}

// On a canvas 7 rows high, a line to row 6 fills rows 0 to 5 and leaves the bottom row in the
// background colour.
TEST(DrawLines, MeridianCoversRowsZeroToHeightMinusOne) {
  Canvas canvas(5, 7, RGB(0, 0, 192));
  Line(canvas.dc(), 2, 0, 2, 6);
  for (int y = 0; y < 6; ++y) EXPECT_EQ(canvas.At(2, y), kInk) << y;
  EXPECT_EQ(canvas.At(2, 6), RGB(0, 0, 192));
}

TEST(DrawLines, LinesReachingOutsideAreClipped) {
  Canvas canvas(6, 4);
  Line(canvas.dc(), -1, 1, 2, 1);               // a cross arm left of column 0
  Line(canvas.dc(), 6, 3, 2, 3);                // a tick from the spare column W
  Line(canvas.dc(), -32768, 2, 32767, 2);       // the whole 16-bit range
  Line(canvas.dc(), 4, -30000, 4, 30000);
  EXPECT_EQ(canvas.Mask(kInk), Rows({"....#.", "##..#.", "######", "...###"}));
  Canvas diagonal(6, 4);
  // Each axis spans 2001000000, which fits in 32 bits, but twice that does not. Clipping must also
  // keep the line on its exact diagonal.
  Line(diagonal.dc(), -1000000, -1000000, 2000000000, 2000000000);
  EXPECT_EQ(diagonal.Mask(kInk), Rows({"#.....", ".#....", "..#...", "...#.."}));
}

// The first line leaves out (3, 0) and the second starts there, so joined lines have no gap and
// draw their corner once.
TEST(DrawLines, CurrentPositionMovesToTheEnd) {
  Canvas canvas(5, 3);
  HPEN pen = CreatePen(PS_SOLID, 1, kInk);
  HPEN old = SelectObject(canvas.dc(), pen);
  // Values that no line here reaches, so a position that was not handed back would show.
  POINT previous{9, 9};
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  LineTo(canvas.dc(), 3, 0);
  LineTo(canvas.dc(), 3, 2);
  MoveToEx(canvas.dc(), 0, 2, &previous);
  EXPECT_EQ(previous.x, 3);
  EXPECT_EQ(previous.y, 2);
  EXPECT_EQ(canvas.Mask(kInk), Rows({"####.", "...#.", "....."}));
  SelectObject(canvas.dc(), old);
  DeleteObject(pen);
}

// The null pen must still move the position to (4, 0). From there the black line to (4, 1) runs
// down column 4, outside the canvas, and shows nothing. Had the position stayed at (0, 0), that
// line would cross the canvas.
TEST(DrawLines, NullPenDrawsNothingButMoves) {
  Canvas canvas(4, 2);
  SelectObject(canvas.dc(), GetStockPen(NULL_PEN));
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  LineTo(canvas.dc(), 4, 0);
  SelectObject(canvas.dc(), GetStockPen(BLACK_PEN));
  LineTo(canvas.dc(), 4, 1);
  EXPECT_EQ(canvas.Mask(RGB(0, 0, 0)), Rows({"....", "...."}));
  LineTo(canvas.dc(), 0, 1);
  EXPECT_EQ(canvas.Mask(RGB(0, 0, 0)), Rows({"....", ".###"}));
}

TEST(DrawLines, MixModeAppliesToLines) {
  Canvas canvas(3, 1, RGB(0, 255, 0));
  // Pen and pixel are combined with AND: green 255 & 128 = 128, while red and blue stay 0. The end
  // point (2, 0) is left for the next mode.
  SetROP2(canvas.dc(), R2_MASKPEN);
  Line(canvas.dc(), 0, 0, 2, 0, RGB(128, 128, 128));
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 128, 0));
  EXPECT_EQ(canvas.At(2, 0), RGB(0, 255, 0));
  // The inverse of pen OR pixel: red and blue become 255 - 128 = 127, and green 255 - 255 = 0.
  SetROP2(canvas.dc(), R2_NOTMERGEPEN);
  Line(canvas.dc(), 2, 0, 3, 0, RGB(128, 128, 128));
  EXPECT_EQ(canvas.At(2, 0), RGB(127, 0, 127));
}

}  // namespace
