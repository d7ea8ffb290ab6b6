// Block copies between device contexts, plain and scaled.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/draw/mix.h"
#include "platform/draw/objects.h"

namespace plat {

using namespace draw;

namespace {

// The target indexes [first, last) along one axis for which both the target pixel and the
// source pixel lie inside their clips.
struct Range {
  std::int64_t first = 0;
  std::int64_t last = 0;
};

Range Overlap(std::int64_t length, std::int64_t to, int toLow, int toHigh, std::int64_t from, int fromLow,
              int fromHigh) {
  return Range{std::max({std::int64_t(0), toLow - to, fromLow - from}),
               std::min({length, toHigh - to, fromHigh - from})};
}

// The source indexes that each target index along one axis takes: when enlarging, the one
// under its centre, (2i + 1) * n / (2 * length); when shrinking, all of
// [i * n / length, (i + 1) * n / length), merged by AND as in the classic default stretch
// mode, so thin dark lines survive. Only target indexes inside the target clip are listed;
// a span is empty where the source is clipped away.
struct Spans {
  std::int64_t firstTarget = 0;
  std::vector<Range> source;
};

Spans SourceSpans(std::int64_t length, std::int64_t n, std::int64_t to, int toLow, int toHigh, std::int64_t from,
                  int fromLow, int fromHigh) {
  Spans spans;
  spans.firstTarget = std::max<std::int64_t>(0, toLow - to);
  const std::int64_t end = std::min<std::int64_t>(length, toHigh - to);
  for (std::int64_t i = spans.firstTarget; i < end; ++i) {
    const std::int64_t first = n <= length ? (2 * i + 1) * n / (2 * length) : i * n / length;
    const std::int64_t last = n <= length ? first + 1 : (i + 1) * n / length;
    spans.source.push_back(
        Range{std::max<std::int64_t>(from + first, fromLow), std::min<std::int64_t>(from + last, fromHigh)});
  }
  return spans;
}

}  // namespace

void CopyPixels(COLORREF* to, const COLORREF* from, int count, COLORREF pen, int mode) {
  if (count > 0) MixCopy(to, from, count, pen, IsMixMode(mode) ? mode : R2_NOP);
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  const Dc* toDc = Dcs().Find(dst);
  const Dc* fromDc = Dcs().Find(src);
  if (rop != SRCCOPY || !toDc || !fromDc) return FALSE;
  const Target to = TargetOf(*toDc);
  const Target from = TargetOf(*fromDc);
  if (width <= 0 || height <= 0 || !to.bitmap || !from.bitmap) return TRUE;
  const std::int64_t toX = x + to.originX, toY = y + to.originY;
  const std::int64_t fromX = srcX + from.originX, fromY = srcY + from.originY;
  const Range cols = Overlap(width, toX, to.clip.left, to.clip.right, fromX, from.clip.left, from.clip.right);
  const Range rows = Overlap(height, toY, to.clip.top, to.clip.bottom, fromY, from.clip.top, from.clip.bottom);
  if (cols.first >= cols.last || rows.first >= rows.last) return TRUE;
  const std::size_t bytes = std::size_t(cols.last - cols.first) * sizeof(COLORREF);
  // Copying downwards within one bitmap goes bottom-up so no source row is overwritten first.
  const bool bottomUp = to.bitmap == from.bitmap && toY > fromY;
  for (std::int64_t n = 0; n < rows.last - rows.first; ++n) {
    const std::int64_t j = bottomUp ? rows.last - 1 - n : rows.first + n;
    std::memmove(to.bitmap->Row(int(toY + j)) + toX + cols.first, from.bitmap->Row(int(fromY + j)) + fromX + cols.first,
                 bytes);
  }
  return TRUE;
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop) {
  if (width == srcWidth && height == srcHeight) return BitBlt(dst, x, y, width, height, src, srcX, srcY, rop);
  const Dc* toDc = Dcs().Find(dst);
  const Dc* fromDc = Dcs().Find(src);
  if (rop != SRCCOPY || !toDc || !fromDc) return FALSE;
  const Target to = TargetOf(*toDc);
  const Target from = TargetOf(*fromDc);
  if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0 || !to.bitmap || !from.bitmap) return TRUE;
  const std::int64_t toX = x + to.originX, toY = y + to.originY;
  const Spans cols = SourceSpans(width, srcWidth, toX, to.clip.left, to.clip.right, srcX + from.originX,
                                 from.clip.left, from.clip.right);
  const Spans rows = SourceSpans(height, srcHeight, toY, to.clip.top, to.clip.bottom, srcY + from.originY,
                                 from.clip.top, from.clip.bottom);
  // Within one bitmap, read from a copy so that written pixels are never read again.
  PixelBuffer snapshot;
  if (to.bitmap == from.bitmap) {
    const std::size_t w = std::size_t(from.bitmap->width);
    snapshot.resize(w * std::size_t(from.bitmap->height));
    for (int y = 0; y < from.bitmap->height; ++y)
      std::memcpy(snapshot.data() + std::size_t(y) * w, from.bitmap->Row(y), w * sizeof(COLORREF));
  }
  const COLORREF* source = snapshot.empty() ? from.bitmap->Row(0) : snapshot.data();
  const std::int64_t stride = snapshot.empty() ? from.bitmap->Stride() : from.bitmap->width;
  for (std::size_t j = 0; j < rows.source.size(); ++j) {
    const Range& r = rows.source[j];
    if (r.first >= r.last) continue;
    COLORREF* row = to.bitmap->Row(int(toY + rows.firstTarget + std::int64_t(j)));
    for (std::size_t i = 0; i < cols.source.size(); ++i) {
      const Range& c = cols.source[i];
      if (c.first >= c.last) continue;
      COLORREF merged = 0xFFFFFF;
      for (std::int64_t sy = r.first; sy < r.last; ++sy)
        for (std::int64_t sx = c.first; sx < c.last; ++sx) merged &= source[sy * stride + sx];
      row[toX + cols.firstTarget + std::int64_t(i)] = merged;
    }
  }
  return TRUE;
}

}  // namespace plat
