// Rectangle arithmetic of the window layer: hit tests, clipping and update boxes. Private
// to platform/window.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/types.h"

namespace plat::detail {

// Left and top edges in, right and bottom edges out, as every rectangle here.
inline bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

inline bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

inline bool Within(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

inline RECT Offset(RECT r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

inline RECT Intersect(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

inline RECT Union(const RECT& a, const RECT& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Takes `hole` out of the rectangles `parts`, each cut into at most four that remain.
inline void Subtract(std::vector<RECT>& parts, const RECT& hole) {
  std::vector<RECT> remaining;
  for (const RECT& r : parts) {
    const RECT h = Intersect(r, hole);
    if (IsEmpty(h)) {
      remaining.push_back(r);
      continue;
    }
    if (r.top < h.top) remaining.push_back({r.left, r.top, r.right, h.top});
    if (h.bottom < r.bottom) remaining.push_back({r.left, h.bottom, r.right, r.bottom});
    if (r.left < h.left) remaining.push_back({r.left, h.top, h.left, h.bottom});
    if (h.right < r.right) remaining.push_back({h.right, h.top, r.right, h.bottom});
  }
  parts = std::move(remaining);
}

// The rectangle moved, not cut, to lie inside `area`; one larger than the area keeps its
// top-left corner (where a caption is) inside.
inline RECT MovedInside(const RECT& r, const RECT& area) {
  int width = r.right - r.left, height = r.bottom - r.top;
  int left = std::max(std::min(r.left, area.right - width), area.left);
  int top = std::max(std::min(r.top, area.bottom - height), area.top);
  return {left, top, left + width, top + height};
}

// The rectangle made no larger than `area`, then moved inside it.
inline RECT FittedInside(const RECT& r, const RECT& area) {
  const int width = std::min(r.right - r.left, area.right - area.left);
  const int height = std::min(r.bottom - r.top, area.bottom - area.top);
  return MovedInside({r.left, r.top, r.left + width, r.top + height}, area);
}

}  // namespace plat::detail
