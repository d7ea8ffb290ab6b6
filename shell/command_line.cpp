/*
 * Turns the words after the program name into one action and an exit code. The first word alone
 * selects help, version, the help file's path, sun or snapshot; a first word that is none of these
 * leaves all the words to be parsed as clock options for the runClock passed in. Stream setup and
 * the time zone come before that choice, so each branch runs with both in place.
 */
#include "shell/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string_view>

#include <unistd.h>

#include "dialogs/dialog_help.h"
#include "lumivane_version.h"
#include "platform/window/help_file.h"
#include "shell/moment_options.h"
#include "shell/output_check.h"
#include "shell/settings.h"
#include "shell/snapshot_command.h"
#include "shell/sun_command.h"
#include "shell/system_zone.h"

namespace {

// The zoom range is spelled out in this text, while ParseClockOptions checks against
// Zoom::Largest, so a change to one has to be carried to the other.
const char* const Usage =
    "usage: lumivane [noclip] [--zoom N]\n"
    "       lumivane sun [--at YYYY-MM-DDTHH:MM:SS] [--lon DEG] [--lat DEG] [--zone HOURS] [--dst 0|1]\n"
    "                    [--json] [--stdin]\n"
    "       lumivane snapshot [--at ...] [--size WxH] [--lon ...] [--lat ...] [--zone ...] [--dst ...]\n"
    "                         [--panel N] [--noclip] [--twilight] [--marks]\n"
    "                         [-o FILE.png]\n"
    "       lumivane snapshot --from ... --to ... --step DURATION [...] -o FILE.gif | -o DIR/\n"
    "       lumivane --help | --version | --help-file\n"
    "The clock: \"noclip\" shows the map down to 87 degrees south; --zoom N (1 to 4) scales the\n"
    "window, held to what fits the screen. Tab runs the clock accelerated or in real time, Space\n"
    "steps the readout panel, F1 opens help. F10, Shift+F10, the Menu key or Alt+Space open the\n"
    "system menu with every command (so does a tap of Alt, then Down or Enter). A double click\n"
    "on the map hides or shows the title and the status bar; without them, releasing the right\n"
    "button closes, and the keys that open the system menu bring them back with it.\n";

// As GNU programs do: the version, then the copyright and the licence.
void PrintVersion() {
  std::cout << "lumivane " << LumivaneVersion << " (" << LumivaneReleaseDate << ")\n"
            << "Copyright (C) " << std::string_view(LumivaneReleaseDate).substr(0, 4) << " The Lumivane developers\n"
            << "License MIT: <https://spdx.org/licenses/MIT.html>\n"
            << "This is free software: you are free to change and redistribute it.\n"
            << "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Where the clock finds its help file, for a user or packager wondering why F1 shows nothing.
int PrintHelpFile() {
  const auto path = plat::FindHelpFile(HelpFileName);
  if (!path) {
    std::cerr << "lumivane: no help file lumivane.hlp in the current directory or in the data directory\n";
    return 1;
  }
  // The error code form does not throw on a file system error; the path is then printed as it was
  // found.
  std::error_code ec;
  const auto full = std::filesystem::weakly_canonical(*path, ec);
  std::cout << (ec ? *path : full).string() << "\n";
  return 0;
}

SunCommandContext StandardContext() { return {std::cin, std::cout, std::cerr, UniversalNow, ReadSavedLocation}; }

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, ClockEntry runClock) {
  // Has to come before the first input or output on the standard streams; a later call has no
  // portable effect.
  std::ios::sync_with_stdio(false);
  InstallSystemZone();
  // No words at all gives an empty first, which matches no tool and so starts the clock with
  // default options.
  const std::string first = args.empty() ? "" : args.front();
  // Output that does not arrive is a failure: errno cleared so that the message names its reason.
  errno = 0;
  if (first == "--help" || first == "-h") {
    std::cout << Usage;
    return OutputArrived(std::cout, std::cerr, "") ? 0 : 1;
  }
  if (first == "--version") {
    PrintVersion();
    return OutputArrived(std::cout, std::cerr, "") ? 0 : 1;
  }
  if (first == "--help-file") {
    const int status = PrintHelpFile();
    // A missing help file keeps its status 1 even though nothing was left to print.
    return OutputArrived(std::cout, std::cerr, "") ? status : 1;
  }
  // A match means args is not empty, so begin() + 1 is valid; the tool gets only the words after
  // its own name.
  if (first == "sun") return RunSunCommand({args.begin() + 1, args.end()}, StandardContext());
  if (first == "snapshot")
    return RunSnapshotCommand({args.begin() + 1, args.end()},
                              {std::cout, std::cerr, UniversalNow, ReadSavedLocation, ::isatty(STDOUT_FILENO) == 1,
                               ::isatty(STDERR_FILENO) == 1});
  std::string error;
  const auto options = ParseClockOptions(args, error);
  // Tool words count only in first place: "noclip --help" arrives here and is refused as an
  // unknown option, with 2 rather than the 1 used above for failures.
  if (!options) {
    std::cerr << "lumivane: " << error << "\n";
    return 2;
  }
  return runClock(*options);
}
