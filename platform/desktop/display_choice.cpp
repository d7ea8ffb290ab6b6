#include "platform/desktop/display_choice.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace plat::desktop {

std::optional<std::string> DriverToRequest(const DisplayEnvironment& environment) {
  if (!environment.videoDriver.empty()) return environment.videoDriver;
  if (!environment.display.empty()) return "x11";
  if (!environment.waylandDisplay.empty()) return "";
  return std::nullopt;
}

bool AcceptsOpenedDriver(const std::string& opened, const std::string& videoDriver) {
  if (opened != "offscreen" && opened != "dummy") return !opened.empty();
  std::istringstream names(videoDriver);
  for (std::string name; std::getline(names, name, ',');)
    if (name == opened) return true;
  return false;
}

Zoom ChooseZoom(std::optional<Zoom> requested, std::optional<float> dpi) {
  if (requested) return *requested;
  if (!dpi || !std::isfinite(*dpi)) return Zoom();
  // Clamped as a float first: an absurd report must not overflow the int.
  return Zoom::Nearest(static_cast<int>(std::clamp(std::floor(*dpi / 96.0f), 1.0f, float(Zoom::Largest))));
}

}  // namespace plat::desktop
