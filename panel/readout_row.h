// One row of the readout panel: a figure and its label to the right.
#pragma once

#include <cstdint>

#include "platform/types.h"

constexpr int ReadoutRowHeight = 16;

// Draws row `row` of a panel whose origin is (x, y): the figure of `hours`, then `label`
// on a box `labelWidth` pixels wide. Without the DigitStrip only the text is drawn, as
// DrawRowText does.
void DrawReadoutRow(plat::HDC dc, int16_t row, int16_t x, int16_t y, int16_t labelWidth,
                    const char* label, double hours, bool signSwitch);

// Draws `text` alone in row `row`, from 2 pixels left of the origin on a box that ends
// where the label box of a row with a figure ends, hiding the same area and more.
void DrawRowText(plat::HDC dc, int16_t row, int16_t x, int16_t y, int16_t labelWidth,
                 const char* text);
