// The readout panel of each PanelMode, checked on pixels against the strip tables.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "panel/digit_strip.h"
#include "panel/readout_panel.h"
#include "pixel_checks.h"

namespace {

// The view starts at (2, 1), so the panel origin is (3, 2).
const plat::RECT View{2, 1, CanvasWidth, CanvasHeight};
constexpr int X0 = 3;
constexpr int Y0 = 2;

// Most values fall between two minutes, so the expected cells also pin that minutes are cut off,
// not rounded: 13.21 hours is 13:12.6 and shows 13:12, and 6.125 hours is 06:07.5 and shows 06:07.
// The equation of time is in minutes, so -14.3 shows as -0:14.
SolarState SampleState() {
  SolarState state{};
  state.localClockHours = 13.5;         // 13:30
  state.universalHours = 12.25;         // 12:15
  state.localSiderealHours = 7.75;      // 07:45
  state.greenwichSiderealHours = 6.125; // 06:07
  state.localSolarHours = 13.21;        // 13:12
  state.greenwichSolarHours = 12.09;    // 12:05
  state.equationOfTime = -14.3;         // -0:14
  state.sunriseHours = 6.76;            // 06:45
  state.sunsetHours = 20.51;            // 20:30
  return state;
}

// The label is compared as drawn, so its leading and trailing spaces count.
struct Row {
  LedCells cells;
  const char* label;
};
constexpr LedCells Clock{1, 3, 3, 0};

// Rows are listed from the top down; the index of a row times 16 gives its offset from Y0.
struct ModeCase {
  int16_t mode;
  std::vector<Row> rows;
};

using ReadoutPanelTest = DigitStripTest;

// Nothing drawn left of, above or below `rows` rows of the panel.
void ExpectMapAround(const Canvas& canvas, int rows) {
  EXPECT_TRUE(UntouchedAt(canvas, 0, 0, CanvasWidth, Y0));
  // Stops at X0 - 2, since the widened text boxes start there. Cases that draw figures must check
  // those two columns themselves.
  EXPECT_TRUE(UntouchedAt(canvas, 0, Y0, X0 - 2, CanvasHeight));
  // With three rows this strip begins at 2 + 48 = 50, which leaves six rows of the canvas to
  // check.
  EXPECT_TRUE(UntouchedAt(canvas, 0, Y0 + 16 * rows, CanvasWidth, CanvasHeight));
}

// The label box starts 44 columns after the figure's left edge and the figure is 47 wide, so both
// checks cover the three shared columns.
TEST_F(ReadoutPanelTest, EachModeShowsItsRows) {
  const ModeCase cases[] = {
      {2, {{Clock, " LMT"}, {{1, 2, 1, 5}, " GMT"}}},
      {3, {{{0, 7, 4, 5}, " LHA"}, {{0, 6, 0, 7}, " GHA"}}},
      {4, {{{1, 3, 1, 2}, " LST"}, {{1, 2, 0, 5}, " GST"}}},
      {5, {{Clock, " LMT"}, {{MinusCell, 0, 1, 4}, " EOT"}}},
      {6, {{Clock, " LMT"}, {{0, 6, 4, 5}, " Rise"}, {{2, 0, 3, 0}, " Set "}}},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "PanelMode " << c.mode);
    Canvas canvas(CanvasWidth, CanvasHeight, MapColour);
    EXPECT_TRUE(DrawReadoutPanel(canvas.dc(), View, SampleState(), c.mode));
    for (int r = 0; r < int(c.rows.size()); ++r) {
      EXPECT_TRUE(FigureAt(canvas, X0, Y0 + 16 * r, c.rows[r].cells)) << "row " << r;
      EXPECT_TRUE(LabelBoxAt(canvas, X0 + 44, Y0 + 16 * r, LabelBoxWidth, c.rows[r].label)) << "row " << r;
    }
    ExpectMapAround(canvas, int(c.rows.size()));
    // The two columns that ExpectMapAround leaves out: a row with a figure must not reach into
    // them.
    EXPECT_TRUE(UntouchedAt(canvas, X0 - 2, Y0, X0, Y0 + 16 * int(c.rows.size())));
  }
}

TEST_F(ReadoutPanelTest, ModeOneShowsTheFigureWithoutLabel) {
  Canvas canvas(CanvasWidth, CanvasHeight, MapColour);
  EXPECT_TRUE(DrawReadoutPanel(canvas.dc(), View, SampleState(), 1));
  EXPECT_TRUE(FigureAt(canvas, X0, Y0, Clock));
  EXPECT_TRUE(UntouchedAt(canvas, X0 + LedTimeWidth, Y0, CanvasWidth, Y0 + 16));
  ExpectMapAround(canvas, 1);
}

