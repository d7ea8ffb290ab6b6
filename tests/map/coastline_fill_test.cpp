// The base map tells an inland water from an island by the colour already under the outline's
// last vertex. The table must make that reading right at every view size the window allows,
// with both southern limits: green under every inland water, never green under anything else.
// This walks every size with the drawing layer's pixel rule (a pixel is inside when its lattice
// point is, left and top edges in, right and bottom edges out); the base map's own test reads
// real pixels at a sample of sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "map/coastline.h"
#include "map/projection.h"
#include "tests/map/coastline_outlines.h"

namespace {

// A superset of the map view's client sizes inside the main window's size limits.
constexpr int MinViewWidth = 120, MaxViewWidth = 480;
constexpr int MinViewHeight = 60, MaxViewHeight = 280;

enum class Under { Sea, Land, Polar, Outside };

struct PixelOutline {
  std::vector<plat::POINT> points;
  int x0, x1, y0, y1;
};

bool LatticeInside(const std::vector<plat::POINT>& poly, plat::POINT p) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const plat::POINT a = poly[j], b = poly[i];
    if (a.y == b.y || p.y < std::min(a.y, b.y) || p.y >= std::max(a.y, b.y)) continue;
    const long lhs = long(p.x - a.x) * (b.y - a.y);
    const long rhs = long(p.y - a.y) * (b.x - a.x);
    if (b.y > a.y ? lhs < rhs : lhs > rhs) inside = !inside;
  }
  return inside;
}

bool IsPolarOutline(const Outline& o) {
  const Extent e = o.Extents();
  const int m = (e.latMax + e.latMin) / 200;
  return m < -67 || m > 67;
}

TEST(CoastlineFill, LastVerticesReadTheRightColourAtEveryViewSize) {
  const std::vector<Outline> outlines = AllOutlines();
  std::vector<Under> intended;
  for (const Outline& o : outlines)
    intended.push_back(o.number >= FirstInlandWater ? Under::Sea : IsPolarOutline(o) ? Under::Polar : Under::Land);

  int wrong = 0;
  for (int16_t clip : {int16_t(1), int16_t(0)}) {
    ClipSouth = clip;
    for (int w = MinViewWidth; w <= MaxViewWidth; ++w) {
      for (int h = MinViewHeight; h <= MaxViewHeight; ++h) {
        const MapProjection p = ComputeProjection({0, 0, w, h});
        std::vector<PixelOutline> pixels;
        for (const Outline& o : outlines) {
          PixelOutline po{{}, INT16_MAX, INT16_MIN, INT16_MAX, INT16_MIN};
          for (int i = 0; i < o.count; ++i) {
            const plat::POINT q = ProjectVertex(p, int16_t(o.At(i).lon), int16_t(o.At(i).lat));
            po.points.push_back(q);
            po.x0 = std::min(po.x0, q.x), po.x1 = std::max(po.x1, q.x);
            po.y0 = std::min(po.y0, q.y), po.y1 = std::max(po.y1, q.y);
          }
          pixels.push_back(po);
        }
        for (std::size_t k = 0; k < outlines.size(); ++k) {
          const plat::POINT last = pixels[k].points.back();
          Under under = Under::Sea;
          if (last.x < 0 || last.y < 0 || last.x > w || last.y > h) {
            under = Under::Outside;
          } else {
            for (std::size_t j = k; j-- > 0;) {
              const PixelOutline& q = pixels[j];
              if (last.x < q.x0 || last.x > q.x1 || last.y < q.y0 || last.y > q.y1) continue;
              if (LatticeInside(q.points, last)) {
                under = intended[j];
                break;
              }
            }
          }
          const bool water = outlines[k].number >= FirstInlandWater;
          if (water != (under == Under::Land) && ++wrong <= 10)
            ADD_FAILURE() << "outline " << outlines[k].number << " at " << w << "x" << h << " clip " << clip;
        }
      }
    }
  }
  ClipSouth = 1;
  EXPECT_EQ(wrong, 0);
}

}  // namespace
