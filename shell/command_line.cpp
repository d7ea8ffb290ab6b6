#include "shell/command_line.h"

#include <iostream>

#include "lumivane_version.h"
#include "shell/moment_options.h"
#include "shell/settings.h"
#include "shell/snapshot_command.h"
#include "shell/sun_command.h"

namespace {

const char* const Usage =
    "usage: lumivane [noclip] [--zoom N]\n"
    "       lumivane sun [--at YYYY-MM-DDTHH:MM:SS] [--lon DEG] [--lat DEG] [--zone HOURS] [--dst 0|1]\n"
    "                    [--json] [--stdin]\n"
    "       lumivane snapshot [--at ...] [--size WxH] [--lon ...] [--lat ...] [--zone ...] [--dst ...]\n"
    "                         [--panel N] [--noclip] [-o FILE.png]\n"
    "       lumivane --help | --version\n"
    "The clock: \"noclip\" shows the map down to 87 degrees south; --zoom N (1 to 4) scales the\n"
    "window. Tab runs the clock accelerated or in real time, Space steps the readout panel, F1\n"
    "opens help, Alt+Space the system menu with every command. A double click on the map hides\n"
    "or shows the title and the status bar; without them, releasing the right button closes.\n";

SunCommandContext StandardContext() { return {std::cin, std::cout, std::cerr, WallClockNow, ReadSavedLocation}; }

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, ClockEntry runClock) {
  std::ios::sync_with_stdio(false);
  const std::string first = args.empty() ? "" : args.front();
  if (first == "--help" || first == "-h") {
    std::cout << Usage;
    return 0;
  }
  if (first == "--version") {
    std::cout << "lumivane " << LumivaneVersion << "\n";
    return 0;
  }
  if (first == "sun") return RunSunCommand({args.begin() + 1, args.end()}, StandardContext());
  if (first == "snapshot")
    return RunSnapshotCommand({args.begin() + 1, args.end()}, {std::cout, std::cerr, WallClockNow, ReadSavedLocation});
  std::string error;
  const auto options = ParseClockOptions(args, error);
  if (!options) {
    std::cerr << "lumivane: " << error << "\n";
    return 2;
  }
  return runClock(*options);
}
