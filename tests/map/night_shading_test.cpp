#include "map/night_shading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "map/frame.h"
#include "tests/map/map_fixture.h"

namespace {

using namespace plat;

class NightShading : public MapTest {};

// Darkens the night of a W x H view over what the canvas shows, as a frame of it would.
void Shade(const Canvas& canvas, int w, int h, double declination) {
  TurnMapIntoFrame(canvas.dc(), canvas.bitmap(), w, h, 0, NightOf(canvas.dc(), {0, 0, w, h}, declination));
}

constexpr COLORREF Day = LandColour;
constexpr COLORREF NightMasked = RGB(0, 128, 0);    // (0, 255, 0) AND (128, 128, 128)
constexpr COLORREF NightNotMerged = RGB(127, 0, 127);  // NOT ((0, 255, 0) OR (128, 128, 128))

// A uniformly green W x H frame (plus the spare column and row), shaded.
struct ShadedFrame {
  ShadedFrame(int w, int h, double declination, int deviceColours = DISPLAY_NUMCOLORS) : canvas(w + 1, h + 1, Day) {
    SetDeviceColorCount(canvas.dc(), deviceColours);
    Shade(canvas, w, h, declination);
  }
  // Rows of one column that are dark, as [first, last] runs, for the cases below.
  bool Dark(int x, int y) const { return canvas.At(x, y) != Day; }
  Canvas canvas;
};

struct ColumnCase {
  double declination;
  int x;
  int firstDarkRow;  // rows above are day
  int lastDarkRow;   // rows below are day; -1: no dark row
};

// View 472 x 240, default southern limit: equatorY 138, 0.629 degrees per row.
TEST_F(NightShading, TerminatorRowsAtChosenColumns) {
  const ColumnCase cases[] = {
      {20.0, 0, 27, 239},     // first sample (0, 27): night from row 27 down
      {20.0, 2, 27, 239},
      {20.0, 118, 139, 239},  // sample (118, 138) on the equator, a right edge there
      {20.0, 236, 0, -1},     // under the sun: no night in the column
      {20.0, 471, 27, 239},
      {-23.44, 0, 0, 239},    // the whole edge column
      {-23.44, 236, 0, 32},   // middle sample (236, 33): the rows above it
      {0.5, 0, 0, 239},       // near zero: the terminator is nearly the two meridians
      {0.5, 236, 0, -1},
      {-0.5, 236, 0, -1},
  };
  for (int colours : {DISPLAY_NUMCOLORS, 16}) {
    for (const ColumnCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "declination " << c.declination << " column " << c.x << " colours " << colours);
      ShadedFrame frame(472, 240, c.declination, colours);
      for (int y = 0; y < 240; ++y) {
        const bool night = c.lastDarkRow >= 0 && y >= c.firstDarkRow && y <= c.lastDarkRow;
        ASSERT_EQ(frame.Dark(c.x, y), night) << "row " << y;
      }
    }
  }
}

TEST_F(NightShading, AtTheEquinoxNightIsTwoQuartersOfFullHeight) {
  struct Case {
    int w;
    double declination;
    int dayFirst, dayLast;
  };
  const Case cases[] = {
      {472, 0.0, 118, 353},
      {472, 0.00009, 118, 353},
      {472, -0.00009, 118, 353},
      {470, 0.0, 117, 350},  // 3 x 117 = 351, not 352
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " " << c.declination);
    ShadedFrame frame(c.w, 240, c.declination);
    for (int x = 0; x < c.w; ++x) {
      const bool day = x >= c.dayFirst && x <= c.dayLast;
      for (int y : {0, 120, 239}) ASSERT_EQ(frame.Dark(x, y), !day) << x << "," << y;
    }
    EXPECT_FALSE(frame.Dark(0, 240));  // the spare row stays as it was
  }
}

