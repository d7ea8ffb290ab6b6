// The clock's start-up on the headless backend at the machine's wall-clock moment, written as
// the main window's picture: what the real window must show at the same moment.
// usage: headless_clock OUTPUT.png [COMMAND-LINE-WORDS...]
#include <cstdio>
#include <string>

#include "platform/headless/headless.h"
#include "platform/window/backend.h"
#include "platform/window/user.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

using namespace plat;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: headless_clock OUTPUT.png [WORDS...]\n", stderr);
    return 2;
  }
  headless::Reset();
  headless::SetWallClock(SystemWallClock());
  ProgramStart start;
  start.instance = ProgramInstance();
  for (int i = 2; i < argc; ++i) start.commandLine += std::string(i > 2 ? " " : "") + argv[i];
  start.showCommand = SW_SHOWNORMAL;
  if (const auto code = StartClock(start)) return *code;
  MSG m;
  while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&m);
  return headless::WriteWindowPng(Shell.MainWindow, argv[1]) ? 0 : 1;
}
