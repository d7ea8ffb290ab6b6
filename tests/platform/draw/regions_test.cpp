// Regions and fills: the pixel rule, even-odd filling, clipping, and the mix modes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/draw/gdi.h"
#include "tests/platform/draw/canvas.h"

namespace {

using namespace plat;
using lumivane::test::Canvas;
using lumivane::test::Rows;

// Fills regions on small canvases and compares the painted pixels with pictures written as rows of
// `#` and `.`. FillPolygon and FillRectRegion each build a region and a brush, paint, and delete
// both; one passes its brush to FillRgn, the other selects it for PaintRgn, so both ways of
// filling are covered. The expected pictures follow one pixel rule: a point on a left or top edge
// is in the region, a point on a right or bottom edge is out. Neighbouring shapes can therefore
// share an edge without sharing a pixel.
constexpr COLORREF kSea = RGB(0, 0, 192);
constexpr COLORREF kLand = RGB(0, 255, 0);
constexpr COLORREF kPolar = RGB(192, 192, 192);
constexpr COLORREF kMeridian = RGB(128, 0, 0);
constexpr COLORREF kNight = RGB(128, 128, 128);
constexpr COLORREF kInk = RGB(255, 0, 0);

// The brush goes straight to FillRgn, so the one selected in `dc` is left alone.
void FillPolygon(HDC dc, const std::vector<POINT>& points, COLORREF colour = kInk) {
  HRGN region = CreatePolygonRgn(points.data(), int(points.size()), ALTERNATE);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRgn(dc, region, brush);
  DeleteObject(brush);
  DeleteObject(region);
}

// PaintRgn takes its brush from the dc. The old brush goes back before the delete, because an
// object that is still selected cannot be deleted.
void FillRectRegion(HDC dc, RECT r, COLORREF colour = kInk) {
  HRGN region = CreateRectRgn(r.left, r.top, r.right, r.bottom);
  HBRUSH brush = CreateSolidBrush(colour);
  HBRUSH old = SelectObject(dc, brush);
  PaintRgn(dc, region);
  SelectObject(dc, old);
  DeleteObject(brush);
  DeleteObject(region);
}

TEST(DrawRegions, RectangleRegionIncludesLeftTopExcludesRightBottom) {
  Canvas canvas(6, 5);
  // Left 4 and right 1 are put in order, which gives columns 1 to 3 and rows 1 to 2; column 4 and
  // row 3 are out.
  FillRectRegion(canvas.dc(), RECT{4, 3, 1, 1});  // corners in either order
  EXPECT_EQ(canvas.Mask(kInk), Rows({"......", ".###..", ".###..", "......", "......"}));
}

TEST(DrawRegions, PolygonOnRectangleCornersPaintsTheRectangleRegion) {
  // Some of these cross the bitmap's edges, one covers a single pixel ({3, 3, 4, 4}), one spans
  // the 16-bit range, and {2, 2, 2, 5} has no width, so both fills must leave it unpainted.
  const RECT rects[] = {{1, 1, 5, 4}, {0, 0, 8, 6}, {-3, 2, 3, 9}, {6, -5, 20, 2}, {2, 2, 2, 5},
                        {-32768, -32768, 32767, 32767}, {3, 3, 4, 4}, {-32768, 1, 2, 2}};
  for (const RECT& r : rects) {
    SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
    Canvas expected(8, 6);
    FillRectRegion(expected.dc(), r);
    // Both windings, starting from different corners.
    const std::vector<std::vector<POINT>> polygons = {
        {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}},
        {{r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}, {r.left, r.bottom}},
    };
    for (const auto& polygon : polygons) {
      Canvas actual(8, 6);
      FillPolygon(actual.dc(), polygon);
      EXPECT_EQ(actual.Mask(kInk), expected.Mask(kInk));
    }
  }
}

TEST(DrawRegions, SlopedEdgesShareTheirPointsWithoutGapOrOverlap) {
  // Two triangles tiling a square, painted with XOR: a pixel painted twice turns back.
  Canvas canvas(6, 6, RGB(0, 0, 0));
  // XOR with white turns black to white and white to black, so a gap between the triangles stays
  // black and a pixel in both becomes black again.
  SetROP2(canvas.dc(), R2_XORPEN);
  FillPolygon(canvas.dc(), {{1, 1}, {5, 1}, {1, 5}}, RGB(255, 255, 255));
  // The slope is x + y = 6 and is a right edge here: row 2 gets columns 1 to 3, and column 4,
  // exactly on the line, is left to the second triangle, for which the slope is a left edge.
  EXPECT_EQ(canvas.Mask(RGB(255, 255, 255)), Rows({"......", ".####.", ".###..", ".##...", ".#....", "......"}));
  FillPolygon(canvas.dc(), {{5, 1}, {5, 5}, {1, 5}}, RGB(255, 255, 255));
  EXPECT_EQ(canvas.Mask(RGB(255, 255, 255)), Rows({"......", ".####.", ".####.", ".####.", ".####.", "......"}));
}

