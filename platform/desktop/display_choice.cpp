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

int ChooseZoom(int requested, std::optional<float> dpi) {
  if (requested >= 1 && requested <= 4) return requested;
  if (!dpi || !std::isfinite(*dpi)) return 1;
  // Capped only to keep an absurd report from overflowing.
  return static_cast<int>(std::clamp(std::floor(*dpi / 96.0f), 1.0f, 16.0f));
}

}  // namespace plat::desktop
