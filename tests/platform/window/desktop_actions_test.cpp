// What a desktop backend hands the window layer besides input: focus given or taken by the
// desktop, maximising by the desktop, and the end of the session.
#include "platform/window/backend.h"
#include "tests/platform/window/script.h"
#include "tests/platform/window/window_fixture.h"

namespace plat::testing {
namespace {

// Makes the calls a desktop backend would make and checks them from the program's side: which
// window is active, where it lies, whether it still exists and which messages it got. The messages
// are read from the shared Log(), which outlives the windows, so even a destroyed window's handle
// still finds its entries. The fixture shows one main window and then empties the log, leaving
// each test with only what its own calls caused.
constexpr DWORD Titled = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;

// Keeps the whole wParam. Its high word is non-zero for a minimised window, so comparing with the
// bare WA_ values covers that as well.
std::vector<WPARAM> Activations(HWND window) {
  std::vector<WPARAM> out;
  for (const Received& r : Log())
    if (r.message == WM_ACTIVATE && r.window == window) out.push_back(r.wParam);
  return out;
}

// Records the query like any other message but answers FALSE whatever RecordingProc returns.
// Everything else gets the usual treatment.
LRESULT RefusingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_QUERYENDSESSION) {
    RecordingProc(window, message, wParam, lParam);
    return FALSE;
  }
  return RecordingProc(window, message, wParam, lParam);
}

class DesktopActionsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    main_ = MakeWindow("Main", Titled, {50, 30, 530, 310});
    ShowWindow(main_, SW_SHOW);
    Drain();
    // Comes last, or the messages of creating and showing the window would count as the test's
    // own.
    Log().clear();
  }
  HWND main_;
};

TEST_F(DesktopActionsTest, FocusLeavingAndComingBackDeactivatesAndActivates) {
  DeactivateFromDesktop();
  EXPECT_EQ(GetActiveWindow(), HWND());
  DeactivateFromDesktop();  // nothing left to deactivate
  ActivateFromDesktop(main_);
  Drain();
  EXPECT_EQ(GetActiveWindow(), main_);
  // Exactly two entries: the second deactivation sent no message.
  EXPECT_EQ(Activations(main_), (std::vector<WPARAM>{WA_INACTIVE, WA_ACTIVE}));
}

