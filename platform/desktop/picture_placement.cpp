#include "platform/desktop/picture_placement.h"

#include <algorithm>

namespace plat::desktop {
namespace {

// Rounds towards minus infinity, as the zoom does: each logical pixel spans the same real ones
// on both sides of the picture's edge.
int FloorDivide(int value, int divisor) {
  int quotient = value / divisor;
  return quotient * divisor > value ? quotient - 1 : quotient;
}

}  // namespace

PicturePlacement PlacePicture(SIZE picture, SIZE real, int least) {
  if (picture.cx <= 0 || picture.cy <= 0) return {least, {}};
  int scale = std::max(least, std::min(real.cx / picture.cx, real.cy / picture.cy));
  return {scale, {std::max(0, (real.cx - picture.cx * scale) / 2), std::max(0, (real.cy - picture.cy * scale) / 2)}};
}

std::optional<POINT> PicturePoint(const PicturePlacement& placement, SIZE picture, SIZE real, int x, int y) {
  bool onWindow = x >= 0 && y >= 0 && x < real.cx && y < real.cy;
  POINT at{FloorDivide(x - placement.origin.x, placement.scale), FloorDivide(y - placement.origin.y, placement.scale)};
  bool onPicture = at.x >= 0 && at.y >= 0 && at.x < picture.cx && at.y < picture.cy;
  if (onWindow && !onPicture) return std::nullopt;
  return at;
}

}  // namespace plat::desktop
