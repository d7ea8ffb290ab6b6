// Rectangle arithmetic of the window layer: hit tests, clipping and update boxes. Private
// to platform/window.
#pragma once

#include <algorithm>

#include "platform/types.h"

namespace plat::detail {

// Left and top edges in, right and bottom edges out, as every rectangle here.
inline bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

inline bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

inline RECT Offset(RECT r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

inline RECT Intersect(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

inline RECT Union(const RECT& a, const RECT& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The rectangle moved, not cut, to lie inside `area`; one larger than the area keeps its
// top-left corner (where a caption is) inside.
inline RECT MovedInside(const RECT& r, const RECT& area) {
  int width = r.right - r.left, height = r.bottom - r.top;
  int left = std::max(std::min(r.left, area.right - width), area.left);
  int top = std::max(std::min(r.top, area.bottom - height), area.top);
  return {left, top, left + width, top + height};
}

}  // namespace plat::detail