TEST_F(NightShading, MixModeFollowsTheDeviceColourCount) {
  struct Case {
    int colours;
    COLORREF land, sea, polar, meridian;
  };
  const Case cases[] = {
      {DISPLAY_NUMCOLORS, NightMasked, RGB(0, 0, 128), RGB(128, 128, 128), MeridianColour},
      {17, NightMasked, RGB(0, 0, 128), RGB(128, 128, 128), MeridianColour},
      {16, NightNotMerged, RGB(127, 127, 63), RGB(63, 63, 63), RGB(127, 127, 127)},
      {-1, NightNotMerged, RGB(127, 127, 63), RGB(63, 63, 63), RGB(127, 127, 127)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colours);
    // Stripes of the map's colours across the frame, five rows each.
    Canvas canvas(41, 21);
    const COLORREF stripes[] = {LandColour, SeaColour, PolarColour, MeridianColour};
    for (int i = 0; i < 4; ++i) {
      const HBRUSH brush = CreateSolidBrush(stripes[i]);
      const RECT r{0, 5 * i, 41, 5 * i + 5};
      FillRect(canvas.dc(), &r, brush);
      DeleteObject(brush);
    }
    SetDeviceColorCount(canvas.dc(), c.colours);
    SetROP2(canvas.dc(), R2_COPYPEN);
    Shade(canvas, 40, 20, 0.0);  // night over columns 0 to 9 and 30 to 39
    EXPECT_EQ(canvas.At(5, 2), c.land);
    EXPECT_EQ(canvas.At(5, 7), c.sea);
    EXPECT_EQ(canvas.At(35, 12), c.polar);
    EXPECT_EQ(canvas.At(35, 17), c.meridian);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(canvas.At(20, 5 * i + 2), stripes[i]);  // day
    EXPECT_EQ(GetROP2(canvas.dc()), R2_COPYPEN);
  }
}

TEST_F(NightShading, LeavesNoObjectBehind) {
  Canvas canvas(101, 51);
  const GdiObjectCounts before = GetGdiObjectCounts();
  for (double d : {0.0, 12.0, -12.0}) NightOf(canvas.dc(), {0, 0, 100, 50}, d);
  NightOf(canvas.dc(), {0, 0, 0, 50}, 12.0);
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

TEST_F(NightShading, OddWidthSamplesPastTheSpareColumn) {
  // 473 wide: the last sample is at x = 474; the frame's edge columns are still dark.
  ShadedFrame frame(473, 240, 20.0);
  EXPECT_TRUE(frame.Dark(472, 100));
  EXPECT_TRUE(frame.Dark(0, 100));
  EXPECT_FALSE(frame.Dark(236, 200));
}

// The samples as described, computed afresh: theta from -pi by 2 * (2 pi / W) every second
// column, phi = atan(cos theta * tan(delta + pi / 2)), y = equatorY - trunc(phi / degPerPixelY
// * 57.29577951308232).
std::vector<int> FreshRows(int w, int h, double declination) {
  const MapProjection p = ComputeProjection({0, 0, w, h}, SouthernLimit());
  const double slope = std::tan(declination * 0.017453292519943 + 3.141592653589793 / 2);
  std::vector<int> rows;
  double theta = -3.141592653589793;
  for (int x = 0; x <= w + 1; x += 2) {
    const double phi = std::atan(std::cos(theta) * slope);
    rows.push_back(p.equatorY - int(std::trunc(phi / p.degPerPixelY * 57.29577951308232)));
    theta += 2 * (6.283185307179586 / w);
  }
  return rows;
}

// The rows kept from frame to frame are always the fresh ones: over runs of small steps, as
// the clock makes them (a minute moves the declination by up to 0.0003 degrees), across the
// equator, after jumps and after the view's size or southern limit changes.
TEST_F(NightShading, KeptTerminatorRowsAreTheFreshOnes) {
  struct Run {
    int w, h;
    int16_t clipSouth;
    double from, step;
    int steps;
  };
  const Run runs[] = {
      {472, 240, 1, 23.4392, -0.00001, 3000}, {472, 240, 1, 12.0, -0.0003, 3000},
      {472, 240, 1, 0.05, -0.00003, 3000},    {470, 230, 1, -0.05, 0.00003, 3000},
      {470, 230, 0, -17.3, 0.0001, 3000},     {473, 121, 1, -23.4392, 0.0003, 3000},
      {472, 240, 1, 80.0, -7.3, 23},          {472, 240, 1, 3.0, 0.00001, 3000},
  };
  Canvas corner(1, 1);  // only the polygon is looked at
  for (const Run& run : runs) {
    Shell.ClipSouth = run.clipSouth;
    for (int i = 0; i < run.steps; ++i) {
      const double declination = run.from + i * run.step;
      NightOf(corner.dc(), {0, 0, run.w, run.h}, declination);
      if (std::fabs(declination) < 0.0001) continue;  // two rectangles, no samples
      const std::vector<int> fresh = FreshRows(run.w, run.h, declination);
      const std::size_t first = declination > 0 ? 1 : 2;  // after the corners
      ASSERT_GE(MapView.PolygonPoints.size(), first + fresh.size());
      for (std::size_t k = 0; k < fresh.size(); ++k)
        ASSERT_EQ(MapView.PolygonPoints[first + k].y, fresh[k])
            << "view " << run.w << " x " << run.h << ", declination " << declination << ", sample " << k;
    }
  }
}

}  // namespace
