// A profile edited by hand with hostile values: the clock starts, its window lies on the screen
// within its limits, and the Location dialog shows every field cut to fit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "dialogs/spin_pair.h"
#include "shell/main_window.h"
#include "shell/system_menu.h"
#include "state/shell_state.h"
#include "state/step_table.h"
#include "tests/platform/window/script.h"
#include "tests/shell/clock_fixture.h"

using namespace plat;

namespace {

using HostileProfileTest = ClockTest;

TEST_F(HostileProfileTest, TheClockStartsOnTheScreenAndTheLocationDialogShowsEveryField) {
  std::string lines = "Junk=" + std::string(100000, 'x') + "\n";
  // (A NUL byte or bytes that are no UTF-8 make the file no profile: settings_test.cpp.)
  lines += "Utf8=\xc3\xa9\xe2\x80\xae\xef\xbb\xbf\n";
  lines += "Position=-5000 -20 99999 2147483647\n";
  lines += "Location=1e308 -nan inf 1\n";
  lines += "General=3 2147483648 -1\n";
  Profile(lines);
  Start();
  Seconds(2);
  const RECT r = MainRect();
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, LargestFrame.cx);
  EXPECT_EQ(r.bottom, LargestFrame.cy);
  EXPECT_GE(Step.StepIndex, 0);
  EXPECT_LT(Step.StepIndex, StepCount);

  std::string longitude, latitude;
  LRESULT zone = -1;
  plat::testing::Script script({[&] {
    HWND dialog = GetActiveWindow();
    char text[256];
    GetDlgItemText(dialog, 415, text, sizeof text);
    longitude = text;
    GetDlgItemText(dialog, 420, text, sizeof text);
    latitude = text;
    zone = SendDlgItemMessage(dialog, 410, CB_GETCURSEL, 0, 0);
    headless::PressKey(VK_ESCAPE);
  }});
  SystemCommand(CmdLocation);
  EXPECT_EQ(longitude, " 10000000000000");  // 1e308 cut to the field's 15 characters
  EXPECT_EQ(latitude, " -nan");
  EXPECT_EQ(zone, 1);  // infinity, kept as an entry of its own ahead of the zones
}

// A rectangle the window cannot have, and where the window goes instead.
struct Placement {
  const char* name;  // the case's name in the test's output
  const char* position;
  RECT placed;
  bool screenCorner;  // placed at the screen's bottom right instead
};

// Printed by its name: the default print shows the bytes of its pointers, and the test's name
// in CTest would change from build to build.
void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

class HostilePositionTest : public ClockTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(HostilePositionTest, FallsBackOntoTheScreen) {
  Profile(std::string("Position=") + GetParam().position + "\n");
  Start();
  RECT placed = GetParam().placed;
  if (GetParam().screenCorner) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    placed = {width - SmallestFrame.cx, height - SmallestFrame.cy, width, height};
  }
  const RECT r = MainRect();
  EXPECT_EQ(r.left, placed.left);
  EXPECT_EQ(r.top, placed.top);
  EXPECT_EQ(r.right, placed.right);
  EXPECT_EQ(r.bottom, placed.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, HostilePositionTest,
    ::testing::Values(Placement{"LeftBeyondRight", "600 500 100 90", {50, 30, 530, 310}, false},  // the default
                      Placement{"Empty", "50 30 50 310", {50, 30, 530, 310}, false},  // the default
                      Placement{"WholeIntRange", "-2147483648 -2147483648 2147483647 2147483647",
                                {0, 0, LargestFrame.cx, LargestFrame.cy}, false},
                      Placement{"OffScreenAndTooSmall", "5000 6000 5100 6100", {}, true},
                      Placement{"AboveTheScreensTop", "100 -30 400 250", {100, 0, 400, 280}, false}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

}  // namespace
