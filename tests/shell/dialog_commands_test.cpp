// The system menu's dialog commands: Location stores the place, sets LocationChanged and redraws
// the map, General with "&Go" starts the accelerated clock, About closes with Escape.
#include <gtest/gtest.h>

#include "ephemeris/solar_tick.h"
#include "platform/headless/headless.h"
#include "shell/system_menu.h"
#include "state/private_messages.h"
#include "state/program_records.h"
#include "state/shell_state.h"
#include "tests/platform/window/script.h"

using namespace plat;

namespace {

// Sends the dialog commands to HandleSystemCommand while scripted key presses work the dialogs,
// then checks the records and the map view for what was left behind. The fixture makes just a bare
// main window and a map child of one class, without running the clock's start-up. The map child is
// handed over through Shell, so SetUp resets the records first and fills Shell afterwards.
int MapViewRedraws = 0;

// Serves the main window and its map child alike, so the counter rises for the message arriving at
// either of them.
LRESULT MapViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == RedrawMapViewMessage) ++MapViewRedraws;
  return DefWindowProc(window, message, wParam, lParam);
}

class DialogCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ResetProgramRecords();
    Shell.Instance = ProgramInstance();
    Shell.ShowTitle = 0;  // no system menu to refresh
    MapViewRedraws = 0;
    WNDCLASS wc;
    wc.lpfnWndProc = MapViewProc;
    wc.hInstance = ProgramInstance();
    wc.lpszClassName = "DialogCommandsWindow";
    RegisterClass(&wc);
    Shell.MainWindow = CreateWindow(wc.lpszClassName, "Main", WS_OVERLAPPED | WS_CAPTION, 50, 30, 480, 280, HWND(),
                                    HMENU(), ProgramInstance(), nullptr);
    Shell.MapViewWindow = CreateWindow(wc.lpszClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 472, 232, Shell.MainWindow,
                                       ChildId(1), ProgramInstance(), nullptr);
    ShowWindow(Shell.MainWindow, SW_SHOW);
  }
  void TearDown() override {
    DestroyWindow(Shell.MainWindow);
    // The child went with its parent, so no window of the class is left when it is unregistered.
    UnregisterClass("DialogCommandsWindow", ProgramInstance());
    headless::Reset();
  }
  // Runs a system command whose dialog the steps drive to its end.
  void Command(WPARAM command, std::vector<std::function<void()>> steps) {
    // The steps must be in place before the call, which returns only once the dialog has ended.
    plat::testing::Script script(std::move(steps));
    EXPECT_TRUE(HandleSystemCommand(Shell.MainWindow, command));
    EXPECT_TRUE(script.Finished());
  }
  static void Press(UINT key) { headless::PressKey(key); }
};

// The whole map view waits to be redrawn.
bool MapViewInvalidated() {
  RECT update{}, client{};
  GetClientRect(Shell.MapViewWindow, &client);
  return GetUpdateRect(Shell.MapViewWindow, &update, FALSE) && update.left == client.left &&
         update.top == client.top && update.right == client.right && update.bottom == client.bottom;
}

TEST_F(DialogCommandsTest, LocationOkStoresTheNewPlaceAndRedrawsTheMapWhileCancelKeepsIt) {
  // Alt+S turns daylight saving on in the dialog.
  Command(CmdLocation, {[] { headless::PressKeys({VK_MENU, 'S'}); }, [] { Press(VK_RETURN); }});
  EXPECT_EQ(ObserverPlace().daylightSaving, 1);
  EXPECT_EQ(SolarTick.LocationChanged, 1);
  EXPECT_TRUE(MapViewInvalidated());
  ValidateRect(Shell.MapViewWindow, nullptr);
  // Here Alt+S would take the stored 1 back to 0; Escape drops that change, and LocationChanged
  // falls from 1 to 0.
  Command(CmdLocation, {[] { headless::PressKeys({VK_MENU, 'S'}); }, [] { Press(VK_ESCAPE); }});
  EXPECT_EQ(ObserverPlace().daylightSaving, 1);
  EXPECT_EQ(SolarTick.LocationChanged, 0);
}

TEST_F(DialogCommandsTest, GeneralWithGoStartsTheAcceleratedClockAndRedrawsTheMap) {
  Command(CmdGeneral, {[] { Press(VK_ESCAPE); }});
  EXPECT_EQ(Shell.AccelerateMode, 0);
  EXPECT_EQ(MapViewRedraws, 0);
  // Go takes effect at once and leaves the dialog open; the Escape after it closes the dialog
  // without undoing the mode.
  Command(CmdGeneral, {[] { headless::PressKeys({VK_MENU, 'G'}); }, [] { Press(VK_ESCAPE); }});
  EXPECT_EQ(Shell.AccelerateMode, 1);
  EXPECT_EQ(MapViewRedraws, 1);
}

TEST_F(DialogCommandsTest, AboutClosesWithEscape) {
  Command(CmdAbout, {[] { Press(VK_ESCAPE); }});
  EXPECT_EQ(GetActiveWindow(), Shell.MainWindow);
}

}  // namespace
