/*
 * Derives scale and origin from the view size, then maps degrees or table vertices to pixels of
 * the unturned map. RotationShift and TurnedColumn carry such a column over to the turned view.
 */
#include "map/projection.h"

#include <cmath>

#include "state/shell_state.h"

namespace {

constexpr int NorthernLimit = 87;

int ViewWidth(const plat::RECT& view) { return view.right - view.left; }
int ViewHeight(const plat::RECT& view) { return view.bottom - view.top; }
int LatitudeSpan(int southernLimit) { return NorthernLimit - southernLimit; }

}  // namespace

int SouthernLimit() { return Shell.ClipSouth ? ClippedSouthernLimit : FullSouthernLimit; }

bool IsDrawableView(const plat::RECT& view, int southernLimit) {
  const int w = ViewWidth(view);
  const int h = ViewHeight(view);
  // Within the signed 16-bit pixel range, and small enough for the steps to be at least 1.
  return w > 0 && h > 0 && w <= INT16_MAX && h <= 100 * LatitudeSpan(southernLimit);
}

MapProjection ComputeProjection(const plat::RECT& view, int southernLimit) {
  MapProjection p;
  if (!IsDrawableView(view, southernLimit)) return p;
  const int w = ViewWidth(view);
  const int h = ViewHeight(view);
  const int span = LatitudeSpan(southernLimit);
  p.degPerPixelX = 360.0 / w;
  p.degPerPixelY = double(span) / h;
  p.meridianX = int16_t(w / 2);
  // Multiplied before dividing to keep precision: height 230 with span 151 gives 20010 / 151, row
  // 132.
  p.equatorY = int16_t(NorthernLimit * h / span);
  // Width 470 gives step 76, so longitude 18000 lies 236 columns from meridian 235, at 471, just
  // past the edge.
  p.stepX = int16_t(36000 / w);
  p.stepY = int16_t(100 * span / h);
  return p;
}

int16_t TruncToPixel(double value) {
  // The negated comparison also catches NaN, which would fail a plain range test and has no
  // defined integer conversion.
  if (!(value > INT16_MIN)) return std::isnan(value) ? 0 : INT16_MIN;
  if (!(value < INT16_MAX)) return INT16_MAX;
  return int16_t(std::trunc(value));
}

plat::POINT ProjectDegrees(const MapProjection& p, double longitude, double latitude) {
  return {p.meridianX + TruncToPixel(longitude / p.degPerPixelX), p.equatorY - TruncToPixel(latitude / p.degPerPixelY)};
}

plat::POINT ProjectVertex(const MapProjection& p, int16_t longitude, int16_t latitude) {
  return {p.meridianX + longitude / p.stepX, p.equatorY - latitude / p.stepY};
}

int16_t RotationShift(int16_t width, double fraction) {
  return int16_t(width - TruncToPixel(width * fraction));
}

// With width 470 and fraction 0.25 the shift is 353, so column 235 becomes -118 and wraps to 352.
// A shift equal to the width returns x itself.
int TurnedColumn(int x, int16_t rotationShift, int16_t width) {
  const int turned = x - rotationShift;
  return turned < 0 ? turned + width : turned;
}
