// Which display the desktop backend opens, and at what zoom.
#pragma once

#include <optional>
#include <string>

#include "platform/desktop/zoom.h"
#include "platform/types.h"

namespace plat::desktop {

// The environment variables that decide; empty when unset.
struct DisplayEnvironment {
  std::string display;         // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  std::string videoDriver;     // SDL_VIDEODRIVER
};

// The SDL video driver to ask for: those SDL_VIDEODRIVER names, but never wayland; else x11
// when DISPLAY is set; else none: there is no display. Windows are placed at screen
// positions, which Wayland does not allow (XWayland does), and SDL's Wayland driver cannot
// show a popup menu without a parent: a Wayland session runs the clock through XWayland,
// whatever a session-wide SDL_VIDEODRIVER=wayland asks of games.
std::optional<std::string> DriverToRequest(const DisplayEnvironment& environment);

// SDL falls back silently to drivers that show nothing ("offscreen", "dummy"): those are
// accepted only when SDL_VIDEODRIVER (a comma-separated list) names them.
bool AcceptsOpenedDriver(const std::string& opened, const std::string& videoDriver);

// What the desktop says about its density; empty or nothing where it says nothing.
struct DensityHints {
  std::string gdkScale;             // GDK_SCALE
  std::string qtScaleFactor;        // QT_SCALE_FACTOR
  std::string xftDpi;               // the X resource Xft.dpi
  std::optional<float> displayDpi;  // the density the display reports
};

// The zoom, by the desktop's conventions, the first that says something: the one requested;
// the integer part of GDK_SCALE, then of QT_SCALE_FACTOR; one step per 96 dots per inch of
// Xft.dpi, then of the display's density; else 1. Each is held from 1 to the largest; a
// value that is no positive number says nothing.
Zoom ChooseZoom(std::optional<Zoom> requested, const DensityHints& hints);

// The zoom, or the largest below it at which a window of `window` logical pixels fits in a
// work area of `area` real pixels; 1 when none does.
Zoom FittingZoom(Zoom zoom, SIZE window, SIZE area);

}  // namespace plat::desktop
