// The base map tells an inland water from an island by the colour already under the outline's
// last vertex. The table must make that reading right at every view size the window allows,
// with both southern limits: green under every inland water, never green under anything else.
// This walks every size with the drawing layer's pixel rule (a pixel is inside when its lattice
// point is, left and top edges in, right and bottom edges out); the base map's own test reads
// real pixels at a sample of sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "map/coastline.h"
#include "map/projection.h"
#include "map/view_limits.h"
#include "tests/map/coastline_outlines.h"

namespace {


enum class Under { Sea, Land, Polar, Outside };

struct Box {
  int x0, x1, y0, y1;
};

bool LatticeInside(std::span<const plat::POINT> poly, plat::POINT p) {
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

// Where the outline's first vertex stands in the whole table.
int FirstIndex(const Outline& o) { return int(o.points - CoastlinePoints) / 2; }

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

  // Every outline's pixel vertices and bounding box, refilled for each size.
  std::vector<plat::POINT> points(CoastlineVertexCount);
  std::vector<Box> boxes(outlines.size());
  int wrong = 0;
  for (const int southernLimit : {ClippedSouthernLimit, FullSouthernLimit}) {
    for (int w = SmallestMapView.cx; w <= LargestMapView.cx; ++w) {
      for (int h = SmallestMapView.cy; h <= LargestMapView.cy; ++h) {
        const MapProjection p = ComputeProjection({0, 0, w, h}, southernLimit);
        for (std::size_t k = 0; k < outlines.size(); ++k) {
          const Outline& o = outlines[k];
          Box& box = boxes[k];
          box = {INT16_MAX, INT16_MIN, INT16_MAX, INT16_MIN};
          for (int i = 0; i < o.count; ++i) {
            const plat::POINT q = ProjectVertex(p, o.points[2 * i], o.points[2 * i + 1]);
            points[FirstIndex(o) + i] = q;
            box = {std::min(box.x0, q.x), std::max(box.x1, q.x), std::min(box.y0, q.y), std::max(box.y1, q.y)};
          }
        }
        for (std::size_t k = 0; k < outlines.size(); ++k) {
          const plat::POINT last = points[FirstIndex(outlines[k]) + outlines[k].count - 1];
          Under under = Under::Sea;
          if (last.x < 0 || last.y < 0 || last.x > w || last.y > h) {
            under = Under::Outside;
          } else {
            for (std::size_t j = k; j-- > 0;) {
              const Box& b = boxes[j];
              if (last.x < b.x0 || last.x > b.x1 || last.y < b.y0 || last.y > b.y1) continue;
              const std::span<const plat::POINT> poly(&points[FirstIndex(outlines[j])], outlines[j].count);
              if (LatticeInside(poly, last)) {
                under = intended[j];
                break;
              }
            }
          }
          const bool water = outlines[k].number >= FirstInlandWater;
          if (water != (under == Under::Land) && ++wrong <= 10)
            ADD_FAILURE() << "outline " << outlines[k].number << " at " << w << "x" << h << " down to " << southernLimit;
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
