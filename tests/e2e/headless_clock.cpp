// The clock on the headless backend at the machine's wall-clock moment: what the real program
// must show at the same moment.
// usage: headless_clock OUTPUT.png [COMMAND-LINE-WORDS...]
//            writes the main window's picture right after start-up
//        headless_clock --replay STEPS --until CHECK -o OUTPUT.png
//            feeds the input of the steps file (input_steps.h) up to the line "check CHECK"
//            and writes the 1024 x 768 screen (black between windows). The wall clock stays
//            at the starting moment, as under faketime.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/headless/headless.h"
#include "platform/window/backend.h"
#include "platform/window/user.h"
#include "shell/startup.h"
#include "state/shell_state.h"
#include "tests/e2e/input_steps.h"

using namespace plat;

namespace {

int Usage() {
  std::fputs("usage: headless_clock OUTPUT.png [WORDS...]\n"
             "       headless_clock --replay STEPS --until CHECK -o OUTPUT.png\n",
             stderr);
  return 2;
}

std::optional<int> Start(const std::string& commandLine) {
  ProgramStart start;
  start.instance = ProgramInstance();
  start.commandLine = commandLine;
  start.showCommand = SW_SHOWNORMAL;
  return StartClock(start);
}

int Replay(const char* stepsFile, const char* until, const char* output) {
  auto steps = e2e::ReadSteps(stepsFile, until);
  if (!steps) {
    std::fprintf(stderr, "headless_clock: no check '%s' in %s\n", until, stepsFile);
    return 2;
  }
  headless::SetDesktopColor(RGB(0, 0, 0));
  const SYSTEMTIME moment = SystemWallClock();
  e2e::Replay(*steps, output, [moment] { headless::SetWallClock(moment); });
  if (const auto code = Start("")) return *code;
  return RunMessageLoop();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  headless::Reset();
  headless::SetWallClock(SystemWallClock());
  if (std::strcmp(argv[1], "--replay") == 0) {
    if (argc != 7 || std::strcmp(argv[3], "--until") != 0 || std::strcmp(argv[5], "-o") != 0) return Usage();
    return Replay(argv[2], argv[4], argv[6]);
  }
  std::string commandLine;
  for (int i = 2; i < argc; ++i) commandLine += std::string(i > 2 ? " " : "") + argv[i];
  if (const auto code = Start(commandLine)) return *code;
  MSG m;
  while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&m);
  return headless::WriteWindowPng(Shell.MainWindow, argv[1]) ? 0 : 1;
}
