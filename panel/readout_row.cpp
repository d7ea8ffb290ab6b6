#include "panel/readout_row.h"

#include <cstring>

#include "panel/led_time.h"
#include "platform/draw/gdi.h"

using namespace plat;

namespace {

// The label box starts 3 pixels before the figure's end, over columns that are black in
// every cell.
constexpr int LabelOffset = LedTimeWidth - 3;
constexpr int TextOnlyOffset = -2;

// The text on an opaque box one row high, in the context's colours; not clipped to the box.
void DrawLabel(HDC dc, int16_t left, int16_t top, int16_t width, const char* text) {
  const RECT box{left, top, left + width, top + ReadoutRowHeight};
  ExtTextOut(dc, left, top, ETO_OPAQUE, &box, text, UINT(std::strlen(text)), nullptr);
}

int16_t RowTop(int16_t row, int16_t y) { return y + ReadoutRowHeight * row; }

}  // namespace

void DrawReadoutRow(HDC dc, int16_t row, int16_t x, int16_t y, int16_t labelWidth,
                    const char* label, double hours, bool signSwitch) {
  if (DrawLedTime(dc, x, RowTop(row, y), hours, signSwitch))
    DrawLabel(dc, x + LabelOffset, RowTop(row, y), labelWidth, label);
  else
    DrawRowText(dc, row, x, y, labelWidth, label);
}

void DrawRowText(HDC dc, int16_t row, int16_t x, int16_t y, int16_t labelWidth,
                 const char* text) {
  DrawLabel(dc, x + TextOnlyOffset, RowTop(row, y), labelWidth + LabelOffset - TextOnlyOffset,
            text);
}
