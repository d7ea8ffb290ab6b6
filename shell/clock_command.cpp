#include "shell/clock_command.h"

#include <csignal>
#include <iostream>

#include "platform/desktop_loader/desktop_loader.h"
#include "platform/window/program.h"
#include "shell/main_window.h"
#include "shell/second_copy.h"
#include "shell/startup.h"
#include "state/shell_state.h"

int RunClock(const ClockOptions& options) {
  // A write to a display that has died must fail and end the clock in order, saving first;
  // SIGPIPE would end it at once, on whichever thread wrote.
  std::signal(SIGPIPE, SIG_IGN);
  plat::ProgramStart start = plat::StartProgram(0, nullptr, "lumivane");
  if (start.previousInstance.value > 1 && AnswersOnTerminal())
    return AnswerOnTerminal(static_cast<long>(start.previousInstance.value));
  // It says itself why there is no display or no desktop module. Nothing is lost when the
  // display goes away under the clock: the ending runs then, unless it already ran.
  if (!plat::desktop::LoadAndInstall(options.zoom, LargestFrame, [] { EndingSequence(Shell.MainWindow); })) return 1;
  start.commandLine = options.commandLine;
  if (!start.lockProblem.empty())
    std::cerr << "lumivane: no single-instance lock (" << start.lockProblem << "), so a second copy may start\n";
  const auto refused = StartClock(start);
  const int code = refused ? *refused : RunMessageLoop();
  plat::desktop::UninstallLoaded();
  return code;
}
