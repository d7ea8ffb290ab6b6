// One hh:mm seven-segment figure drawn from the DigitStrip.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Width of a drawn figure: four digit cells, the colon and one black column.
constexpr int LedTimeWidth = 47;

// The strip cells a figure shows, left to right (the colon is always between them).
struct LedCells {
  int16_t hourTens;  // a digit, or BlankCell / MinusCell with the sign switch
  int16_t hourUnits;
  int16_t minuteTens;
  int16_t minuteUnits;
};

// Splits a number of hours into figure cells. Minutes are truncated, except that a value
// a few milliseconds short of a whole minute counts as that minute. With the sign switch
// the first cell shows the sign in place of the tens of hours; without it a negative value
// shows its magnitude. Magnitudes of 100 hours or more (and NaN) show 99:59.
LedCells LedTimeCells(double hours, bool signSwitch);

// Draws the figure of `hours` with its top-left corner at (x, y); false, drawing nothing,
// when the DigitStrip is not loaded.
bool DrawLedTime(plat::HDC dc, int16_t x, int16_t y, double hours, bool signSwitch);
