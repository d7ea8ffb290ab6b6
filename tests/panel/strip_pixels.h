// The DigitStrip's pixels as its cell and segment tables define them, independently of the
// generator, and checks of drawn figures against them.
#pragma once

#include "panel/led_time.h"
#include "platform/types.h"

inline constexpr plat::COLORREF StripBlack = plat::RGB(0, 0, 0);
inline constexpr plat::COLORREF StripRed = plat::RGB(255, 0, 0);
inline constexpr plat::COLORREF StripGrey = plat::RGB(128, 128, 128);

// Colour of strip pixel (x, y), 0 <= x < 136, 0 <= y < 16.
plat::COLORREF ExpectedStripPixel(int x, int y);

// Colour of column `column` (0 to 46) and row `row` of a figure showing `cells`.
plat::COLORREF ExpectedFigurePixel(const LedCells& cells, int column, int row);
