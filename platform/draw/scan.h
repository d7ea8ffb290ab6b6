// Even-odd scan conversion of a polygon under the pixel rule: pixel (x, y) is inside when
// the point (x, y) is inside, left and top edges in, right and bottom edges out. Exact
// integer arithmetic for any int coordinates. Internal.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/types.h"

namespace plat::draw {

struct ScanEdge {
  std::int64_t firstRow = 0;  // rows [firstRow, endRow) cross this edge
  std::int64_t endRow = 0;
  // The crossing at the current row is ceil(N / dy) = x, with x * dy - N = rest in [0, dy);
  // each row adds dx = step * dy + stepRest to N.
  std::int64_t x = 0;
  std::int64_t rest = 0;
  std::int64_t dy = 0;
  std::int64_t step = 0;
  std::int64_t stepRest = 0;

  void Advance() {
    x += step;
    rest -= stepRest;
    if (rest < 0) {
      ++x;
      rest += dy;
    }
  }
};

// Division rounding toward minus infinity, d > 0.
inline std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
  const std::int64_t q = n / d;
  return n % d < 0 ? q - 1 : q;
}
// The wide form for any int coordinates; 64-bit division whenever the value allows, as it
// is several times faster.
inline std::int64_t FloorDiv(__int128 n, std::int64_t d) {
  if (n >= INT64_MIN && n <= INT64_MAX) return FloorDiv(std::int64_t(n), d);
  const __int128 q = n / d;
  return std::int64_t(n % d < 0 ? q - 1 : q);
}

// The polygon's edges, offset by (dx, dy), that cross rows [top, bottom).
inline std::vector<ScanEdge> BuildEdges(std::span<const POINT> points, std::int64_t offsetX, std::int64_t offsetY,
                                        std::int64_t top, std::int64_t bottom) {
  std::vector<ScanEdge> edges;
  edges.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const POINT& a = points[i];
    const POINT& b = points[(i + 1) % points.size()];
    if (a.y == b.y) continue;
    const POINT& upper = a.y < b.y ? a : b;
    const POINT& lower = a.y < b.y ? b : a;
    ScanEdge e;
    const std::int64_t x0 = upper.x + offsetX;
    const std::int64_t y0 = upper.y + offsetY;
    e.dy = std::int64_t(lower.y) - upper.y;
    const std::int64_t dx = std::int64_t(lower.x) - upper.x;
    e.firstRow = std::max(y0, top);
    e.endRow = std::min(y0 + e.dy, bottom);
    if (e.firstRow >= e.endRow) continue;
    const __int128 n = __int128(x0) * e.dy + __int128(e.firstRow - y0) * dx;
    e.x = -FloorDiv(-n, e.dy);
    e.rest = std::int64_t(__int128(e.x) * e.dy - n);
    e.step = FloorDiv(dx, e.dy);
    e.stepRest = dx - e.step * e.dy;
    edges.push_back(e);
  }
  std::sort(edges.begin(), edges.end(), [](const ScanEdge& l, const ScanEdge& r) { return l.firstRow < r.firstRow; });
  return edges;
}

// Calls span(y, left, right) for every run [left, right) of inside pixels within `clip`,
// the polygon being offset by (offsetX, offsetY).
template <class SpanFn>
void ScanPolygon(std::span<const POINT> points, std::int64_t offsetX, std::int64_t offsetY, const RECT& clip,
                 SpanFn&& span) {
  if (clip.left >= clip.right || clip.top >= clip.bottom) return;
  std::vector<ScanEdge> edges = BuildEdges(points, offsetX, offsetY, clip.top, clip.bottom);
  std::vector<ScanEdge> active;
  std::vector<std::int64_t> crossings;
  std::size_t next = 0;
  std::int64_t y = edges.empty() ? clip.bottom : edges.front().firstRow;
  while (y < clip.bottom && (next < edges.size() || !active.empty())) {
    if (active.empty() && edges[next].firstRow > y) y = edges[next].firstRow;
    while (next < edges.size() && edges[next].firstRow == y) active.push_back(edges[next++]);
    crossings.clear();
    for (const ScanEdge& e : active) crossings.push_back(e.x);
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const std::int64_t left = std::max<std::int64_t>(crossings[i], clip.left);
      const std::int64_t right = std::min<std::int64_t>(crossings[i + 1], clip.right);
      if (left < right) span(int(y), int(left), int(right));
    }
    ++y;
    std::erase_if(active, [y](const ScanEdge& e) { return e.endRow <= y; });
    for (ScanEdge& e : active) e.Advance();
  }
}

// The polygon's runs, offset by (offsetX, offsetY), inside `clip`, as ScanPolygon finds them.
// The last polygon's are kept: a frame's night is the same polygon at the same place frame
// after frame, and scanning it again cost a quarter of a frame.
const std::vector<RegionRun>& PolygonRuns(const std::vector<POINT>& points, std::int64_t offsetX, std::int64_t offsetY,
                                          const RECT& clip);

}  // namespace plat::draw
