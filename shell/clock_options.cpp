#include "shell/clock_options.h"

#include <charconv>

#include "platform/files/quoted.h"

std::optional<ClockOptions> ParseClockOptions(const std::vector<std::string>& args, std::string& error) {
  ClockOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--zoom") {
      const std::string value = i + 1 < args.size() ? args[++i] : "";
      int factor = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), factor);
      options.zoom = plat::desktop::Zoom::Of(factor);
      if (value.empty() || ec != std::errc() || end != value.data() + value.size() || !options.zoom) {
        error = "--zoom " + plat::Quoted(value) + ": expected a whole zoom from 1 to " +
                std::to_string(plat::desktop::Zoom::Largest);
        return std::nullopt;
      }
      continue;
    }
    // Start-up finds "noclip" anywhere in a word, so "-noclip" and "--noclip" keep working;
    // any other word starting with a dash is an option the clock does not know.
    if (word.starts_with("-") && word.find("noclip") == std::string::npos) {
      error = "unknown option " + plat::Quoted(word) + " (see lumivane --help)";
      return std::nullopt;
    }
    if (!options.commandLine.empty()) options.commandLine += ' ';
    options.commandLine += word;
  }
  return options;
}
