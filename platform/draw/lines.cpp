// Lines from the current position, leaving out the end point.
#include <algorithm>
#include <cstdlib>

#include "platform/draw/mix.h"
#include "platform/draw/objects.h"

namespace plat {

using namespace draw;

namespace {

// Pixel i (0 <= i < n) of a line along its major axis: the minor offset is i * minor / major
// rounded to nearest, halves away from the start.
std::int64_t MinorOffset(std::int64_t i, std::int64_t minor, std::int64_t major) {
  if (minor == 0) return 0;
  return std::int64_t((__int128(2) * i * minor + major) / (__int128(2) * major));
}

void DrawLine(const Target& target, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
              COLORREF colour, int rop2) {
  const std::int64_t dx = std::abs(x1 - x0);
  const std::int64_t dy = std::abs(y1 - y0);
  const std::int64_t sx = x1 < x0 ? -1 : 1;
  const std::int64_t sy = y1 < y0 ? -1 : 1;
  const bool xMajor = dx >= dy;
  const std::int64_t major = xMajor ? dx : dy;
  const std::int64_t minor = xMajor ? dy : dx;
  if (major == 0) return;
  // Only the steps whose major coordinate lies inside the clip can touch a pixel.
  const std::int64_t start = xMajor ? x0 : y0;
  const std::int64_t step = xMajor ? sx : sy;
  const std::int64_t low = xMajor ? target.clip.left : target.clip.top;
  const std::int64_t high = (xMajor ? target.clip.right : target.clip.bottom) - 1;
  std::int64_t first = step > 0 ? low - start : start - high;
  std::int64_t last = step > 0 ? high - start : start - low;
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, major - 1);
  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t m = MinorOffset(i, minor, major);
    const std::int64_t x = xMajor ? x0 + sx * i : x0 + sx * m;
    const std::int64_t y = xMajor ? y0 + sy * m : y0 + sy * i;
    if (!Contains(target.clip, x, y)) continue;
    COLORREF& pixel = target.bitmap->Row(int(y))[x];
    pixel = Mix(rop2, colour, pixel);
  }
}

}  // namespace

BOOL MoveToEx(HDC handle, int x, int y, POINT* previous) {
  Dc* dc = Dcs().Find(handle);
  if (!dc) return FALSE;
  if (previous) *previous = dc->position;
  dc->position = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC handle, int x, int y) {
  Dc* dc = Dcs().Find(handle);
  if (!dc) return FALSE;
  const Target target = TargetOf(*dc);
  const Pen* pen = Pens().Find(dc->pen);
  if (target.bitmap && pen && !pen->null) {
    DrawLine(target, dc->position.x + target.originX, dc->position.y + target.originY, x + target.originX,
             y + target.originY, pen->colour, dc->rop2);
  }
  dc->position = POINT{x, y};
  return TRUE;
}

}  // namespace plat
