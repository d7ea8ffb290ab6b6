// The DigitStrip image: the cells from which the seven-segment figures are copied.
#pragma once

#include "platform/types.h"

// Bitmap resource of the program holding the strip.
constexpr int DigitStripResourceId = 800;

// Strip geometry: digit cell d at x = DigitCellWidth * d, then the blank and minus cells,
// the colon and the decimal point.
constexpr int DigitCellWidth = 11;
constexpr int DigitStripHeight = 16;
constexpr int BlankCell = 10;
constexpr int MinusCell = 11;
constexpr int ColonX = 132;
constexpr int ColonWidth = 2;

// The loaded strip, empty when not loaded.
extern plat::HBITMAP DigitStrip;

// Loads resource 800 of the module once; true when the strip is held afterwards.
bool LoadDigitStrip(plat::HINSTANCE instance);
// Deletes the strip; false when none was held.
bool FreeDigitStrip();
