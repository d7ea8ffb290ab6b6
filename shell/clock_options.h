// `lumivane [noclip] [--zoom N]`: the words that start the clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/zoom.h"

struct ClockOptions {
  // The words that are not options, joined by blanks: start-up searches it for "noclip".
  std::string commandLine;
  std::optional<plat::desktop::Zoom> zoom;  // none: chosen from the display
};

// Nothing after a bad option or value, with error naming it.
std::optional<ClockOptions> ParseClockOptions(const std::vector<std::string>& args, std::string& error);
