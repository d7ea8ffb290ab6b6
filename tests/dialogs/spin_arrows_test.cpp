// The embedded SpinArrows image against its description, read here pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "dialogs/spin_pair.h"
#include "platform/window/program.h"
#include "tests/platform/draw/canvas.h"

using namespace plat;
using lumivane::test::Canvas;

namespace {

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF LightGrey = RGB(192, 192, 192);
constexpr COLORREF DarkGrey = RGB(128, 128, 128);

// Cells of 21 x 14: up normal, up pressed, down normal, down pressed.
COLORREF ExpectedArrowPixel(int x, int y) {
  // The right half holds the pressed cells and the lower half the down arrows: pixel (31, 18) is
  // column 10, row 4 of the pressed down arrow.
  const bool pressed = x >= 21, down = y >= 14;
  const int col = x % 21, row = y % 14;
  if (row == 0 || row == 13 || col == 0 || col == 20) return Black;
  // The triangle: five rows, 1 to 9 pixels wide about column 10; pressed, one pixel right and down.
  const int r = row - (pressed ? 1 : 0), c = col - (pressed ? 1 : 0);
  // The tip is in row 4 pointing up and in row 9 pointing down. Each row away from it adds a pixel
  // on both sides, so fromApex 4 covers columns 6 to 14.
  const int apex = down ? 9 : 4;
  const int fromApex = down ? apex - r : r - apex;
  if (fromApex >= 0 && fromApex <= 4 && std::abs(c - 10) <= fromApex) return Black;
  if (pressed) return row <= 2 || col <= 2 ? DarkGrey : LightGrey;
  // The white and dark edges meet on a slant: row 1 is white up to column 18, row 2 only up to 17.
  const bool light = (row == 1 && col <= 18) || (row == 2 && col <= 17) || (col <= 2 && row >= 3 && row <= 10) ||
                     (col == 1 && row == 11);
  if (light) return White;
  const bool shadow = col == 19 || (col == 18 && row >= 2) || (row == 11 && col >= 2) || row == 12;
  return shadow ? DarkGrey : LightGrey;
}

TEST(SpinArrows, EveryPixelMatchesTheDescription) {
  HBITMAP image = LoadBitmap(ProgramInstance(), SpinArrowsId);
  ASSERT_TRUE(image);
  BITMAP info;
  GetObject(image, &info);
  EXPECT_EQ(info.bmWidth, 42);
  EXPECT_EQ(info.bmHeight, 28);
  // Blue is none of the four expected colours, so a pixel that the copy misses counts as wrong.
  Canvas canvas(42, 28, RGB(0, 0, 255));
  HDC source = CreateCompatibleDC(canvas.dc());
  HBITMAP previous = SelectObject(source, image);
  BitBlt(canvas.dc(), 0, 0, 42, 28, source, 0, 0, SRCCOPY);
  // GDI does not delete a bitmap that is still selected into a device context, so the previous one
  // goes back first.
  SelectObject(source, previous);
  DeleteDC(source);
  DeleteObject(image);

  // Counts each mismatch but prints only the first five.
  int wrong = 0;
  for (int y = 0; y < 28; ++y)
    for (int x = 0; x < 42; ++x)
      if (canvas.At(x, y) != ExpectedArrowPixel(x, y) && ++wrong <= 5)
        ADD_FAILURE() << "arrow pixel (" << x << ", " << y << ") is " << std::hex << canvas.At(x, y) << ", expected "
                      << ExpectedArrowPixel(x, y);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
