#include "strip_pixels.h"

#include <cstring>

namespace {

struct Span {
  int firstRow, lastRow, firstColumn, lastColumn;
};

// Segments a to g: top, upper right, lower right, bottom, lower left, upper left, middle.
struct Segment {
  Span spans[2];
};
const Segment Segments[7] = {
    {{{2, 2, 3, 7}, {3, 3, 4, 6}}},
    {{{3, 3, 8, 8}, {4, 6, 7, 8}}},
    {{{9, 11, 7, 8}, {12, 12, 8, 8}}},
    {{{12, 12, 4, 6}, {13, 13, 3, 7}}},
    {{{9, 11, 2, 3}, {12, 12, 2, 2}}},
    {{{3, 3, 2, 2}, {4, 6, 2, 3}}},
    {{{7, 8, 4, 6}, {7, 8, 4, 6}}},
};
// Lit segments of digits 0 to 9, the blank and the minus.
const char* const LitSegments[12] = {"abcdef", "bc",      "abged", "abgcd", "fbgc", "afgcd",
                                     "fgedc",  "abc",     "abcdefg", "afbgc", "",   "g"};

bool InSpan(const Span& s, int column, int row) {
  return row >= s.firstRow && row <= s.lastRow && column >= s.firstColumn && column <= s.lastColumn;
}

plat::COLORREF CellPixel(int cell, int column, int row) {
  for (int segment = 0; segment < 7; ++segment) {
    const Segment& s = Segments[segment];
    if (!InSpan(s.spans[0], column, row) && !InSpan(s.spans[1], column, row)) continue;
    if (std::strchr(LitSegments[cell], 'a' + segment)) return StripRed;
    const bool odd = (row + column) % 2 == 1;
    return (row <= 8 ? odd : !odd) ? StripGrey : StripBlack;
  }
  return StripBlack;
}

}  // namespace

plat::COLORREF ExpectedStripPixel(int x, int y) {
  if (x < 132) return CellPixel(x / 11, x % 11, y);
  const bool colonDot = x < 134 && (y == 5 || y == 6 || y == 9 || y == 10);
  const bool pointDot = x >= 134 && (y == 12 || y == 13);
  return colonDot || pointDot ? StripRed : StripBlack;
}

plat::COLORREF ExpectedFigurePixel(const LedCells& cells, int column, int row) {
  // Pieces: hour tens, hour units, colon, minute tens, minute units plus one black column.
  if (column < 11) return ExpectedStripPixel(11 * cells.hourTens + column, row);
  if (column < 22) return ExpectedStripPixel(11 * cells.hourUnits + column - 11, row);
  if (column < 24) return ExpectedStripPixel(132 + column - 22, row);
  if (column < 35) return ExpectedStripPixel(11 * cells.minuteTens + column - 24, row);
  return ExpectedStripPixel(11 * cells.minuteUnits + column - 35, row);
}
