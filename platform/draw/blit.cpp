// Block copies between device contexts, plain and scaled.
#include <algorithm>
#include <cstring>
#include <vector>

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

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  if (rop != SRCCOPY || !Dcs().Find(dst) || !Dcs().Find(src)) return FALSE;
  const Target to = TargetOf(dst);
  const Target from = TargetOf(src);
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
  if (rop != SRCCOPY || !Dcs().Find(dst) || !Dcs().Find(src)) return FALSE;
  const Target to = TargetOf(dst);
  const Target from = TargetOf(src);
  if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0 || !to.bitmap || !from.bitmap) return TRUE;
  const std::int64_t toX = x + to.originX, toY = y + to.originY;
  const std::int64_t fromX = srcX + from.originX, fromY = srcY + from.originY;
  const Range cols{std::max<std::int64_t>(0, to.clip.left - toX), std::min<std::int64_t>(width, to.clip.right - toX)};
  const Range rows{std::max<std::int64_t>(0, to.clip.top - toY), std::min<std::int64_t>(height, to.clip.bottom - toY)};
  // Target index i samples the source at the centre of its share: (2i + 1) * n / (2 * length).
  auto sample = [](std::int64_t i, std::int64_t n, std::int64_t length) { return (2 * i + 1) * n / (2 * length); };
  std::vector<std::int64_t> sourceCols;
  for (std::int64_t i = cols.first; i < cols.last; ++i) sourceCols.push_back(fromX + sample(i, srcWidth, width));
  // Within one bitmap, read from a copy so that written pixels are never read again.
  std::vector<COLORREF> snapshot;
  if (to.bitmap == from.bitmap) snapshot = from.bitmap->pixels;
  const COLORREF* source = snapshot.empty() ? from.bitmap->pixels.data() : snapshot.data();
  for (std::int64_t j = rows.first; j < rows.last; ++j) {
    const std::int64_t sy = fromY + sample(j, srcHeight, height);
    if (sy < from.clip.top || sy >= from.clip.bottom) continue;
    const COLORREF* sourceRow = source + sy * from.bitmap->width;
    COLORREF* row = to.bitmap->Row(int(toY + j));
    for (std::int64_t i = cols.first; i < cols.last; ++i) {
      const std::int64_t sx = sourceCols[std::size_t(i - cols.first)];
      if (sx >= from.clip.left && sx < from.clip.right) row[toX + i] = sourceRow[sx];
    }
  }
  return TRUE;
}

}  // namespace plat