// A negative sunrise decides first, so with both values at -1 the night text is expected. The text
// takes the place of both event rows, which makes the panel two rows high instead of three.
TEST_F(ReadoutPanelTest, PolarDaysShowOneTextInPlaceOfRiseAndSet) {
  struct PolarCase {
    double sunrise, sunset;
    const char* text;
  };
  for (const PolarCase& c : {PolarCase{-1.0, 12.0, " Polar Night"}, PolarCase{3.0, -1.0, " Polar Day  "},
                             PolarCase{-1.0, -1.0, " Polar Night"}}) {
    SCOPED_TRACE(c.text);
    Canvas canvas(CanvasWidth, CanvasHeight, MapColour);
    SolarState state = SampleState();
    state.sunriseHours = c.sunrise;
    state.sunsetHours = c.sunset;
    EXPECT_TRUE(DrawReadoutPanel(canvas.dc(), View, state, 6));
    EXPECT_TRUE(FigureAt(canvas, X0, Y0, Clock));
    EXPECT_TRUE(LabelBoxAt(canvas, X0 - 2, Y0 + 16, 83, c.text));
    ExpectMapAround(canvas, 2);
  }
}

// A date near the polar circles with a rise but no set, or the other way round: the missing
// event's row says so in text, the other keeps its figure.
TEST_F(ReadoutPanelTest, ADayWithoutOneEventSaysSoInItsRow) {
  Canvas canvas(CanvasWidth, CanvasHeight, MapColour);
  SolarState state = SampleState();
  // NoEvent must act differently from the -1.0 of the polar cases: it replaces just its own row,
  // and the panel stays three rows high.
  state.sunsetHours = NoEvent;
  EXPECT_TRUE(DrawReadoutPanel(canvas.dc(), View, state, 6));
  EXPECT_TRUE(FigureAt(canvas, X0, Y0 + 16, {0, 6, 4, 5}));
  EXPECT_TRUE(LabelBoxAt(canvas, X0 - 2, Y0 + 32, 83, " No Set"));
  ExpectMapAround(canvas, 3);

  // A fresh canvas, so that pixels from the first drawing cannot satisfy or upset these checks.
  Canvas other(CanvasWidth, CanvasHeight, MapColour);
  state = SampleState();
  state.sunriseHours = NoEvent;
  EXPECT_TRUE(DrawReadoutPanel(other.dc(), View, state, 6));
  EXPECT_TRUE(LabelBoxAt(other, X0 - 2, Y0 + 16, 83, " No Rise"));
  EXPECT_TRUE(FigureAt(other, X0, Y0 + 32, {2, 0, 3, 0}));
}

// Zero is the lowest valid time and borders on the negative values that select the polar text.
TEST_F(ReadoutPanelTest, SunriseAtMidnightIsAFigureNotPolar) {
  Canvas canvas(CanvasWidth, CanvasHeight, MapColour);
  SolarState state = SampleState();
  state.sunriseHours = 0.0;
  EXPECT_TRUE(DrawReadoutPanel(canvas.dc(), View, state, 6));
  EXPECT_TRUE(FigureAt(canvas, X0, Y0 + 16, {0, 0, 0, 0}));
  EXPECT_TRUE(FigureAt(canvas, X0, Y0 + 32, {2, 0, 3, 0}));
}

TEST_F(ReadoutPanelTest, WithoutTheStripRowsShowLabelsInWidenedBoxes) {
  // The fixture loads the strip for each test, so freeing it here does not affect the others.
  FreeDigitStrip();
  Canvas canvas(CanvasWidth, CanvasHeight, MapColour);
  EXPECT_TRUE(DrawReadoutPanel(canvas.dc(), View, SampleState(), 6));
  const char* labels[] = {" LMT", " Rise", " Set "};
  for (int r = 0; r < 3; ++r)
    EXPECT_TRUE(LabelBoxAt(canvas, X0 - 2, Y0 + 16 * r, 83, labels[r])) << "row " << r;
  ExpectMapAround(canvas, 3);

  Canvas bare(CanvasWidth, CanvasHeight, MapColour);
  EXPECT_TRUE(DrawReadoutPanel(bare.dc(), View, SampleState(), 1));
  // The widened box runs from column 1 through 46 and ends at X0 + 44, where a label box would
  // begin in the other modes.
  EXPECT_TRUE(LabelBoxAt(bare, X0 - 2, Y0, 46, ""));
  EXPECT_TRUE(UntouchedAt(bare, X0 + 44, Y0, CanvasWidth, Y0 + 16));
  ExpectMapAround(bare, 1);
}

TEST_F(ReadoutPanelTest, ModesOutsideOneToSixDrawNothing) {
  Canvas canvas(CanvasWidth, CanvasHeight, MapColour);
  // One canvas serves all the modes, so a stray pixel also fails the modes after it; the first
  // mode reported is the one that drew it.
  for (const int16_t mode : {0, -1, 7, 100, INT16_MIN, INT16_MAX}) {
    EXPECT_FALSE(DrawReadoutPanel(canvas.dc(), View, SampleState(), mode)) << mode;
    EXPECT_TRUE(UntouchedAt(canvas, 0, 0, CanvasWidth, CanvasHeight)) << mode;
  }
}

}  // namespace
