// The platform's hit-test codes as SDL's move and resize areas, so that a window manager
// moves and sizes the platform's own frame.
#pragma once

#include <SDL2/SDL_video.h>

#include "platform/types.h"

namespace plat::desktop {

// hit is an HT... code. A caption moves the window only when `movable` (an enabled, restored
// window that the desktop can move: other clicks on it are the platform's, to activate it or
// restore it); the
// edges and corners size it only when it is also `sizable` (a thick frame).
SDL_HitTestResult HitArea(LRESULT hit, bool movable, bool sizable);

}  // namespace plat::desktop
