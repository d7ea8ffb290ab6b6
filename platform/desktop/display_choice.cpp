/*
 * Turns environment strings and density hints into a driver request, a verdict on the driver SDL
 * opened, and a zoom. The zoom is picked from the hints first and can then be lowered until a
 * window fits its area. Nothing here keeps state or asks the system: results depend on the
 * arguments alone.
 */
#include "platform/desktop/display_choice.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <sstream>

namespace plat::desktop {

std::optional<std::string> DriverToRequest(const DisplayEnvironment& environment) {
  std::string named;
  std::istringstream names(environment.videoDriver);
  // Empty entries go too, and the order stays: "wayland,,x11" gives "x11", while "wayland" alone
  // leaves nothing and falls through to DISPLAY.
  for (std::string name; std::getline(names, name, ',');)
    if (!name.empty() && strcasecmp(name.c_str(), "wayland") != 0) named += (named.empty() ? "" : ",") + name;
  if (!named.empty()) return named;
  if (!environment.display.empty()) return "x11";
  return std::nullopt;
}

bool AcceptsOpenedDriver(const std::string& opened, const std::string& videoDriver) {
  if (opened != "offscreen" && opened != "dummy") return !opened.empty();
  std::istringstream names(videoDriver);
  for (std::string name; std::getline(names, name, ',');)
    if (name == opened) return true;
  return false;
}

namespace {

constexpr float DotsPerInchPerStep = 96;

// A positive number written whole, blanks around it allowed.
std::optional<float> PositiveNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
  while (end != begin && std::isspace(static_cast<unsigned char>(end[-1]))) --end;
  float value = 0;
  const auto [stop, ec] = std::from_chars(begin, end, value);
  // The number must reach the end of the trimmed text, so "2x" is refused; from_chars also reads
  // "inf", hence the finite check.
  if (begin == end || ec != std::errc() || stop != end || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

// Clamped as a float first: an absurd value must not overflow the int.
Zoom ZoomOfFactor(float factor) {
  return Zoom::Nearest(static_cast<int>(std::clamp(std::floor(factor), 1.0f, float(Zoom::Largest))));
}

}  // namespace

Zoom ChooseZoom(std::optional<Zoom> requested, const DensityHints& hints) {
  if (requested) return *requested;
  for (const std::string* scale : {&hints.gdkScale, &hints.qtScaleFactor})
    if (auto factor = PositiveNumber(*scale)) return ZoomOfFactor(*factor);
  // 144 dots per inch is 1.5 steps and gives 1; 192 gives 2.
  if (auto dpi = PositiveNumber(hints.xftDpi)) return ZoomOfFactor(*dpi / DotsPerInchPerStep);
  if (hints.displayDpi && std::isfinite(*hints.displayDpi) && *hints.displayDpi > 0)
    return ZoomOfFactor(*hints.displayDpi / DotsPerInchPerStep);
  return Zoom();
}

Zoom FittingZoom(Zoom zoom, SIZE window, SIZE area) {
  // Zoom 3 with a 400 x 300 window in a 1000 x 700 area: 1200 is too wide, so 2 is taken, at 800 x
  // 600.
  int factor = zoom.Factor();
  while (factor > 1 && (window.cx * factor > area.cx || window.cy * factor > area.cy)) --factor;
  return Zoom::Nearest(factor);
}

}  // namespace plat::desktop
