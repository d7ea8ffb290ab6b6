/*
 * Drives a started clock through simulated time on the headless backend. StartFreshClock has to
 * come first, because the other functions send their messages to the windows it leaves in Shell.
 * RunSoak then moves time on a second at a time, lets PumpMessages deliver what has come due, and
 * at intervals has Disturb act on the windows as a user would.
 */
#include "tests/soak/clock_soak.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/headless/headless.h"
#include "platform/window/user.h"
#include "shell/startup.h"
#include "shell/system_menu.h"
#include "state/program_records.h"
#include "state/shell_state.h"
#include "state/step_table.h"

using namespace plat;

namespace {

// Opens a dialog from the system menu; the first wait for input closes it again with the key.
void OpenAndClose(UINT command, UINT key) {
  // The flag limits the hook to one key press, however often the wait goes idle.
  bool pressed = false;
  headless::SetIdleHook([&pressed, key] {
    if (!pressed) headless::PressKey(key);
    pressed = true;
  });
  SendMessage(Shell.MainWindow, WM_SYSCOMMAND, command, 0);
  // The hook refers to the local flag, so it must be removed before this function returns.
  headless::SetIdleHook(nullptr);
}

void Disturb(int turn) {
  switch (turn % 12) {
    case 0:
    case 6: {
      RECT r;
      GetWindowRect(Shell.MainWindow, &r);
      const int width = turn % 12 == 0 ? 300 : 480, height = turn % 12 == 0 ? 200 : 280;
      MoveWindow(Shell.MainWindow, r.left, r.top, width, height, TRUE);
      break;
    }
    case 1:
    case 7: {  // a double-click on the map switches the form
      SendMessage(Shell.MapViewWindow, WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 10));
      break;
    }
    case 2:
    case 8:
      SendMessage(Shell.MainWindow, WM_CHAR, ' ', 0);
      break;
    case 3:
    case 9:
      OpenAndClose(CmdLocation, VK_ESCAPE);
      break;
    case 4:
    case 10:
      OpenAndClose(CmdGeneral, VK_ESCAPE);
      break;
    default:
      OpenAndClose(CmdAbout, VK_RETURN);  // its one button
      break;
  }
  PumpMessages();
}

}  // namespace

void PumpMessages() {
  MSG m;
  while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) break;
    // A key taken as an accelerator is not dispatched as well.
    if (TranslateAccelerator(Shell.MainWindow, Shell.Accelerators, &m)) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

void AccelerateByTheWeek() {
  Step.StepIndex = StepCount - 1;
  ClampStepIndex();
  // The command is sent only when acceleration is off; a clock already accelerated keeps its mode.
  if (Shell.AccelerateMode == 0) SendMessage(Shell.MainWindow, WM_SYSCOMMAND, CmdAccelerate, 0);
  PumpMessages();
}

std::string StartFreshClock(const char* name) {
  // The process id keeps runs going on side by side from sharing a profile.
  const std::string profile =
      (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".ini"))
          .string();
  // Set before StartClock so that the start already sees this profile.
  setenv("LUMIVANE_PROFILE", profile.c_str(), 1);
  headless::Reset();
  headless::SetWallClock({2026, 6, 0, 21, 9, 30, 5, 0});  // 10:30:05 on the clock, an hour east
  ResetProgramRecords();
  ProgramStart start;
  start.instance = ProgramInstance();
  start.showCommand = SW_SHOWNORMAL;
  if (StartClock(start)) return "";
  return profile;
}

void RunSoak(int ticks) {
  static int turn = 0;  // the disturbances go on in turn from one call to the next
  for (int tick = 1; tick <= ticks; ++tick) {
    headless::AdvanceTime(1000);
    PumpMessages();
    if (tick % 50 == 0) Disturb(turn++);
  }
}

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  // The second field of statm counts pages: with pages of 4096 bytes, 1000 resident pages give
  // 4000 kilobytes.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
