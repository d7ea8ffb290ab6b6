// Polygon and rectangle regions.
#include <algorithm>

#include "platform/draw/objects.h"
#include "platform/draw/scan.h"

namespace plat {

using namespace draw;

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  if (!points || count < 3 || fillMode != ALTERNATE) return HRGN();
  auto region = std::make_unique<Region>();
  region->points.assign(points, points + count);
  return Regions().Add(std::move(region));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  return CreatePolygonRgn(corners, 4, ALTERNATE);
}

BOOL PtInRegion(HRGN handle, int x, int y) {
  const Region* region = Regions().Find(handle);
  if (!region) return FALSE;
  BOOL inside = FALSE;
  ScanPolygon(region->points, 0, 0, RECT{x, y, x + 1, y + 1}, [&](int, int, int) { inside = TRUE; });
  return inside;
}

}  // namespace plat