TEST_F(DesktopActionsTest, FocusLeavingClosesAnOpenMenu) {
  int windowsBefore = GetUserObjectCounts().windows;
  // Alt+Space opens the system menu. A menu runs a message loop of its own, so the loss of focus
  // is a script step, to arrive while the menu is still open.
  Script script({[] { headless::PressKeys({VK_MENU, VK_SPACE}); }, [] { DeactivateFromDesktop(); }});
  MSG m;
  // Finished() is asked first because GetMessage would wait if no message were left.
  while (!script.Finished() && GetMessage(&m, HWND(), 0, 0)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  Drain();
  EXPECT_EQ(GetUserObjectCounts().windows, windowsBefore);  // the menu's window is gone
  EXPECT_EQ(GetActiveWindow(), HWND());
}

TEST_F(DesktopActionsTest, FocusGivenToAWindowWaitingForItsPopupActivatesThePopup) {
  HWND popup = MakeWindow("Popup", WS_POPUP | WS_CAPTION, {100, 100, 300, 200}, main_);
  ShowWindow(popup, SW_SHOW);
  EnableWindow(main_, FALSE);
  DeactivateFromDesktop();
  ActivateFromDesktop(main_);
  EXPECT_EQ(GetActiveWindow(), popup);
  EnableWindow(main_, TRUE);
  // The popup is still shown, so it was the disabled owner, not the popup's presence, that sent
  // the focus elsewhere.
  ActivateFromDesktop(main_);
  EXPECT_EQ(GetActiveWindow(), main_);
}

// Maximised by the desktop where it says, the window keeps its normal place for
// GetWindowPlacement and gets it back when the desktop lets go; a minimised one is left be.
TEST_F(DesktopActionsTest, MaximisedByTheDesktopTheWindowKeepsItsNormalPlace) {
  auto placement = [&] {
    WINDOWPLACEMENT p;
    EXPECT_TRUE(GetWindowPlacement(main_, &p));
    return p;
  };
  EXPECT_EQ(placement().showCmd, UINT(SW_SHOWNORMAL));
  EXPECT_EQ(placement().rcNormalPosition, (RECT{50, 30, 530, 310}));
  // Two different rectangles in a row: if the second call took the current place for the normal
  // one, restoring would give {0, 20, 1024, 768} instead of {50, 30, 530, 310}.
  MaximizeFromDesktop(main_, {0, 20, 1024, 768});
  MaximizeFromDesktop(main_, {0, 24, 1024, 768});  // moved while maximised: the normal place stays
  RECT r;
  GetWindowRect(main_, &r);
  EXPECT_EQ(r, (RECT{0, 24, 1024, 768}));
  EXPECT_TRUE(IsZoomed(main_));
  EXPECT_EQ(placement().showCmd, UINT(SW_SHOWMAXIMIZED));
  EXPECT_EQ(placement().rcNormalPosition, (RECT{50, 30, 530, 310}));
  bool sizedMaximised = false;
  for (const Received& m : Log()) sizedMaximised |= m.message == WM_SIZE && m.wParam == SIZE_MAXIMIZED;
  EXPECT_TRUE(sizedMaximised);
  RestoreFromDesktop(main_);
  GetWindowRect(main_, &r);
  EXPECT_EQ(r, (RECT{50, 30, 530, 310}));
  EXPECT_FALSE(IsZoomed(main_));
  ShowWindow(main_, SW_MINIMIZE);
  MaximizeFromDesktop(main_, {0, 24, 1024, 768});
  EXPECT_FALSE(IsZoomed(main_));
  EXPECT_EQ(placement().showCmd, UINT(SW_SHOWMINIMIZED));
  EXPECT_EQ(placement().rcNormalPosition, (RECT{50, 30, 530, 310}));
}

TEST_F(DesktopActionsTest, TheSessionEndsByQueryThenCloseOfEachWindowWithoutOwner) {
  HWND owned = MakeWindow("Owned", WS_POPUP | WS_CAPTION, {100, 100, 300, 200}, main_);
  HWND other = MakeWindow("Other", Titled, {600, 30, 900, 300});
  ShowWindow(owned, SW_SHOW);
  ShowWindow(other, SW_SHOW);
  Log().clear();
  EndSession();
  Drain();
  EXPECT_FALSE(IsWindow(main_));
  EXPECT_FALSE(IsWindow(owned));  // went with its owner
  EXPECT_FALSE(IsWindow(other));
  std::vector<UINT> mainMessages = Messages(main_);
  auto query = std::find(mainMessages.begin(), mainMessages.end(), WM_QUERYENDSESSION);
  auto close = std::find(mainMessages.begin(), mainMessages.end(), WM_CLOSE);
  ASSERT_NE(query, mainMessages.end());
  EXPECT_LT(query, close);
  std::vector<UINT> ownedMessages = Messages(owned);
  // The owned window was destroyed without being asked; only its owner had a say.
  EXPECT_EQ(std::count(ownedMessages.begin(), ownedMessages.end(), WM_QUERYENDSESSION), 0);
}

TEST_F(DesktopActionsTest, AWindowThatRefusesTheEndStays) {
  WNDCLASS wc;
  wc.lpfnWndProc = RefusingProc;
  wc.lpszClassName = "Refusing";
  RegisterClass(&wc);
  classes_.push_back("Refusing");
  // CreateWindow takes a width and a height, whereas MakeWindow is given edges: this window
  // reaches from 600, 30 to 900, 230.
  HWND refusing = CreateWindow("Refusing", "Refusing", Titled, 600, 30, 300, 200, HWND(), HMENU(), ProgramInstance(), nullptr);
  EndSession();
  Drain();
  EXPECT_TRUE(IsWindow(refusing));
  // A refusal holds only for the window that gave it; the others are closed all the same.
  EXPECT_FALSE(IsWindow(main_));
}

}  // namespace
}  // namespace plat::testing
