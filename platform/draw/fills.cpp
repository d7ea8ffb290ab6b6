// Filling rectangles and regions with a brush.
#include <algorithm>

#include "platform/draw/mix.h"
#include "platform/draw/objects.h"
#include "platform/draw/scan.h"

namespace plat {

using namespace draw;

namespace {

// FALSE is returned only when the region or brush handle finds nothing. A null brush, or a context
// without a bitmap, leaves nothing to paint and counts as success.
BOOL FillRegion(const Dc& dc, HRGN handle, HBRUSH brushHandle) {
  const Region* region = Regions().Find(handle);
  const Brush* brush = Brushes().Find(brushHandle);
  if (!region || !brush) return FALSE;
  const Target target = TargetOf(dc);
  if (!target.bitmap || brush->null) return TRUE;
  // The runs index the bitmap directly, with no check in the loop, so they must arrive already
  // moved by the origin and cut to the clip.
  for (const RegionRun& s : PolygonRuns(region->points, target.originX, target.originY, target.clip))
    MixSpan(target.bitmap->Row(s.y) + s.left, s.right - s.left, brush->colour, dc.rop2);
  return TRUE;
}

}  // namespace

namespace draw {

// Gives bitmap coordinates. With originX 5 and a clip of 0 to 20, logical 10 to 30 becomes 15 to
// 20.
RECT ClipToTarget(const Target& target, const RECT& logical) {
  // The cast to int comes after the clamp, so it cannot lose bits. The clip must not be inverted,
  // because std::clamp needs low <= high.
  auto clamp = [](std::int64_t v, int low, int high) { return int(std::clamp<std::int64_t>(v, low, high)); };
  const RECT& c = target.clip;
  RECT r{clamp(logical.left + target.originX, c.left, c.right), clamp(logical.top + target.originY, c.top, c.bottom),
         clamp(logical.right + target.originX, c.left, c.right), clamp(logical.bottom + target.originY, c.top, c.bottom)};
  // An inverted rectangle becomes empty here, so callers never see a negative width or height.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

void CopyFill(const Target& target, const RECT& logical, COLORREF colour) {
  if (!target.bitmap) return;
  const RECT r = ClipToTarget(target, logical);
  for (int y = r.top; y < r.bottom; ++y) MixSpan(target.bitmap->Row(y) + r.left, r.right - r.left, colour, R2_COPYPEN);
}

}  // namespace draw

int FillRect(HDC dc, const RECT* rect, HBRUSH brushHandle) {
  const Brush* brush = Brushes().Find(brushHandle);
  if (!rect || !brush) return 0;
  // A null brush skips the fill but still reports success.
  if (!brush->null) CopyFill(TargetOf(dc), *rect, brush->colour);
  return 1;
}

BOOL PaintRgn(HDC dc, HRGN region) {
  const Dc* context = Dcs().Find(dc);
  return context ? FillRegion(*context, region, context->brush) : FALSE;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  const Dc* context = Dcs().Find(dc);
  return context ? FillRegion(*context, region, brush) : FALSE;
}

}  // namespace plat
