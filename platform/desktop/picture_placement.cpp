/*
 * Maps between logical and real pixels with one whole scale and an offset. PlacePicture chooses
 * both for a window, PicturePoint undoes them for a point on it, and ScaleAround carries them over
 * to screen coordinates for RealRect and LogicalPoint.
 */
#include "platform/desktop/picture_placement.h"

#include <algorithm>

namespace plat::desktop {
namespace {

// Rounds towards minus infinity, as the zoom does: each logical pixel spans the same real ones
// on both sides of the picture's edge.
int FloorDivide(int value, int divisor) {
  // Division truncates towards zero: -1 / 2 gives 0, which the next line lowers to -1. The divisor
  // must be positive.
  int quotient = value / divisor;
  return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

PicturePlacement PlacePicture(SIZE picture, SIZE real, int least) {
  // An empty picture would divide by zero below.
  if (picture.cx <= 0 || picture.cy <= 0) return {least, {}};
  int scale = std::max(least, std::min(real.cx / picture.cx, real.cy / picture.cy));
  // A 200 x 100 picture on 1000 x 700 gets scale 5 and origin (0, 100); a picture larger than the
  // window starts at 0.
  return {scale, {std::max(0, (real.cx - picture.cx * scale) / 2), std::max(0, (real.cy - picture.cy * scale) / 2)}};
}

std::optional<POINT> PicturePoint(const PicturePlacement& placement, SIZE picture, SIZE real, int x, int y) {
  bool onWindow = x >= 0 && y >= 0 && x < real.cx && y < real.cy;
  POINT at{FloorDivide(x - placement.origin.x, placement.scale), FloorDivide(y - placement.origin.y, placement.scale)};
  bool onPicture = at.x >= 0 && at.y >= 0 && at.x < picture.cx && at.y < picture.cy;
  if (onWindow && !onPicture) return std::nullopt;
  return at;
}

ScreenScale ScaleAround(POINT logical, POINT at, const PicturePlacement& placement) {
  return {logical, {at.x + placement.origin.x, at.y + placement.origin.y}, placement.scale};
}

RECT RealRect(const ScreenScale& scale, const RECT& logical) {
  auto x = [&](int v) { return scale.real.x + (v - scale.logical.x) * scale.scale; };
  auto y = [&](int v) { return scale.real.y + (v - scale.logical.y) * scale.scale; };
  return {x(logical.left), y(logical.top), x(logical.right), y(logical.bottom)};
}

POINT LogicalPoint(const ScreenScale& scale, POINT real) {
  return {scale.logical.x + FloorDivide(real.x - scale.real.x, scale.scale),
          scale.logical.y + FloorDivide(real.y - scale.real.y, scale.scale)};
}

}  // namespace plat::desktop
