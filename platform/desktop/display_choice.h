// Which display the desktop backend opens, and at what zoom.
#pragma once

#include <optional>
#include <string>

#include "platform/desktop/zoom.h"

namespace plat::desktop {

// The environment variables that decide; empty when unset.
struct DisplayEnvironment {
  std::string display;         // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string videoDriver;     // SDL_VIDEODRIVER
};

// The SDL video driver to ask for: the one SDL_VIDEODRIVER names; else x11 when DISPLAY is
// set, since windows are placed at screen positions, which Wayland does not allow (XWayland
// does); else SDL's own choice ("") when only WAYLAND_DISPLAY is set; else none: there is no
// display.
std::optional<std::string> DriverToRequest(const DisplayEnvironment& environment);

// SDL falls back silently to drivers that show nothing ("offscreen", "dummy"): those are
// accepted only when SDL_VIDEODRIVER (a comma-separated list) names them.
bool AcceptsOpenedDriver(const std::string& opened, const std::string& videoDriver);

// The zoom: the one requested, else one step per 96 dpi of the display's density, rounded
// down, from 1 to the largest (1 when the display reports none).
Zoom ChooseZoom(std::optional<Zoom> requested, std::optional<float> dpi);

}  // namespace plat::desktop