TEST(DrawRegions, SelfOverlappingPartStaysUnpainted) {
  // Two squares traced as one outline, joined through (1, 1)-(3, 3): their overlap is
  // inside twice, so even-odd leaves it out.
  Canvas canvas(8, 8);
  // The outline follows the line (1, 1)-(3, 3) out and, on closing, back, so its two crossings in
  // a row cancel and the join leaves no mark. Row 3 is then crossed at 1, 3, 5 and 7, which paints
  // columns 1-2 and 5-6.
  FillPolygon(canvas.dc(), {{1, 1}, {5, 1}, {5, 5}, {1, 5}, {1, 1}, {3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}});
  EXPECT_EQ(canvas.Mask(kInk), Rows({
                                   "........",
                                   ".####...",
                                   ".####...",
                                   ".##..##.",
                                   ".##..##.",
                                   "...####.",
                                   "...####.",
                                   "........",
                               }));
}

TEST(DrawRegions, PolygonsOutsideTheBitmapAreClipped) {
  struct Case {
    const char* name;
    std::vector<POINT> points;
    std::string mask;
  };
  // In "vertex far below" the sides lean in by 2 / 30000 of a pixel per row. Row 0 has its left
  // edge exactly at 0 and takes column 0; in row 1 the edge is just past 0, so that column drops
  // out, while column 3 stays because the right edge is still almost 4. In "int extremes" the
  // sides are 4294967294 apart, more than a 32-bit int holds, so the width must not be computed in
  // one.
  const Case cases[] = {
      {"covers everything", {{-32768, -32768}, {32767, -32768}, {0, 32767}}, Rows({"####", "####", "####"})},
      {"far left", {{-32768, -32768}, {-30000, 0}, {-32768, 32767}}, Rows({"....", "....", "...."})},
      {"far below", {{-5, 20000}, {30000, 20000}, {100, 32767}}, Rows({"....", "....", "...."})},
      {"corner poking in", {{-10, -10}, {2, -10}, {2, 2}, {-10, 2}}, Rows({"##..", "##..", "...."})},
      {"vertex far below", {{0, 0}, {2, 30000}, {4, 0}}, Rows({"####", ".###", ".###"})},
      {"int extremes", {{-2147483647, 1}, {2147483647, 1}, {2147483647, 2}, {-2147483647, 2}},
       Rows({"....", "####", "...."})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(4, 3);
    FillPolygon(canvas.dc(), c.points);
    EXPECT_EQ(canvas.Mask(kInk), c.mask);
  }
}

// The same polygon filled again under another clip, as the night is frame after frame in
// views of different sizes, is filled by the new clip, not as before.
TEST(DrawRegions, APolygonFilledAgainFollowsTheNewClip) {
  const std::vector<POINT> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  Canvas canvas(4, 3);
  // The clipped dc keeps the canvas's coordinates: of the square's four pixels only (1, 1) lies in
  // the clip.
  const HDC corner = CreateClippedDC(canvas.dc(), {1, 1, 4, 3});
  FillPolygon(corner, square);
  DeleteDC(corner);
  EXPECT_EQ(canvas.Mask(kInk), Rows({"....", ".#..", "...."}));
  // The same points under a wider clip: spans remembered as cut for the first fill would leave out
  // three of the four pixels.
  FillPolygon(canvas.dc(), square);
  EXPECT_EQ(canvas.Mask(kInk), Rows({"##..", "##..", "...."}));
  // The same square moved by (2, 1): an equal shape and number of points does not make it the same
  // polygon.
  FillPolygon(canvas.dc(), {{2, 1}, {4, 1}, {4, 3}, {2, 3}});
  EXPECT_EQ(canvas.Mask(kInk), Rows({"##..", "####", "..##"}));
}

TEST(DrawRegions, MixModesOnTheMapColours) {
  struct Case {
    int mode;
    COLORREF sea, land, polar, meridian;
  };
  // Per channel, with the brush at 128: MASKPEN is an AND, so 192 and 255 both give 128 and 0
  // stays 0. NOTMERGEPEN inverts the OR, so 0 gives 255 - 128 = 127, 192 gives 255 - 192 = 63 and
  // 255 gives 0.
  const Case cases[] = {
      {R2_COPYPEN, kNight, kNight, kNight, kNight},
      {R2_MASKPEN, RGB(0, 0, 128), RGB(0, 128, 0), RGB(128, 128, 128), RGB(128, 0, 0)},
      {R2_NOTMERGEPEN, RGB(127, 127, 63), RGB(127, 0, 127), RGB(63, 63, 63), RGB(127, 127, 127)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The mode must count alike for a brush selected in the dc and for one passed to the call.
    for (bool selectedBrush : {false, true}) {
      Canvas canvas(5, 1);
      const COLORREF picture[] = {kSea, kLand, kPolar, kMeridian};
      for (int x = 0; x < 4; ++x) SetPixel(canvas.dc(), x, 0, picture[x]);
      SetROP2(canvas.dc(), c.mode);
      if (selectedBrush)
        FillRectRegion(canvas.dc(), RECT{0, 0, 4, 1}, kNight);
      else
        FillPolygon(canvas.dc(), {{0, 0}, {4, 0}, {4, 1}, {0, 1}}, kNight);
      EXPECT_EQ(canvas.At(0, 0), c.sea);
      EXPECT_EQ(canvas.At(1, 0), c.land);
      EXPECT_EQ(canvas.At(2, 0), c.polar);
      EXPECT_EQ(canvas.At(3, 0), c.meridian);
      EXPECT_EQ(canvas.At(4, 0), RGB(255, 255, 255));
    }
    // The same mixed into pixels on their way from one place to another.
    const COLORREF picture[] = {kSea, kLand, kPolar, kMeridian};
    // Starting from zeros shows that the brush is mixed with the source pixels: mixed with what
    // `copied` held, MASKPEN would give 0 throughout.
    COLORREF copied[4] = {};
    CopyPixels(copied, picture, 4, kNight, c.mode);
    EXPECT_EQ(copied[0], c.sea);
    EXPECT_EQ(copied[1], c.land);
    EXPECT_EQ(copied[2], c.polar);
    EXPECT_EQ(copied[3], c.meridian);
  }
  // R2_NOP and numbers that name no mode still copy: the source arrives unchanged, and the zeros
  // do not stay.
  for (int plain : {int(R2_NOP), 0, 99}) {
    COLORREF copied[2] = {};
    CopyPixels(copied, std::vector<COLORREF>{kSea, kLand}.data(), 2, kNight, plain);
    EXPECT_EQ(copied[0], kSea) << plain;
    EXPECT_EQ(copied[1], kLand) << plain;
  }
}

// A region's runs are the pixels a fill of it paints, in order, inside any rectangle.
TEST(DrawRegions, RunsAreThePixelsAFillPaints) {
  const std::vector<POINT> shapes[] = {
      {{1, 0}, {9, 3}, {0, 6}},                        // a sloped triangle
      {{0, 0}, {8, 0}, {8, 6}, {4, 6}, {4, -2}, {0, -2}},  // overlapping itself
      {{2, 1}, {7, 1}, {7, 5}, {2, 5}},
  };
  // The whole canvas, a part of it, more than all of it, and a rectangle without width, which must
  // give neither runs nor paint.
  const RECT withins[] = {{0, 0, 10, 7}, {3, 2, 6, 4}, {-5, -5, 20, 20}, {5, 5, 5, 9}};
  for (const auto& shape : shapes) {
    for (const RECT& within : withins) {
      SCOPED_TRACE(testing::Message() << shape[1].x << "," << shape[1].y << " within " << within.left << ","
                                      << within.top << "," << within.right << "," << within.bottom);
      Canvas filled(10, 7), listed(10, 7);
      const HDC clipped = CreateClippedDC(filled.dc(), within);
      FillPolygon(clipped, shape);
      DeleteDC(clipped);
      const HRGN region = CreatePolygonRgn(shape.data(), int(shape.size()), ALTERNATE);
      // The runs come back in a vector of their own, so the region can be deleted before they are
      // read.
      const std::vector<RegionRun> runs = GetRegionRuns(region, within);
      DeleteObject(region);
      for (std::size_t i = 0; i < runs.size(); ++i) {
        const RegionRun& r = runs[i];
        ASSERT_LT(r.left, r.right);
        if (i > 0) {
          // Rows go downwards, and within a row a run starts at or after the end of the one
          // before: runs may touch but never overlap.
          ASSERT_TRUE(runs[i - 1].y < r.y || (runs[i - 1].y == r.y && runs[i - 1].right <= r.left));
        }
        // A run from the larger rectangle can lie above the canvas, so this counts on SetPixel
        // ignoring points off the bitmap.
        for (int x = r.left; x < r.right; ++x) SetPixel(listed.dc(), x, r.y, kInk);
      }
      EXPECT_EQ(listed.Mask(kInk), filled.Mask(kInk));
    }
  }
  EXPECT_TRUE(GetRegionRuns(HRGN(), {0, 0, 10, 10}).empty());
}

TEST(DrawRegions, OtherMixModesKeepTheirClassicMeaning) {
  const COLORREF pen = RGB(0xF0, 0x0F, 0x33), picture = RGB(0xCC, 0xAA, 0x55);
  // In the red byte, F0 and CC pair each pen bit value with each picture bit value, so no two
  // different mixes give the same result: XORPEN gives 3C, MERGEPEN FC and MASKPENNOT F0 & 33 =
  // 30. Inverting also sets the top byte, which is not colour, hence the & 0xFFFFFF.
  const std::pair<int, COLORREF> cases[] = {
      {R2_BLACK, 0},
      {R2_WHITE, 0xFFFFFF},
      {R2_NOP, picture},
      {R2_NOT, ~picture & 0xFFFFFF},
      {R2_XORPEN, pen ^ picture},
      {R2_MERGEPEN, pen | picture},
      {R2_NOTCOPYPEN, ~pen & 0xFFFFFF},
      {R2_MASKPENNOT, pen & ~picture},
  };
  for (auto [mode, expected] : cases) {
    Canvas canvas(1, 1, picture);
    SetROP2(canvas.dc(), mode);
    FillRectRegion(canvas.dc(), RECT{0, 0, 1, 1}, pen);
    EXPECT_EQ(canvas.At(0, 0), expected) << mode;
  }
}

TEST(DrawRegions, SetROP2ReturnsThePreviousModeAndRefusesOthers) {
  Canvas canvas(1, 1);
  EXPECT_EQ(SetROP2(canvas.dc(), R2_MASKPEN), R2_COPYPEN);
  EXPECT_EQ(SetROP2(canvas.dc(), R2_NOTMERGEPEN), R2_MASKPEN);
  // Valid modes run from 1 to 16. A refused one returns 0 and leaves the mode in force, as GetROP2
  // shows below.
  EXPECT_EQ(SetROP2(canvas.dc(), 0), 0);
  EXPECT_EQ(SetROP2(canvas.dc(), 17), 0);
  EXPECT_EQ(GetROP2(canvas.dc()), R2_NOTMERGEPEN);
}

TEST(DrawRegions, FillRectCopiesWhateverTheMixModeAndClips) {
  Canvas canvas(4, 3, kSea);
  // Land and sea have no bit in common, so if FillRect obeyed this mode the result would be black
  // and the mask below empty.
  SetROP2(canvas.dc(), R2_MASKPEN);
  HBRUSH brush = CreateSolidBrush(kLand);
  RECT r{2, -5, 40, 2};
  FillRect(canvas.dc(), &r, brush);
  // FillRect does not put corners in order as CreateRectRgn does; if it did, row 2 would show some
  // land.
  RECT inverted{3, 3, 1, 1};
  FillRect(canvas.dc(), &inverted, brush);
  DeleteObject(brush);
  EXPECT_EQ(canvas.Mask(kLand), Rows({"..##", "..##", "...."}));
}

TEST(DrawRegions, BadRegionsGiveNoHandleAndPaintNothing) {
  const POINT points[] = {{0, 0}, {3, 0}, {0, 3}};
  // Too few points, no points at all, and a fill mode other than ALTERNATE each give a null
  // handle.
  EXPECT_FALSE(CreatePolygonRgn(points, 2, ALTERNATE));
  EXPECT_FALSE(CreatePolygonRgn(nullptr, 3, ALTERNATE));
  EXPECT_FALSE(CreatePolygonRgn(points, 3, WINDING));
  Canvas canvas(2, 2);
  EXPECT_FALSE(PaintRgn(canvas.dc(), HRGN()));
  EXPECT_FALSE(FillRgn(canvas.dc(), HRGN(), GetStockBrush(BLACK_BRUSH)));
  EXPECT_EQ(canvas.Mask(RGB(255, 255, 255)), Rows({"##", "##"}));
}

TEST(DrawRegions, PtInRegionFollowsThePixelRule) {
  const POINT triangle[] = {{0, 0}, {4, 0}, {0, 4}};
  HRGN region = CreatePolygonRgn(triangle, 3, ALTERNATE);
  EXPECT_TRUE(PtInRegion(region, 0, 0));
  // 2 + 1 = 3 falls short of the slope x + y = 4, so the pixel is in.
  EXPECT_TRUE(PtInRegion(region, 2, 1));
  EXPECT_FALSE(PtInRegion(region, 2, 2));  // on the sloped right edge
  EXPECT_FALSE(PtInRegion(region, 4, 0));
  EXPECT_FALSE(PtInRegion(region, 0, 4));
  DeleteObject(region);
  // A deleted region holds no point, not even one it held before.
  EXPECT_FALSE(PtInRegion(region, 0, 0));
}

}  // namespace
