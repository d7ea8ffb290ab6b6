// Where a window's picture goes on its SDL window. Normally the SDL window is the logical size
// times the zoom and the picture fills it. When the desktop makes the window larger than the
// window can be (fullscreen, a tiling window manager, or one that ignores the size limits),
// the picture stays undistorted: the largest whole scale that fits, centred, with black
// around. A window smaller than its picture (a size not yet followed) shows the picture's
// top-left part at the zoom. The windows it owns (menus, dialogs) show beside the picture as
// the user sees it, at its scale.
#pragma once

#include <optional>

#include "platform/types.h"

namespace plat::desktop {

struct PicturePlacement {
  int scale = 1;     // real pixels per logical pixel, each way
  POINT origin{};    // the picture's top-left corner on the SDL window, in real pixels
};

// `picture` in logical pixels, `real` the SDL window's size in real pixels; the scale is never
// less than the zoom's `least`.
PicturePlacement PlacePicture(SIZE picture, SIZE real, int least);

// The logical point of the picture under the SDL window's real point (x, y), both relative to
// their top-left corners. Points outside the SDL window (a captured drag) map on beyond the
// picture's edges; points on the SDL window's black border outside the picture are nothing.
std::optional<POINT> PicturePoint(const PicturePlacement& placement, SIZE picture, SIZE real, int x, int y);

// How logical screen pixels show on the real screen near a window: the logical point `logical`
// at the real point `real`, each logical pixel `scale` x `scale` real ones. The zoom's own is
// {{0, 0}, {0, 0}, zoom}.
struct ScreenScale {
  POINT logical{};
  POINT real{};
  int scale = 1;
};

// The scale around a window whose logical rectangle starts at `logical`, whose SDL window's
// top-left corner is at `at` (real pixels) and shows its picture as `placement`.
ScreenScale ScaleAround(POINT logical, POINT at, const PicturePlacement& placement);
// A logical screen rectangle in real pixels (left, top, right, bottom).
RECT RealRect(const ScreenScale& scale, const RECT& logical);
// The logical screen point that a real one lies in.
POINT LogicalPoint(const ScreenScale& scale, POINT real);

}  // namespace plat::desktop
