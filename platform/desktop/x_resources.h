// The X resources the desktop sets for its programs.
#pragma once

#include <string>

namespace plat::desktop {

// The resource Xft.dpi as the desktop set it (RESOURCE_MANAGER on the root window of the
// display DISPLAY names), or "" when it set none or there is no X display.
std::string XftDpiResource();

}  // namespace plat::desktop
