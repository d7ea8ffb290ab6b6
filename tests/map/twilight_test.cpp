#include "map/twilight.h"

#include <gtest/gtest.h>

#include "ephemeris/display_clock.h"
#include "map/frame.h"
#include "tests/map/map_fixture.h"

namespace {

using namespace plat;

class Twilight : public MapTest {};

// Whether the frame's pixel is one the night mix has darkened (the map's day colours are
// sea, land and polar land; the marks and the meridian are left out of the points below).
bool Darkened(COLORREF c) { return c != SeaColour && c != LandColour && c != PolarColour; }

// Darkened pixels in the 2 x 2 block of the dither pattern that holds (x, y).
int DarkInBlock(const Canvas& canvas, int x, int y) {
  int dark = 0;
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) dark += Darkened(canvas.At((x & ~1) + dx, (y & ~1) + dy));
  return dark;
}

// A uniformly green W x H frame with the night of this declination, with or without twilight.
struct GreenFrame {
  GreenFrame(int w, int h, double declination, bool twilight) : canvas(w + 1, h + 1, LandColour) {
    Night night = NightOf(canvas.dc(), {0, 0, w, h}, declination);
    if (twilight) SplitNightIntoTwilight(night, {0, 0, w, h}, declination);
    TurnMapIntoFrame(canvas.dc(), canvas.bitmap(), w, h, 0, night);
  }
  Canvas canvas;
};

// 2024-06-21 12:00 UT: declination 23.434 degrees, equation of time -1.93 minutes, so the sun
// stands over longitude +0.48. The altitudes were worked out by hand from
// sin h = sin(lat) sin(dec) + cos(lat) cos(dec) cos(lon - 0.48), each 3 degrees or more inside
// its band, more than a pixel's change of altitude at this size.
TEST_F(Twilight, PointsLieInTheBandOfTheirAltitude) {
  constexpr int W = 472, H = 240;
  const HDC screen = CreateCompatibleDC(nullptr);
  RebuildMapBitmaps(screen, {0, 0, W, H});
  DeleteDC(screen);
  Canvas frame(W, H);
  SolarState state;
  state.displayClock = *CalendarToClock({2024, 5, 21, 0, 12, 0, 0});
  ComposeFrame({0, 0, W, H}, frame.dc(), state, 0, {.Twilight = 1});
  ASSERT_NEAR(state.declination, 23.434, 0.01);

  struct Point {
    double longitude, latitude, altitude;
    int darkInBlock;
  };
  const Point points[] = {
      {-100, 46, 9.8, 0},    {120, 65, 9.75, 0},    // day
      {-100, 16, -2.91, 1},  {120, 44, -2.8, 1},    // civil twilight
      {-100, 1, -9.2, 2},    {120, 34, -8.77, 2},   // nautical
      {-100, -14, -14.96, 3}, {120, 23, -15.11, 3},  // astronomical
      {-120, -5, -29.89, 4}, {120, -7, -29.81, 4},  // night
  };
  const MapProjection projection = ComputeProjection({0, 0, W, H}, SouthernLimit());
  const int16_t shift = RotationShift(W, SolarTick.RotationFraction);
  for (const Point& p : points) {
    const POINT place = ProjectDegrees(projection, p.longitude, p.latitude);
    const int x = TurnedColumn(place.x, shift, W);
    EXPECT_EQ(DarkInBlock(frame, x, place.y), p.darkInBlock)
        << "longitude " << p.longitude << " latitude " << p.latitude << " altitude " << p.altitude;
  }
}

// At an equinox the sun's altitude on the equator is 90 degrees less the hour angle, and the
// hour angle runs from -180 degrees at column 0 by 0.75 degrees a column at width 480.
TEST_F(Twilight, BandsOnTheEquatorAtTheEquinox) {
  constexpr int W = 480, H = 240;
  GreenFrame frame(W, H, 0.0, true);
  const int equator = ComputeProjection({0, 0, W, H}, SouthernLimit()).equatorY;
  struct Column {
    int x;  // and its mirror W - x
    int darkInBlock;
  };
  const Column columns[] = {
      {240, 0},  // hour angle 0, noon
      {124, 0},  // -87: day
      {117, 1},  // -92.25: civil
      {109, 2},  // -98.25: nautical
      {101, 3},  // -104.25: astronomical
      {80, 4},   // -120: night
  };
  for (const Column& c : columns) {
    EXPECT_EQ(DarkInBlock(frame.canvas, c.x, equator), c.darkInBlock) << "column " << c.x;
    EXPECT_EQ(DarkInBlock(frame.canvas, W - c.x, equator), c.darkInBlock) << "column " << W - c.x;
  }
}

// Columns 0 and W - 1 lie either side of the meridian opposite the sun: both edges show the
// same band in every row, so the map's edges meet without a step.
TEST_F(Twilight, BothEdgesShowTheSameBands) {
  constexpr int W = 472, H = 240;
  for (double declination : {23.44, -23.44, 8.0, -1.5, 0.0}) {
    GreenFrame frame(W, H, declination, true);
    for (int y = 0; y + 1 < H; y += 2)
      ASSERT_EQ(DarkInBlock(frame.canvas, 0, y), DarkInBlock(frame.canvas, W - 2, y))
          << "declination " << declination << " row " << y;
  }
}

// The bands lie inside the night: no pixel the night leaves lit is darkened, and the night
// beyond 18 degrees is dark in full.
TEST_F(Twilight, TheBandsLieInsideTheNight) {
  constexpr int W = 300, H = 150;
  for (double declination : {23.44, -12.0}) {
    GreenFrame plain(W, H, declination, false), banded(W, H, declination, true);
    int lighter = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const bool dark = Darkened(banded.canvas.At(x, y));
        ASSERT_TRUE(!dark || Darkened(plain.canvas.At(x, y))) << x << ", " << y;
        lighter += Darkened(plain.canvas.At(x, y)) && !dark;
      }
    EXPECT_GT(lighter, W * H / 20) << "declination " << declination;
  }
}

}  // namespace
