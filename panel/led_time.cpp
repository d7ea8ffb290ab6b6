#include "panel/led_time.h"

#include <algorithm>
#include <cmath>

#include "panel/digit_strip.h"
#include "platform/draw/gdi.h"

using namespace plat;

namespace {

// In real time a frame is composed at second 0 of a minute, and the clock time the
// calendar step derives from the Julian Day can fall microseconds short of it; without
// this margin the figure would show the previous minute for the whole minute.
constexpr double MinuteMarginHours = 0.005 / 3600.0;
constexpr double LargestFigureMinutes = 99 * 60 + 59;

}  // namespace

LedCells LedTimeCells(double hours, bool signSwitch) {
  const bool negative = hours < 0.0;
  const double magnitude = std::fabs(hours);
  // std::min with the bound first maps NaN to the bound as well.
  const auto totalMinutes =
      static_cast<int16_t>(std::min(LargestFigureMinutes, (magnitude + MinuteMarginHours) * 60.0));
  const int16_t wholeHours = totalMinutes / 60;
  const int16_t minutes = totalMinutes % 60;
  LedCells cells{int16_t(wholeHours / 10), int16_t(wholeHours % 10), int16_t(minutes / 10),
                 int16_t(minutes % 10)};
  if (signSwitch) cells.hourTens = negative ? MinusCell : BlankCell;
  return cells;
}

bool DrawLedTime(HDC dc, int16_t x, int16_t y, double hours, bool signSwitch) {
  if (!DigitStrip) return false;
  HDC strip = CreateCompatibleDC(dc);
  HBITMAP previous = SelectObject(strip, DigitStrip);
  const LedCells cells = LedTimeCells(hours, signSwitch);
  struct Piece {
    int offset, width, sourceX;
  };
  // The last piece takes the black first column of the next cell too, so the figure ends
  // with a dark column.
  const Piece pieces[] = {
      {0, DigitCellWidth, DigitCellWidth * cells.hourTens},
      {11, DigitCellWidth, DigitCellWidth * cells.hourUnits},
      {22, ColonWidth, ColonX},
      {24, DigitCellWidth, DigitCellWidth * cells.minuteTens},
      {35, DigitCellWidth + 1, DigitCellWidth * cells.minuteUnits},
  };
  for (const Piece& piece : pieces)
    BitBlt(dc, x + piece.offset, y, piece.width, DigitStripHeight, strip, piece.sourceX, 0, SRCCOPY);
  if (previous) SelectObject(strip, previous);
  DeleteDC(strip);
  return true;
}
