#include "shell/clock_options.h"

#include <charconv>

namespace {

constexpr int LargestZoom = 4;

}  // namespace

std::optional<ClockOptions> ParseClockOptions(const std::vector<std::string>& args, std::string& error) {
  ClockOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--zoom") {
      const std::string value = i + 1 < args.size() ? args[++i] : "";
      int zoom = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), zoom);
      if (value.empty() || ec != std::errc() || end != value.data() + value.size() || zoom < 1 ||
          zoom > LargestZoom) {
        error = "--zoom '" + value + "': expected a whole zoom from 1 to " + std::to_string(LargestZoom);
        return std::nullopt;
      }
      options.zoom = zoom;
      continue;
    }
    // The snapshot's spelling of "noclip" is one of the words start-up searches too.
    if (word.starts_with("--") && word != "--noclip") {
      error = "unknown option '" + word + "' (see lumivane --help)";
      return std::nullopt;
    }
    if (!options.commandLine.empty()) options.commandLine += ' ';
    options.commandLine += word;
  }
  return options;
}
