/*
 * Checks how a view size and a southern limit become a map scale, and how places and turned
 * columns follow from it. ComputeProjection gives two scales: fractional degrees per pixel for
 * markers, and whole steps in hundredths of a degree for coastline vertices. The rotation tests
 * then feed projected columns through TurnedColumn with shifts like those of RotationShift.
 */
#include "map/projection.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

plat::RECT View(int w, int h) { return {0, 0, w, h}; }

TEST(Projection, ValuesForViewSizes) {
  struct Case {
    int southernLimit;
    int w, h;
    double degPerPixelX, degPerPixelY;
    int meridianX, equatorY, stepX, stepY;
  };
  // The map spans from 87 degrees north to the limit, so -64 gives 151 degrees. For 472 x 240 the
  // equator is at 87 * 240 / 151 = 138.3, cut to 138, and the steps are 36000 / 472 = 76 and 15100
  // / 240 = 62.
  const Case cases[] = {
      {-64, 472, 240, 360.0 / 472, 151.0 / 240, 236, 138, 76, 62},
      {-64, 480, 151, 0.75, 1.0, 240, 87, 75, 100},  // one degree of latitude per row
      {-87, 480, 174, 0.75, 1.0, 240, 87, 75, 100},  // the same with "noclip"
      {-64, 473, 240, 360.0 / 473, 151.0 / 240, 236, 138, 76, 62},  // odd width: (W - 1) / 2
      {-87, 472, 240, 360.0 / 472, 174.0 / 240, 236, 120, 76, 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " down to " << c.southernLimit);
    const MapProjection p = ComputeProjection(View(c.w, c.h), c.southernLimit);
    EXPECT_EQ(p.degPerPixelX, c.degPerPixelX);
    EXPECT_EQ(p.degPerPixelY, c.degPerPixelY);
    EXPECT_EQ(p.meridianX, c.meridianX);
    EXPECT_EQ(p.equatorY, c.equatorY);
    EXPECT_EQ(p.stepX, c.stepX);
    EXPECT_EQ(p.stepY, c.stepY);
  }
}

TEST(Projection, CoastlinesAndMarkersUseTheirOwnScales) {
  const MapProjection p = ComputeProjection(View(472, 240), ClippedSouthernLimit);
  // The vertex step 62 is cut from 62.9, so 6000 / 62 = 96 rows, while the marker scale gives 95
  // for the same 60 degrees; the two differ by one row.
  EXPECT_EQ(ProjectVertex(p, 0, 6000).y, 42);     // 138 - 6000 / 62
  EXPECT_EQ(ProjectDegrees(p, 0, 60.0).y, 43);    // 138 - trunc(60 / 0.629...)
  EXPECT_EQ(ProjectVertex(p, 18000, 0).x, 472);   // the spare column
  EXPECT_EQ(ProjectVertex(p, -18000, 0).x, 0);
  // -0.7 / 0.7627 is -0.92, which becomes 0 and stays on the meridian; rounding down would give
  // column 235.
  EXPECT_EQ(ProjectDegrees(p, -0.7, -0.5).x, 236);  // truncation toward zero, not down
  EXPECT_EQ(ProjectDegrees(p, -0.7, -0.5).y, 138);
}

TEST(Projection, ViewsWithoutAreaAreNotDrawn) {
  for (const plat::RECT& r : {View(0, 240), View(472, 0), View(-5, 240), View(472, -1)}) {
    EXPECT_FALSE(IsDrawableView(r, ClippedSouthernLimit));
    EXPECT_EQ(ComputeProjection(r, ClippedSouthernLimit).stepX, 0);
  }
  EXPECT_TRUE(IsDrawableView(View(1, 1), ClippedSouthernLimit));
}

TEST(Projection, PixelCoordinatesTruncateIntoSigned16Bits) {
  EXPECT_EQ(TruncToPixel(2.9), 2);
  EXPECT_EQ(TruncToPixel(-2.9), -2);
  // Values beyond 16 bits stop at the nearest end of the range instead of wrapping round.
  EXPECT_EQ(TruncToPixel(1e9), INT16_MAX);
  EXPECT_EQ(TruncToPixel(-1e9), INT16_MIN);
}

TEST(Rotation, ShiftForFractions) {
  struct Case {
    int w;
    double fraction;
    int shift;
  };
  // The shift is the width less the truncated turn: 472 * 0.25 = 118 leaves 354.
  const Case cases[] = {
      {472, 0.0, 472},  // no turn
      {472, 0.5, 236},
      {472, 0.25, 354},
      {473, 0.5, 237},  // trunc(236.5) = 236
      {472, 1.0, 0},    // a fraction of exactly 1 is no turn either
      {472, 0.9999999, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(RotationShift(int16_t(c.w), c.fraction), c.shift) << c.w << " " << c.fraction;
}

TEST(Rotation, EveryLongitudeLandsInsideTheView) {
  for (int w : {140, 471, 472, 480}) {
    const MapProjection p = ComputeProjection(View(w, 200), ClippedSouthernLimit);
    for (int shift = 1; shift <= w; ++shift) {  // the turns a fraction below 1 gives
      for (int lon = -180; lon <= 180; lon += 5) {
        // On an even width, 180 degrees projects to column w, one past the view; a shift of at
        // least 1 brings it back inside.
        const int x = TurnedColumn(ProjectDegrees(p, lon, 0).x, int16_t(shift), int16_t(w));
        ASSERT_GE(x, 0) << w << " " << shift << " " << lon;
        ASSERT_LT(x, w) << w << " " << shift << " " << lon;
      }
    }
  }
  // The prime meridian moves left by the shift, wrapping once.
  EXPECT_EQ(TurnedColumn(236, 100, 472), 136);
  EXPECT_EQ(TurnedColumn(236, 300, 472), 408);
  EXPECT_EQ(TurnedColumn(236, 472, 472), 236);
}

}  // namespace
