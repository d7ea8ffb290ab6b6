// `lumivane [noclip] [--zoom N]`: the words that start the clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ClockOptions {
  // The words that are not options, joined by blanks: start-up searches it for "noclip".
  std::string commandLine;
  int zoom = 0;  // 0: from the display's density; 1 to 4: forced
};

// Nothing after a bad option or value, with error naming it.
std::optional<ClockOptions> ParseClockOptions(const std::vector<std::string>& args, std::string& error);
