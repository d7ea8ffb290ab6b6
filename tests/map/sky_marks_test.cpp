#include "map/sky_marks.h"

#include <gtest/gtest.h>

#include "ephemeris/display_clock.h"
#include "map/frame.h"
#include "tests/map/map_fixture.h"

namespace {

using namespace plat;

class SkyMarks : public MapTest {};

// View 360 x 151: one degree a pixel both ways, longitude 0 at column 180, the equator at row 87.
constexpr int W = 360, H = 151;

TEST_F(SkyMarks, DiscsAtTheirPointsWithARim) {
  Canvas frame(W + 1, H + 1, SeaColour);
  SkyPlaces sky;
  sky.subsolarLongitude = 20.5, sky.subsolarLatitude = 10.5;   // column 200, row 77
  sky.sublunarLongitude = -60.5, sky.sublunarLatitude = -30.5;  // column 119, row 117
  DrawSkyMarks(frame.dc(), {0, 0, W, H}, W, sky);
  EXPECT_EQ(frame.At(200, 77), SunMarkColour);
  EXPECT_EQ(frame.At(198, 77), SunMarkColour);
  EXPECT_EQ(frame.At(197, 77), MarkRimColour);
  EXPECT_EQ(frame.At(196, 77), SeaColour);
  EXPECT_EQ(frame.At(200, 74), MarkRimColour);
  EXPECT_EQ(frame.At(197, 74), SeaColour);  // the corners are cut
  EXPECT_EQ(frame.At(119, 117), MoonMarkColour);
  EXPECT_EQ(frame.At(119, 120), MarkRimColour);
  EXPECT_EQ(frame.At(119, 121), SeaColour);
}

TEST_F(SkyMarks, ADiscAtAnEdgeGoesOnAtTheOther) {
  Canvas frame(W + 1, H + 1, SeaColour);
  SkyPlaces sky;
  sky.subsolarLongitude = 179.5;  // column 359, the last
  sky.sublunarLongitude = -179.5, sky.sublunarLatitude = 40;  // column 1
  DrawSkyMarks(frame.dc(), {0, 0, W, H}, W, sky);
  EXPECT_EQ(frame.At(359, 87), SunMarkColour);
  EXPECT_EQ(frame.At(0, 87), SunMarkColour);   // column 360 is column 0
  EXPECT_EQ(frame.At(2, 87), MarkRimColour);
  EXPECT_EQ(frame.At(1, 47), MoonMarkColour);
  EXPECT_EQ(frame.At(358, 47), MarkRimColour);  // column -2
}

// With an observer under the sun the cross is drawn over the sun's disc; the sun stands in
// the middle column of the turned map.
TEST_F(SkyMarks, TheObserversCrossStaysOnTop) {
  const HDC screen = CreateCompatibleDC(nullptr);
  RebuildMapBitmaps(screen, {0, 0, W, H});
  DeleteDC(screen);
  SolarState state;
  state.displayClock = *CalendarToClock({2024, 5, 21, 0, 12, 0, 0});
  SetObserverPlace({0.4786, 23.4372, 0, 0});  // the subsolar point then (astronomy-engine: 0.48, 23.43)
  Canvas frame(W, H);
  ComposeFrame({0, 0, W, H}, frame.dc(), state, 0, {.SunAndMoon = 1});
  const int row = 87 - 23;
  const int x = TurnedColumn(180, RotationShift(W, SolarTick.RotationFraction), W);
  EXPECT_NEAR(x, 180, 1);
  EXPECT_EQ(frame.At(x, row), ObserverColour);
  EXPECT_EQ(frame.At(x + 1, row), ObserverColour);
  EXPECT_EQ(frame.At(x + 2, row), SunMarkColour);
  EXPECT_EQ(frame.At(x + 3, row), MarkRimColour);
  EXPECT_EQ(frame.At(x, row - 2), SunMarkColour);
}

}  // namespace
