#include "shell/command_line.h"

#include <iostream>

#include "shell/settings.h"
#include "shell/snapshot_command.h"
#include "shell/sun_command.h"

namespace {

constexpr const char* Version = "1.1";

const char* const Usage =
    "usage: lumivane [noclip]\n"
    "       lumivane sun [--at YYYY-MM-DDTHH:MM:SS] [--lon DEG] [--lat DEG] [--zone HOURS] [--dst 0|1]\n"
    "                    [--json] [--stdin]\n"
    "       lumivane snapshot [--at ...] [--size WxH] [--lon ...] [--lat ...] [--zone ...] [--dst ...]\n"
    "                         [--panel N] [--noclip] [-o FILE.png]\n"
    "       lumivane --help | --version\n";

SunCommandContext StandardContext() { return {std::cin, std::cout, std::cerr, WallClockNow, ReadSavedLocation}; }

}  // namespace

int RunCommandLine(const std::vector<std::string>& args) {
  std::ios::sync_with_stdio(false);
  if (args.empty()) return RunSunCommand({}, StandardContext());
  const std::string& first = args.front();
  if (first == "--help" || first == "-h") {
    std::cout << Usage;
    return 0;
  }
  if (first == "--version") {
    std::cout << "lumivane " << Version << "\n";
    return 0;
  }
  if (first == "sun") return RunSunCommand({args.begin() + 1, args.end()}, StandardContext());
  if (first == "snapshot")
    return RunSnapshotCommand({args.begin() + 1, args.end()}, {std::cout, std::cerr, WallClockNow, ReadSavedLocation});
  std::cerr << "lumivane: unknown command or option '" << first << "' (see lumivane --help)\n";
  return 2;
}
