/*
 * Tests the painted base map by reading pixels back: known places, the prime meridian, the colour
 * FillOutline picks, and the bitmaps RebuildMapBitmaps leaves in MapView. Outlines are painted in
 * table order, each over the result of those before it, because the colour depends on the pixel
 * already under an outline's last vertex: land there means inland water. Otherwise the class
 * latitude decides between land and polar colour. FillOutline returns the position behind the
 * outline it read, which is how a caller walks the whole point table.
 */
#include <gtest/gtest.h>

#include <array>

#include "map/coastline.h"
#include "tests/map/coastline_outlines.h"
#include "tests/map/map_fixture.h"

namespace {

using namespace plat;

class BaseMap : public MapTest {};

TEST_F(BaseMap, KnownPlacesHaveTheirColours) {
  struct Place {
    const char* name;
    double lon, lat;
    COLORREF colour;
  };
  const Place places[] = {
      {"Africa", 20, 10, LandColour},           {"Eurasia", 90, 55, LandColour},
      {"South America", -60, -10, LandColour},  {"Australia", 135, -25, LandColour},
      {"Greenland", -40, 72, PolarColour},      {"Baffin Island (class 68)", -72, 69, PolarColour},
      {"Iceland (class 64)", -19, 65, LandColour},
      {"Atlantic", -30, 0, SeaColour},          {"Pacific", -150, 0, SeaColour},
      {"Caspian Sea", 51, 42, SeaColour},       {"Lake Superior", -88, 47.6, SeaColour},
  };
  for (int16_t clip : {int16_t(1), int16_t(0)}) {
    // The flag is set before the canvas is made, because the map can be read as soon as the canvas
    // exists.
    Shell.ClipSouth = clip;
    BaseMapCanvas map(472, 240);
    for (const Place& p : places) EXPECT_EQ(map.At(p.lon, p.lat), p.colour) << p.name << ", clip " << clip;
    // Antarctica shows only with "noclip"; the default edge cuts it off but for its tip.
    if (!clip) {
      EXPECT_EQ(map.At(20, -80), PolarColour);
    }
  }
}

TEST_F(BaseMap, LakeVictoriaIsSeaWhereverItCoversAPixel) {
  // A sliver a third of a degree wide covers a pixel at some view sizes only.
  const Outline victoria = OutlineNumber(80);
  int covered = 0;
  // The loop ends with the first width at which the lake covers a pixel. There it has to be a
  // single pixel wide in its row, since the neighbour to the west is expected to be land.
  for (int w = 400; w <= 480 && covered == 0; ++w) {
    BaseMapCanvas map(w, 240);
    std::vector<POINT> points;
    for (int i = 0; i < victoria.count; ++i)
      points.push_back(ProjectVertex(map.projection, int16_t(victoria.At(i).lon), int16_t(victoria.At(i).lat)));
    const HRGN lake = CreatePolygonRgn(points.data(), int(points.size()), ALTERNATE);
    for (int y = map.projection.equatorY - 2; y <= map.projection.equatorY + 10; ++y) {
      for (int x = points[0].x - 3; x <= points[0].x + 3; ++x) {
        if (!PtInRegion(lake, x, y)) continue;
        ++covered;
        EXPECT_EQ(map.canvas.At(x, y), SeaColour) << w << "x240 at " << x << "," << y;
        EXPECT_EQ(map.canvas.At(x - 1, y), LandColour) << "the shore west of the lake";
      }
    }
    DeleteObject(lake);
  }
  // If no width made the lake visible, the checks above would not have run at all.
  EXPECT_GT(covered, 0);
}

TEST_F(BaseMap, PrimeMeridianSpansTheViewHeight) {
  BaseMapCanvas map(472, 240);
  // The meridian is the one column 472 / 2 = 236, in rows 0 to 239. Row 240 is the spare row of
  // the bitmap and stays free of it.
  for (int y : {0, 60, 138, 239}) EXPECT_EQ(map.canvas.At(236, y), MeridianColour) << y;
  EXPECT_NE(map.canvas.At(236, 240), MeridianColour);
  EXPECT_NE(map.canvas.At(235, 100), MeridianColour);
  EXPECT_NE(map.canvas.At(237, 100), MeridianColour);
}

// What the inland-water rule reads before each fill, on real pixels, at a spread of sizes.
TEST_F(BaseMap, InlandWatersAndOnlyThemFindLandUnderTheirLastVertex) {
  const std::vector<Outline> outlines = AllOutlines();
  for (int16_t clip : {int16_t(1), int16_t(0)}) {
    Shell.ClipSouth = clip;
    for (int w = 120; w <= 480; w += 37) {
      for (int h = 60; h <= 280; h += 23) {
        // One spare column and row give vertices on the far edges, at x = w or y = h, a pixel that
        // can be read.
        Canvas canvas(w + 1, h + 1, SeaColour);
        const MapProjection p = ComputeProjection({0, 0, w, h}, SouthernLimit());
        const int16_t* cursor = CoastlinePoints;
        for (const Outline& o : outlines) {
          // The pixel is read before FillOutline paints over it. The check works both ways: a lake
          // must find its surrounding land already painted, and a landmass must not end on painted
          // land, or it would be filled as water.
          const POINT last = ProjectVertex(p, int16_t(o.At(o.count - 1).lon), int16_t(o.At(o.count - 1).lat));
          const bool water = o.number >= FirstInlandWater;
          EXPECT_EQ(canvas.At(last.x, last.y) == LandColour, water) << "outline " << o.number << " at " << w << "x" << h;
          cursor = FillOutline(canvas.dc(), cursor, int16_t(o.count), p);
        }
      }
    }
  }
}

// A fixture outline on a small bitmap: a square of 4 x 4 pixels at one degree per row.
struct FillCase {
  const char* what;
  int16_t latLow, latHigh;  // hundredths; the class latitude is (high + low) / 200
  COLORREF under;           // colour already under the last vertex
  COLORREF expected;
};

TEST_F(BaseMap, FillOutlineChoosesTheColourFromClassAndPixelUnder) {
  // The class latitude is a whole number cut towards zero: (6700 + 6899) / 200 = 67.995 gives 67,
  // land, while (6700 + 6900) / 200 = 68 is polar. In the south -67.995 gives -67, where rounding
  // down would make it polar. Land under the last vertex overrides the class, but polar colour
  // there does not.
  const FillCase cases[] = {
      {"class 67 is land", 6700, 6899, SeaColour, LandColour},
      {"class 68 is polar", 6700, 6900, SeaColour, PolarColour},
      {"class -67 is land", -6899, -6700, SeaColour, LandColour},
      {"class -68 is polar", -6900, -6700, SeaColour, PolarColour},
      {"land under the last vertex: water", 0, 300, LandColour, SeaColour},
      {"polar under the last vertex: keeps its class", 0, 300, PolarColour, LandColour},
      {"polar class on land: water", 6700, 6900, LandColour, SeaColour},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas canvas(20, 20, c.under);
    // meridianX 0, equatorY chosen so the outline sits at rows 5 to 9, one column per 100.
    MapProjection p;
    p.stepX = 100;
    p.stepY = 100;
    p.meridianX = 5;
    // This puts latLow on row 9 in each case: for 6700 equatorY is 9 + 67 = 76, and 76 - 67 = 9.
    // The pixel tested below, column 6 and row 8, then lies just inside the lower left corner.
    p.equatorY = int16_t(9 + c.latLow / 100);
    const std::array<int16_t, 8> square = {0, c.latLow, 400, c.latLow, 400, c.latHigh, 0, c.latHigh};
    const int16_t* after = FillOutline(canvas.dc(), square.data(), 4, p);
    EXPECT_EQ(after, square.data() + 8);
    EXPECT_EQ(canvas.At(6, 8), c.expected);
  }
}

TEST_F(BaseMap, LastVertexOutsideTheBitmapKeepsTheClassColour) {
  Canvas canvas(10, 10, LandColour);
  MapProjection p;
  p.stepX = p.stepY = 100;
  // The bitmap has only 10 x 10 pixels, so there is none to read at (20, 20). The class is (-100 -
  // 2000) / 200 = -10, plain land; taking the outline for water would turn the pixel at (2, 1) to
  // sea.
  const std::array<int16_t, 6> triangle = {100, -100, 800, -100, 2000, -2000};  // last at (20, 20)
  FillOutline(canvas.dc(), triangle.data(), 3, p);
  EXPECT_EQ(canvas.At(2, 1), LandColour);
  EXPECT_EQ(GetGdiObjectCounts().regions, 0);
}

TEST_F(BaseMap, AnOutlineWithoutAreaPaintsNothingButIsPassed) {
  Canvas canvas(10, 10, SeaColour);
  MapProjection p;
  p.stepX = p.stepY = 100;
  const std::array<int16_t, 6> line = {100, -100, 500, -500, 100, -100};
  // The returned position still moves by 3 points of 2 values each, or the next outline would be
  // read from the wrong place.
  EXPECT_EQ(FillOutline(canvas.dc(), line.data(), 3, p), line.data() + 6);
  EXPECT_EQ(canvas.Mask(SeaColour).find('.'), std::string::npos);
}

TEST_F(BaseMap, RebuildMakesTheBaseMapWithTheSpareColumnAndRow) {
  const GdiObjectCounts before = GetGdiObjectCounts();
  const HDC screen = CreateCompatibleDC(nullptr);
  RebuildMapBitmaps(screen, {0, 0, 472, 240});
  BITMAP map;
  ASSERT_TRUE(GetObject(MapView.MapBitmap, &map));
  EXPECT_EQ(map.bmWidth, 473);
  EXPECT_EQ(map.bmHeight, 241);
  {
    // The same pixels as the base map drawn on its own.
    BaseMapCanvas expected(472, 240);
    // The inner block ends the life of the expected canvas here, so that its objects are gone
    // before the counts are compared at the end.
    const auto pixels = BitmapPixels(MapView.MapBitmap);
    const auto wanted = BitmapPixels(expected.canvas.bitmap());
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), wanted.begin(), wanted.end()));
  }

  // Rebuilding without a call to FreeMapBitmaps in between has to release the earlier bitmaps,
  // which the final comparison of object counts would otherwise show as a leak.
  RebuildMapBitmaps(screen, {0, 0, 300, 150});
  ASSERT_TRUE(GetObject(MapView.MapBitmap, &map));
  EXPECT_EQ(map.bmWidth, 301);
  RebuildMapBitmaps(screen, {0, 0, 0, 150});  // no area: no bitmaps
  EXPECT_FALSE(MapView.MapBitmap);
  RebuildMapBitmaps(screen, {0, 0, 200, 100});
  FreeMapBitmaps();
  EXPECT_FALSE(MapView.MapBitmap);
  DeleteDC(screen);
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

}  // namespace
