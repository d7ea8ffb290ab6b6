/*
 * Runs the clock's start-up against the headless system, with LUMIVANE_PROFILE pointing at a
 * temporary file. Profile belongs before Start when start-up is to find its lines. The helpers
 * that act on the clock pump messages afterwards, so the queries see the handled result.
 */
#include "tests/shell/clock_fixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "map/base_map.h"
#include "panel/digit_strip.h"
#include "shell/startup.h"
#include "state/program_records.h"
#include "state/shell_state.h"
#include "status_bar/status_bar.h"
#include "tests/soak/clock_soak.h"

using namespace plat;

void ClockTest::SetUp() {
  headless::Reset();
  headless::SetWallClock(Midsummer);
  ResetProgramRecords();
  // The process id keeps test programs running side by side apart. Tests within one process share
  // the name, hence the removal first.
  profile_ = std::filesystem::temp_directory_path() / ("lumivane-clock-" + std::to_string(::getpid()) + ".ini");
  std::filesystem::remove(profile_);
  setenv("LUMIVANE_PROFILE", profile_.c_str(), 1);
}

void ClockTest::TearDown() {
  // A test may already have closed the main window.
  if (IsWindow(Shell.MainWindow)) DestroyWindow(Shell.MainWindow);
  MSG m;
  while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) {
  }
  for (const char* name : {"Lumivane", "Client", "Status"}) UnregisterClass(name, ProgramInstance());
  FreeDigitStrip();
  FreeMapBitmaps();
  std::filesystem::remove(profile_);
  unsetenv("LUMIVANE_PROFILE");
  headless::Reset();
}

// Each call replaces the whole file. The temporary stream closes it at the end of the statement,
// so the text is on disk on return.
void ClockTest::Profile(const std::string& lines) { std::ofstream(profile_) << "[Lumivane]\n" << lines; }

// Gives an empty string when there is no file.
std::string ClockTest::ProfileText() const {
  std::ifstream in(profile_);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ClockTest::Start(const std::string& commandLine) {
  ProgramStart start;
  start.instance = ProgramInstance();
  start.commandLine = commandLine;
  start.showCommand = SW_SHOWNORMAL;
  // A failed ASSERT leaves only Start, skipping Drain; the calling test continues.
  ASSERT_FALSE(StartClock(start).has_value());
  Drain();
}

void ClockTest::Drain() { PumpMessages(); }

// Steps of 1000 ms let each second's timer messages be handled before the next; one jump of 3000
// ms could merge three ticks into one.
void ClockTest::Seconds(int count) {
  for (int i = 0; i < count; ++i) {
    headless::AdvanceTime(1000);
    Drain();
  }
}

POINT ClockTest::MapViewCentre() const {
  RECT r;
  GetWindowRect(Shell.MapViewWindow, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

SIZE ClockTest::MapViewSize() const {
  RECT r;
  GetClientRect(Shell.MapViewWindow, &r);
  // A client rectangle starts at (0, 0), so right and bottom are the width and height.
  return {r.right, r.bottom};
}

RECT ClockTest::MainRect() const {
  RECT r;
  GetWindowRect(Shell.MainWindow, &r);
  return r;
}

std::string ClockTest::MenuText(HMENU menu, UINT command) const {
  char text[64] = "";
  GetMenuString(menu, command, text, sizeof text, MF_BYCOMMAND);
  return text;
}

bool ClockTest::Checked(HMENU menu, UINT command) const {
  return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void ClockTest::SystemCommand(UINT command) {
  SendMessage(Shell.MainWindow, WM_SYSCOMMAND, command, 0);
  Drain();
}
