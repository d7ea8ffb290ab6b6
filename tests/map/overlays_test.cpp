/*
 * Draws the map overlays into a memory bitmap and compares the pixels of one colour with positions
 * worked out by hand. At supplies the observer's place, PixelsOf reads the picture back, and the
 * frame size W by H fixes the scale behind the expected columns and rows. The blinking mark also
 * depends on the shared records Shell and MapView, whose values carry over from one draw call to
 * the next, so the order of its frames matters.
 */
#include "map/overlays.h"

#include <gtest/gtest.h>

#include "tests/map/map_fixture.h"

namespace {

using namespace plat;

class Overlays : public MapTest {};

constexpr COLORREF Background = RGB(0, 0, 192);
constexpr int W = 472, H = 240;  // equatorY 138, 0.7627 degrees per column

// Every pixel of the frame that has the colour, as (x, y) pairs.
std::vector<std::pair<int, int>> PixelsOf(const Canvas& canvas, int w, int h, COLORREF colour) {
  std::vector<std::pair<int, int>> found;
  // Rows are scanned from the top and columns from the left, so an expected list needs the same
  // order: a cross reads top, left arm, centre, right arm, bottom.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (canvas.At(x, y) == colour) found.emplace_back(x, y);
  return found;
}

using Pixels = std::vector<std::pair<int, int>>;

// The record of a tick at this place.
SolarState At(double longitude, double latitude) {
  SolarState state;
  state.longitude = longitude;
  state.latitude = latitude;
  return state;
}

TEST_F(Overlays, ObserverCrossOnTheTurnedMap) {
  struct Case {
    const char* what;
    double lon, lat;
    int16_t shift;
    Pixels red;
  };
  // For -30.5, 45 the centre is found so: -30.5 / 0.7627 is -39.99, cut to -39, giving column 236
  // - 39 = 197; 45 / 0.629 is 71.5, cut to 71, giving row 138 - 71 = 67.
  const Case cases[] = {
      {"Greenwich on the equator, turned by 100", 0, 0, 100, {{136, 137}, {135, 138}, {136, 138}, {137, 138}, {136, 139}}},
      {"turned past the left edge: wraps by W", 0, 0, 300, {{408, 137}, {407, 138}, {408, 138}, {409, 138}, {408, 139}}},
      {"unturned (shift W)", 0, 0, W, {{236, 137}, {235, 138}, {236, 138}, {237, 138}, {236, 139}}},
      {"turned column 0: the left arm falls off", 0, 10, 236, {{0, 122}, {0, 123}, {1, 123}, {0, 124}}},
      {"west and north: truncation toward zero", -30.5, 45.0, W, {{197, 66}, {196, 67}, {197, 67}, {198, 67}, {197, 68}}},
      {"south of the bottom edge: not visible", 10, -80, W, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The bitmap is one column and one row larger than the view, while PixelsOf looks at W by H,
    // so marks in the spare ones do not count.
    Canvas canvas(W + 1, H + 1, Background);
    DrawOverlays(canvas.dc(), {0, 0, W, H}, c.shift, At(c.lon, c.lat));
    EXPECT_EQ(PixelsOf(canvas, W, H, ObserverColour), c.red);
  }
}

// A tick is four pixels long: columns 0 to 3 on the left and w - 3 to w on the right, where the
// last one falls in the spare column.
TEST_F(Overlays, EquatorTicksAtBothEdges) {
  for (int w : {472, 140}) {
    Canvas canvas(w + 1, H + 1, Background);
    DrawOverlays(canvas.dc(), {0, 0, w, H}, int16_t(w), At(0, 60));  // the cross off the equator
    const int eq = ComputeProjection({0, 0, w, H}, ClippedSouthernLimit).equatorY;
    const Pixels expected = {{0, eq}, {1, eq}, {2, eq}, {3, eq}, {w - 3, eq}, {w - 2, eq}, {w - 1, eq}};
    EXPECT_EQ(PixelsOf(canvas, w, H, EquatorTickColour), expected) << w;
    EXPECT_EQ(canvas.At(w, eq), EquatorTickColour);  // the spare column, never shown
  }
}

TEST_F(Overlays, ObserverOutsideTheUsualRangesIsProjectedUnchanged) {
  Canvas canvas(W + 1, H + 1, Background);
  // Wrapped once by W: column 236 - 262 - 100 + 472 = 346.
  DrawOverlays(canvas.dc(), {0, 0, W, H}, 100, At(-200, 0));
  EXPECT_EQ(canvas.At(346, 137), ObserverColour);
  DrawOverlays(canvas.dc(), {0, 0, W, H}, W, At(-200, 1e9));  // far off the bitmap: nothing, and no overflow
}

TEST_F(Overlays, AccelerateMarkBlinksOnEverySecondFrame) {
  const RECT view{0, 0, W, H};
  const auto marked = [&](Canvas& canvas) {
    const Pixels red = PixelsOf(canvas, W, H, AccelerateMarkColour);
    for (const auto& [x, y] : red) EXPECT_TRUE(x >= W - 10 && y < 16) << x << "," << y;
    return !red.empty();
  };
  Shell.AccelerateMode = 0;
  // Starting at 1 proves that a call with the mode off puts the phase back to 0, which makes later
  // blinking begin with a visible mark.
  MapView.BlinkPhase = 1;
  {
    Canvas canvas(W + 1, H + 1, Background);
    DrawAccelerateMark(canvas.dc(), view);
    EXPECT_EQ(MapView.BlinkPhase, 0);
    EXPECT_FALSE(marked(canvas));
  }
  Shell.AccelerateMode = 1;
  for (int frame = 0; frame < 4; ++frame) {
    Canvas canvas(W + 1, H + 1, Background);
    DrawAccelerateMark(canvas.dc(), view);
    // A call flips the phase and shows the mark when it comes out as 1: frame 0 goes from 0 to 1,
    // frame 1 back to 0.
    const bool shows = frame % 2 == 0;  // the first frame after switching on shows it
    EXPECT_EQ(MapView.BlinkPhase, shows ? 1 : 0);
    EXPECT_EQ(marked(canvas), shows) << "frame " << frame;
    EXPECT_EQ(GetBkMode(canvas.dc()), OPAQUE);
  }
}

TEST_F(Overlays, LeaveNoObjectBehind) {
  Canvas canvas(W + 1, H + 1, Background);
  const GdiObjectCounts before = GetGdiObjectCounts();
  Shell.AccelerateMode = 1;
  // Successive frames alternate, so three rounds cover both a shown and a hidden mark.
  for (int i = 0; i < 3; ++i) {
    DrawOverlays(canvas.dc(), {0, 0, W, H}, 17, At(0, 0));
    DrawAccelerateMark(canvas.dc(), {0, 0, W, H});
  }
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

}  // namespace
