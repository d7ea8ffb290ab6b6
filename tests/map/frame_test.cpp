#include "map/frame.h"

#include <gtest/gtest.h>

#include "ephemeris/display_clock.h"
#include "map/night_shading.h"
#include "tests/map/map_fixture.h"

namespace {

using namespace plat;

class Frame : public MapTest {
 protected:
  // The map view's bitmaps for a W x H view, made as on a size change.
  void Resize(int w, int h) {
    const HDC screen = CreateCompatibleDC(nullptr);
    RebuildMapBitmaps(screen, {0, 0, w, h});
    DeleteDC(screen);
  }
  static int32_t Clock(int year, int month, int day, int hour, int minute) {
    return *CalendarToClock({year, month - 1, day, 0, hour, minute, 0});
  }
};

TEST_F(Frame, TurnCopiesTheTwoPartsOfTheMap) {
  // A 6-column map whose columns are numbered by their blue value.
  Canvas map(7, 2);
  for (int x = 0; x < 7; ++x) SetPixel(map.dc(), x, 0, RGB(0, 0, x));
  struct Case {
    int16_t shift;
    int blues[6];
  };
  const Case cases[] = {
      {6, {0, 1, 2, 3, 4, 5}},  // W: unturned
      {0, {0, 1, 2, 3, 4, 5}},  // a rotation fraction of exactly 1: unturned too
      {2, {2, 3, 4, 5, 0, 1}},
      {1, {1, 2, 3, 4, 5, 0}},
      {5, {5, 0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    Canvas frame(7, 2, RGB(255, 255, 255));
    TurnMapIntoFrame(frame.dc(), map.bitmap(), 6, 1, c.shift, Night{});
    for (int x = 0; x < 6; ++x) EXPECT_EQ(frame.At(x, 0), RGB(0, 0, c.blues[x])) << "shift " << c.shift << " column " << x;
    EXPECT_EQ(frame.At(6, 0), RGB(255, 255, 255)) << "the spare column is not part of the frame";
  }
}

// The frame written in one pass is the one two steps make: the map turned by two block
// copies, then the night polygon filled over it in the night's mix mode. Pixels outside the
// frame's clip or the view stay as they were.
TEST_F(Frame, OnePassIsTheTurnedMapWithTheNightFilledOverIt) {
  constexpr int W = 470, H = 230;
  Resize(W, H);
  const HDC mapDc = CreateCompatibleDC(nullptr);
  const HBITMAP previous = SelectObject(mapDc, MapView.MapBitmap);
  struct Case {
    int16_t shift;
    double declination;
    int colours;
    RECT clip;
  };
  const Case cases[] = {
      {117, 20.0, DISPLAY_NUMCOLORS, {0, 0, W, H}},   {0, -23.4, DISPLAY_NUMCOLORS, {0, 0, W, H}},
      {W, 5.0, 16, {0, 0, W, H}},                     {469, -0.3, 16, {10, 7, 300, 200}},
      {1, 12.0, DISPLAY_NUMCOLORS, {-5, -5, 100, 400}}, {235, 23.44, DISPLAY_NUMCOLORS, {400, 100, 472, 232}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shift " << c.shift << ", declination " << c.declination);
    Canvas expected(W + 2, H + 2, RGB(1, 2, 3)), actual(W + 2, H + 2, RGB(1, 2, 3));
    const HDC two = CreateClippedDC(expected.dc(), c.clip), one = CreateClippedDC(actual.dc(), c.clip);
    SetDeviceColorCount(two, c.colours);
    SetDeviceColorCount(one, c.colours);

    const int s = c.shift % W;
    BitBlt(two, 0, 0, W - s, H, mapDc, s, 0, SRCCOPY);
    BitBlt(two, W - s, 0, s, H, mapDc, 0, 0, SRCCOPY);
    const Night night = NightOf(two, {0, 0, W, H}, c.declination);
    const HRGN region = CreatePolygonRgn(MapView.PolygonPoints.data(), int(MapView.PolygonPoints.size()), ALTERNATE);
    const HBRUSH brush = CreateSolidBrush(NightBrushColour);
    SetROP2(two, night.mixMode);
    FillRgn(two, region, brush);
    DeleteObject(brush);
    DeleteObject(region);

    TurnMapIntoFrame(one, MapView.MapBitmap, W, H, c.shift, NightOf(one, {0, 0, W, H}, c.declination));
    DeleteDC(two);
    DeleteDC(one);
    for (int y = 0; y < H + 2; ++y)
      for (int x = 0; x < W + 2; ++x) ASSERT_EQ(actual.At(x, y), expected.At(x, y)) << x << "," << y;
  }
  SelectObject(mapDc, previous);
  DeleteDC(mapDc);
}

TEST_F(Frame, NothingWithoutBitmaps) {
  Canvas target(100, 50, RGB(1, 2, 3));
  SolarState state;
  ComposeFrame({0, 0, 100, 50}, target.dc(), state, 0);
  EXPECT_EQ(target.Mask(RGB(1, 2, 3)).find('.'), std::string::npos);
}

// At 12:00 UT on the June solstice the sun stands near Greenwich: the map is turned by about
// half its width, the prime meridian stays near the middle, and the south is dark.
TEST_F(Frame, PrimeMeridianAndNightAtAChosenMoment) {
  constexpr int W = 472, H = 240;
  Resize(W, H);
  Canvas target(W, H);
  SolarState state;
  state.displayClock = Clock(2024, 6, 21, 12, 0);
  ComposeFrame({0, 0, W, H}, target.dc(), state, 0);

  const int16_t shift = RotationShift(W, SolarTick.RotationFraction);
  const int meridian = TurnedColumn(236, shift, W);
  EXPECT_NEAR(meridian, 236, 3);
  EXPECT_GT(state.declination, 23.0);
  for (int y : {10, 60, 100}) EXPECT_EQ(target.At(meridian, y), MeridianColour) << y;
  // The middle column, under the sun, has no night; the edge columns are dark at the bottom.
  const MapProjection p = ComputeProjection({0, 0, W, H}, SouthernLimit());
  EXPECT_EQ(target.At(200, 230), SeaColour);  // South Atlantic, by day
  EXPECT_EQ(target.At(0, 230), RGB(0, 0, 128));   // Pacific, by night
  EXPECT_EQ(target.At(0, p.equatorY), EquatorTickColour);
  // Greenwich on the equator: the observer's cross.
  const int x = TurnedColumn(p.meridianX, shift, W);
  EXPECT_EQ(target.At(x, p.equatorY - 1), ObserverColour);
}

// Known places on the composed frame at a moment when they lie in daylight.
TEST_F(Frame, LandSeaPolarAndInlandWaterColours) {
  constexpr int W = 480, H = 200;
  struct Place {
    const char* name;
    double lon, lat;
    COLORREF colour;
  };
  struct Moment {
    int month, day, hour;
    int16_t clip;
    std::vector<Place> places;
  };
  const Moment moments[] = {
      {6, 21, 10, 1, {{"Africa", 20, 10, LandColour}, {"Caspian Sea", 51, 42, SeaColour},
                      {"Greenland", -40, 72, PolarColour}, {"Indian Ocean", 70, -10, SeaColour}}},
      {12, 21, 12, 0, {{"Antarctica", 20, -80, PolarColour}, {"Africa", 25, -20, LandColour}}},
  };
  for (const Moment& m : moments) {
    Shell.ClipSouth = m.clip;
    Resize(W, H);
    Canvas target(W, H);
    SolarState state;
    state.displayClock = Clock(2024, m.month, m.day, m.hour, 0);
    ComposeFrame({0, 0, W, H}, target.dc(), state, 0);
    const int16_t shift = RotationShift(W, SolarTick.RotationFraction);
    const MapProjection p = ComputeProjection({0, 0, W, H}, SouthernLimit());
    for (const Place& place : m.places) {
      const POINT at = ProjectVertex(p, int16_t(place.lon * 100), int16_t(place.lat * 100));
      EXPECT_EQ(target.At(TurnedColumn(at.x, shift, W), at.y), place.colour) << place.name;
    }
  }
}

// What one channel of a night pixel becomes under each mix mode.
COLORREF Darkened(COLORREF day, bool masked) {
  const auto channel = [&](int v) { return masked ? (v & 128) : 255 - (v | 128); };
  return RGB(channel(GetRValue(day)), channel(GetGValue(day)), channel(GetBValue(day)));
}

// At the solstices (declination about 23.44 degrees) on a 472 x 240 view the terminator
// crosses column 2 and the middle column at row 33; the frame there is the turned base map,
// darkened below the curve in June and above it in December, under either mix mode.
TEST_F(Frame, TerminatorOnComposedFramesUnderBothMixModes) {
  constexpr int W = 472, H = 240;
  struct Case {
    int month;
    int column;
    int firstNight, lastNight;  // rows; -1: none
  };
  const Case cases[] = {
      {6, 2, 33, 239}, {6, 236, -1, -1}, {12, 2, 0, 239}, {12, 236, 0, 32},
  };
  Resize(W, H);
  const auto base = BitmapPixels(MapView.MapBitmap);
  for (int colours : {DISPLAY_NUMCOLORS, 16}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "month " << c.month << " column " << c.column << " colours " << colours);
      Canvas target(W, H);
      SetDeviceColorCount(target.dc(), colours);
      SolarState state;
      state.displayClock = Clock(2024, c.month, 21, 12, 0);
      ComposeFrame({0, 0, W, H}, target.dc(), state, 0);
      const int16_t shift = RotationShift(W, SolarTick.RotationFraction);
      const int baseColumn = (c.column + shift) % W;
      for (int y = 0; y < H; ++y) {
        if (y >= 137 && y <= 139) continue;  // the equator ticks and the observer's cross
        const COLORREF day = base[y * (W + 1) + baseColumn];
        const bool night = y >= c.firstNight && y <= c.lastNight;
        ASSERT_EQ(target.At(c.column, y), night ? Darkened(day, colours > 16) : day) << "row " << y;
      }
    }
  }
}

// The frame is drawn straight onto the target: through the target's origin, and on no pixel
// outside the view, as a block copy of it would have left the target. The marks at the edges
// (the accelerate mark above the top row, the right equator tick in the spare column) and
// the panel are drawn too.
TEST_F(Frame, DrawnInPlaceOnlyInsideTheView) {
  constexpr int W = 300, H = 150;
  constexpr COLORREF Outside = RGB(1, 2, 3);
  Resize(W, H);
  Shell.AccelerateMode = 1;
  constexpr int16_t PanelMode = 6;
  SolarState state;
  state.displayClock = Clock(2024, 6, 21, 12, 0);
  Canvas alone(W, H);
  MapView.BlinkPhase = 0;
  ComposeFrame({0, 0, W, H}, alone.dc(), state, PanelMode);

  Canvas larger(W + 20, H + 12, Outside);
  const HDC shifted = CreateSurfaceDC(larger.bitmap(), {7, 5}, {0, 0, W + 20, H + 12});
  MapView.BlinkPhase = 0;
  ComposeFrame({0, 0, W, H}, shifted, state, PanelMode);
  DeleteDC(shifted);
  for (int y = 0; y < H + 12; ++y)
    for (int x = 0; x < W + 20; ++x) {
      const bool inside = x >= 7 && x < W + 7 && y >= 5 && y < H + 5;
      ASSERT_EQ(larger.At(x, y), inside ? alone.At(x - 7, y - 5) : Outside) << x << ", " << y;
    }
  EXPECT_EQ(alone.At(W - 1, ComputeProjection({0, 0, W, H}, SouthernLimit()).equatorY), EquatorTickColour);
}

TEST_F(Frame, NoObjectLeakedOverManyFramesAndAResize) {
  const GdiObjectCounts before = GetGdiObjectCounts();
  Resize(300, 150);
  Canvas target(480, 280);
  const GdiObjectCounts withBitmaps = GetGdiObjectCounts();
  Shell.AccelerateMode = 1;
  SolarState state;
  state.displayClock = Clock(2024, 3, 1, 0, 0);
  for (int i = 0; i < 200; ++i) {
    if (i == 100) Resize(480, 280);
    state.displayClock += 3600;
    ComposeFrame({0, 0, i < 100 ? 300 : 480, i < 100 ? 150 : 280}, target.dc(), state, 0);
  }
  EXPECT_EQ(GetGdiObjectCounts(), withBitmaps);
  FreeMapBitmaps();
  EXPECT_EQ(GetGdiObjectCounts().bitmaps, before.bitmaps + 1);  // only the target's
}

}  // namespace
