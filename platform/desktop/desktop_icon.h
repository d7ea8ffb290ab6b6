// The picture the desktop shows for a window (task bar, switcher, _NET_WM_ICON): the PNG of
// kind "desktopicon" with the window icon's id, with its transparency. The platform's own
// drawing of a minimized window keeps the icon itself.
#pragma once

#include <SDL2/SDL_video.h>

namespace plat::desktop {

// Gives the window the desktop picture of icon resource iconId; false when there is none or
// it cannot be read.
bool SetDesktopIcon(SDL_Window* window, int iconId);

}  // namespace plat::desktop
