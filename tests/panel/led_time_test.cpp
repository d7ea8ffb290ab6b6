// Figures drawn from the DigitStrip, checked on pixels.
#include <gtest/gtest.h>

#include "panel/digit_strip.h"
#include "panel/led_time.h"
#include "pixel_checks.h"
#include "platform/draw/gdi.h"

namespace {

using LedTimeTest = DigitStripTest;

struct FigureCase {
  double hours;
  bool signSwitch;
  LedCells shown;
};

TEST_F(LedTimeTest, DrawsFiveStripPiecesAndNothingAround) {
  // With the sign switch, 18:09 loses its 1 and shows a blank, then 8:09.
  const FigureCase cases[] = {
      {13.999, false, {1, 3, 5, 9}},
      {24.0, false, {2, 4, 0, 0}},
      {-14.25 / 60, true, {MinusCell, 0, 1, 4}},
      {18.0 + 9.0 / 60, true, {BlankCell, 8, 0, 9}},
  };
  // The cases share one canvas, so a figure must cover the one before it completely to match.
  Canvas canvas(CanvasWidth, CanvasHeight, MapColour);
  const plat::GdiObjectCounts before = plat::GetGdiObjectCounts();
  for (const FigureCase& c : cases) {
    EXPECT_TRUE(DrawLedTime(canvas.dc(), 3, 2, c.hours, c.signSwitch));
    EXPECT_TRUE(FigureAt(canvas, 3, 2, c.shown)) << c.hours;
  }
  // The figure fills rows 2 to 17 from column 3 on; these four bands, above, below, left and
  // right, make up the rest of the canvas.
  EXPECT_TRUE(UntouchedAt(canvas, 0, 0, CanvasWidth, 2));
  EXPECT_TRUE(UntouchedAt(canvas, 0, 18, CanvasWidth, CanvasHeight));
  EXPECT_TRUE(UntouchedAt(canvas, 0, 2, 3, 18));
  EXPECT_TRUE(UntouchedAt(canvas, 3 + LedTimeWidth, 2, CanvasWidth, 18));
  EXPECT_EQ(plat::GetGdiObjectCounts(), before) << "a drawing object left behind";
}

TEST_F(LedTimeTest, DrawsNothingWithoutTheStrip) {
  // The fixture loads the strip before the test body, so it is released here; the second release
  // in TearDown then does nothing.
  FreeDigitStrip();
  Canvas canvas(CanvasWidth, CanvasHeight, MapColour);
  EXPECT_FALSE(DrawLedTime(canvas.dc(), 3, 2, 12.0, false));
  EXPECT_TRUE(UntouchedAt(canvas, 0, 0, CanvasWidth, CanvasHeight));
}

}  // namespace
