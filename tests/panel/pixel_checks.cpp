/*
 * Compares drawn figures, label boxes and plain map areas with expected pixels, and supplies the
 * fixture that holds the strip. The checks scan row by row and return at the first difference,
 * with its canvas position and both colours. Figures are compared with the strip tables, labels
 * with a reference drawing made on the spot.
 */
#include "pixel_checks.h"

#include <cstdio>
#include <cstring>

#include "panel/digit_strip.h"
#include "platform/draw/gdi.h"
#include "platform/window/program.h"
#include "state/program_records.h"
#include "strip_pixels.h"

using namespace plat;

namespace {

testing::AssertionResult Mismatch(const char* what, int x, int y, COLORREF actual, COLORREF expected) {
  char text[128];
  std::snprintf(text, sizeof text, "%s: pixel (%d, %d) is %06X, expected %06X", what, x, y,
                unsigned(actual), unsigned(expected));
  return testing::AssertionFailure() << text;
}

}  // namespace

testing::AssertionResult FigureAt(const Canvas& canvas, int x, int y, const LedCells& cells) {
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < LedTimeWidth; ++column) {
      const COLORREF expected = ExpectedFigurePixel(cells, column, row);
      const COLORREF actual = canvas.At(x + column, y + row);
      if (actual != expected) return Mismatch("figure", x + column, y + row, actual, expected);
    }
  return testing::AssertionSuccess();
}

testing::AssertionResult LabelBoxAt(const Canvas& canvas, int left, int top, int width,
                                    const char* text) {
  Canvas reference(CanvasWidth, CanvasHeight, StripBlack);
  // Opaque text would fill its cell with the background colour, white by default, and spoil the
  // black box.
  SetBkMode(reference.dc(), TRANSPARENT);
  SetTextColor(reference.dc(), LabelGrey);
  TextOut(reference.dc(), left, top, text, int(std::strlen(text)));
  bool anyText = false;
  for (int y = top; y < top + 16; ++y) {
    for (int x = left; x < left + width; ++x) {
      const COLORREF expected = reference.At(x, y);
      // Remembers whether the reference holds any label pixel. Without this, text that failed to
      // draw in both pictures would pass as two equal black boxes.
      anyText |= expected == LabelGrey;
      if (canvas.At(x, y) != expected) return Mismatch("label box", x, y, canvas.At(x, y), expected);
    }
    // The column past the box must not be black, which catches a box drawn too wide.
    if (canvas.At(left + width, y) == StripBlack)
      return Mismatch("right of label box", left + width, y, StripBlack, MapColour);
  }
  if (*text && !anyText) return testing::AssertionFailure() << "no text drawn for '" << text << "'";
  return testing::AssertionSuccess();
}

// The right and bottom edges are exclusive, so a rectangle from 0 to 2 covers rows 0 and 1.
testing::AssertionResult UntouchedAt(const Canvas& canvas, int left, int top, int right,
                                     int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (canvas.At(x, y) != MapColour) return Mismatch("map", x, y, canvas.At(x, y), MapColour);
  return testing::AssertionSuccess();
}

void DigitStripTest::SetUp() {
  ResetProgramRecords();
  // A failed load is fatal here, so the test body does not run without a strip.
  ASSERT_TRUE(LoadDigitStrip(ProgramInstance()));
}

void DigitStripTest::TearDown() {
  FreeDigitStrip();
  ResetProgramRecords();
}
