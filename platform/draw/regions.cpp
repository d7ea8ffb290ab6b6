// Polygon and rectangle regions.
#include <algorithm>

#include "platform/draw/objects.h"
#include "platform/draw/scan.h"

namespace plat {

namespace draw {

// Stores regions as polygons and answers questions about them by scanning those polygons into
// horizontal runs. PolygonRuns remembers its last result and scans again only when the points,
// offset or clip differ. The returned reference is to that shared memory, so the next call with
// other arguments overwrites it.
const std::vector<RegionRun>& PolygonRuns(const std::vector<POINT>& points, std::int64_t offsetX, std::int64_t offsetY,
                                          const RECT& clip) {
  static std::vector<POINT> lastPoints;
  static std::int64_t lastX = 0, lastY = 0;
  static RECT lastClip{};
  static std::vector<RegionRun> runs;
  auto samePoint = [](const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; };
  const bool same = offsetX == lastX && offsetY == lastY && clip == lastClip &&
                    std::equal(points.begin(), points.end(), lastPoints.begin(), lastPoints.end(), samePoint);
  if (!same) {
    lastPoints = points;
    lastX = offsetX;
    lastY = offsetY;
    lastClip = clip;
    runs.clear();
    ScanPolygon(points, offsetX, offsetY, clip, [](int y, int left, int right) { runs.push_back({y, left, right}); });
  }
  return runs;
}

}  // namespace draw

using namespace draw;

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  // Fewer than three points enclose nothing, and ALTERNATE is the one fill mode accepted.
  if (!points || count < 3 || fillMode != ALTERNATE) return HRGN();
  auto region = std::make_unique<Region>();
  region->points.assign(points, points + count);
  return Regions().Add(std::move(region));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  // Corners may come in either order: left 10 and right 4 become 4 and 10.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  return CreatePolygonRgn(corners, 4, ALTERNATE);
}

std::vector<RegionRun> GetRegionRuns(HRGN handle, const RECT& within) {
  const Region* region = Regions().Find(handle);
  if (!region) return {};
  // Returned by value, so the caller's runs outlast the next scan.
  return PolygonRuns(region->points, 0, 0, within);
}

BOOL PtInRegion(HRGN handle, int x, int y) {
  const Region* region = Regions().Find(handle);
  if (!region) return FALSE;
  BOOL inside = FALSE;
  // The clip is the single pixel (x, y), so a run is reported just when the region covers it.
  // Scanning directly leaves the runs remembered by PolygonRuns in place.
  ScanPolygon(region->points, 0, 0, RECT{x, y, x + 1, y + 1}, [&](int, int, int) { inside = TRUE; });
  return inside;
}

}  // namespace plat
