#include "shell/clock_command.h"

#include <iostream>

#include "platform/desktop/desktop.h"
#include "platform/window/program.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

int RunClock(const ClockOptions& options) {
  // Nothing is lost when the display goes away under the clock.
  plat::desktop::WhenDisplayLost([] { SaveSettingsAtExit(Shell.MainWindow); });
  // Install says itself why there is no display.
  if (!plat::desktop::Install(options.zoom)) return 1;
  plat::ProgramStart start = plat::StartProgram(0, nullptr, "lumivane");
  start.commandLine = options.commandLine;
  if (!start.lockProblem.empty())
    std::cerr << "lumivane: no single-instance lock (" << start.lockProblem << "), so a second copy may start\n";
  const auto refused = StartClock(start);
  const int code = refused ? *refused : RunMessageLoop();
  plat::desktop::Uninstall();
  return code;
}
