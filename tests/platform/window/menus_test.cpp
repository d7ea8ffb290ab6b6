// The system menu: the platform's items, the program's additions, and choosing by keyboard
// and mouse.
#include <functional>

#include "tests/platform/window/script.h"
#include "tests/platform/window/window_fixture.h"

namespace plat::testing {
namespace {

constexpr DWORD Titled = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;

class MenusTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    main_ = MakeWindow("Main", Titled, {50, 30, 530, 310});
    settings_ = CreatePopupMenu();
    AppendMenu(settings_, MF_STRING, 200, "&Location ...");
    AppendMenu(settings_, MF_STRING, 203, "&General ...");
    AppendMenu(settings_, MF_STRING, 207, "Save settings on e&xit");
    AppendMenu(settings_, MF_STRING, 208, "&Save settings now");
    HMENU sys = GetSystemMenu(main_, FALSE);
    AppendMenu(sys, MF_SEPARATOR, 0, nullptr);
    AppendMenu(sys, MF_STRING, 202, "&No Title");
    AppendMenu(sys, MF_STRING, 201, "&Accelerate");
    AppendMenu(sys, MF_POPUP, settings_.value, "&Settings ...");
    AppendMenu(sys, MF_SEPARATOR, 0, nullptr);
    AppendMenu(sys, MF_STRING, 206, "&Help ...");
    AppendMenu(sys, MF_STRING, 204, "&About ...");
    CheckMenuItem(settings_, 207, MF_BYCOMMAND | MF_CHECKED);
    ShowWindow(main_, SW_SHOW);
    Drain();
    Log().clear();
  }
  // The program's message loop, until the script has run its last step.
  void RunLoop(const Script& script) {
    MSG m;
    while (!script.Finished() && GetMessage(&m, HWND(), 0, 0)) {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
    Drain();
  }
  // The centre of a row of the open menu, on the screen. Rows are one system-font line and 3
  // pixels high, inside a one-pixel border; the rows asked for here lie above any separator.
  static POINT RowCentre(int row) {
    HWND menu = FindWindow("#menu", nullptr);
    EXPECT_TRUE(menu) << "no menu is open";
    RECT r;
    GetWindowRect(menu, &r);
    HDC dc = CreateCompatibleDC(HDC());
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    DeleteDC(dc);
    int height = tm.tmHeight + 3;
    return {(r.left + r.right) / 2, r.top + 1 + row * height + height / 2};
  }
  std::vector<WPARAM> SystemCommands() {
    std::vector<WPARAM> out;
    for (const Received& r : Log())
      if (r.message == WM_SYSCOMMAND && r.window == main_) out.push_back(r.wParam);
    return out;
  }
  // The system commands besides opening the menu by keyboard (SC_KEYMENU).
  std::vector<WPARAM> ChosenCommands() {
    std::vector<WPARAM> chosen;
    for (WPARAM command : SystemCommands())
      if (command != SC_KEYMENU) chosen.push_back(command);
    return chosen;
  }
  HWND main_;
  HMENU settings_;
};

TEST_F(MenusTest, TheSystemMenuHoldsThePlatformItemsThenTheProgramsOwn) {
  HMENU sys = GetSystemMenu(main_, FALSE);
  std::vector<std::string> texts;
  for (int i = 0; i < GetMenuItemCount(sys); ++i) {
    char buffer[64];
    GetMenuString(sys, static_cast<UINT>(i), buffer, sizeof buffer, MF_BYPOSITION);
    texts.push_back(buffer);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"&Restore", "&Move", "&Size", "Mi&nimize", "", "&Close\tAlt+F4", "",
                                             "S&witch To...\tCtrl+Esc", "", "&No Title", "&Accelerate",
                                             "&Settings ...", "", "&Help ...", "&About ..."}));
  // Items found by command inside the popup too; ModifyMenu keeps the id.
  EXPECT_TRUE(GetMenuState(sys, 207, MF_BYCOMMAND) & MF_CHECKED);
  ModifyMenu(sys, 201, MF_BYCOMMAND | MF_STRING, 201, "&Realtime");
  char buffer[32];
  GetMenuString(sys, 201, buffer, sizeof buffer, MF_BYCOMMAND);
  EXPECT_STREQ(buffer, "&Realtime");
  CheckMenuItem(sys, 207, MF_BYCOMMAND | MF_UNCHECKED);
  EXPECT_FALSE(GetMenuState(settings_, 207, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(MenusTest, AnItemOfThePopupChosenByKeyboardArrivesAsSysCommand) {
  Script script({
      [] { headless::PressKeys({VK_MENU, VK_SPACE}); },
      [] {
        // Up from Move (Restore is greyed) past Restore to the last items.
        for (UINT k : {VK_UP, VK_UP, VK_UP, VK_UP, VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN}) headless::PressKey(k);
      },
  });
  RunLoop(script);
  EXPECT_EQ(SystemCommands(), (std::vector<WPARAM>{SC_KEYMENU, 207}));
}

TEST_F(MenusTest, AClickOnTheBoxOpensTheMenuAndAClickOnAnItemChoosesIt) {
  RECT frame;
  GetWindowRect(main_, &frame);
  Script script({
      [&] { headless::Click({frame.left + 10, frame.top + 10}); },
      [&] { headless::Click(RowCentre(3)); },  // "Mi&nimize"
  });
  RunLoop(script);
  EXPECT_EQ(SystemCommands(), (std::vector<WPARAM>{SC_MOUSEMENU, SC_MINIMIZE}));
  EXPECT_TRUE(IsIconic(main_));
}

TEST_F(MenusTest, AClickOnAGrayedItemChoosesNothingAndLeavesTheMenuOpen) {
  RECT frame;
  GetWindowRect(main_, &frame);
  Script script({
      [&] { headless::Click({frame.left + 10, frame.top + 10}); },
      [&] { headless::Click(RowCentre(0)); },  // "&Restore", grayed while the window is restored
      [&] {
        EXPECT_TRUE(FindWindow("#menu", nullptr)) << "the menu closed";
        headless::PressKey(VK_ESCAPE);
      },
  });
  RunLoop(script);
  EXPECT_EQ(SystemCommands(), (std::vector<WPARAM>{SC_MOUSEMENU}));
  EXPECT_FALSE(IsIconic(main_));
}

// Keys pressed in the system menu opened by Alt+Space, and the commands they choose.
// Shared letters: N (Minimize, No Title), A (Accelerate, About), S (Size, Settings; in the
// Settings popup only "Save settings now"); R marks the disabled Restore.
TEST_F(MenusTest, MnemonicsChooseAUniqueItemAndStepAmongSharedOnes) {
  const struct {
    bool minimized;
    std::vector<UINT> keys;
    std::vector<WPARAM> chosen;
  } cases[] = {
      {false, {'N', VK_RETURN}, {SC_MINIMIZE}},
      {false, {'N', 'N', VK_RETURN}, {202}},
      {false, {'N', 'N', 'N', VK_RETURN}, {SC_MINIMIZE}},  // round again
      {false, {'A', VK_RETURN}, {201}},
      {false, {'A', 'A', VK_RETURN}, {204}},
      {false, {'S', 'S', VK_RETURN, 'S'}, {208}},  // the popup opens; S is unique in it
      {false, {'S', VK_RETURN, VK_RETURN}, {SC_SIZE}},  // the second Enter ends the sizing
      {false, {'H'}, {206}},                           // unique: chosen at once
      {false, {'R', VK_ESCAPE}, {}},                   // only the disabled Restore
      {false, {'Q', VK_ESCAPE}, {}},                   // no item
      {false, {'W', VK_ESCAPE}, {}},  // Switch To is greyed: there is no other window
      {false, {'A', 'H'}, {206}},                      // a unique letter after a shared one
      {true, {'N'}, {202}},  // minimized: Minimize is disabled, so N is No Title's alone
      {true, {'R'}, {SC_RESTORE}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    if (c.minimized) {
      ShowWindow(main_, SW_MINIMIZE);
      Drain();
      Log().clear();
    }
    Script script({[] { headless::PressKeys({VK_MENU, VK_SPACE}); },
                   [&] {
                     for (UINT k : c.keys) headless::PressKey(k);
                   }});
    RunLoop(script);
    std::vector<WPARAM> chosen = ChosenCommands();
    EXPECT_EQ(chosen, c.chosen) << "case " << (&c - cases);
  }
}

// Every keyboard route to the system menu opens it with its first enabled item lit, so H then
// chooses Help; a tap of Alt alone only lights the menu's box until Down or Enter.
TEST_F(MenusTest, KeyboardRoutesOpenTheSystemMenu) {
  const struct {
    const char* route;
    std::function<void()> keys;
    std::vector<WPARAM> chosen;
  } cases[] = {
      {"Alt+Space", [] { headless::PressKeys({VK_MENU, VK_SPACE}); }, {206}},
      {"F10", [] { headless::PressKey(VK_F10); }, {206}},
      {"Shift+F10", [] { headless::PressKeys({VK_SHIFT, VK_F10}); }, {206}},
      {"Menu key", [] { headless::PressKey(VK_APPS); }, {206}},
      {"Alt, Down", [] { headless::PressKey(VK_MENU); headless::PressKey(VK_DOWN); }, {206}},
      {"Alt, Enter", [] { headless::PressKey(VK_MENU); headless::PressKey(VK_RETURN); }, {206}},
      {"Alt, Escape", [] { headless::PressKey(VK_MENU); headless::PressKey(VK_ESCAPE); }, {}},
      {"Alt, Alt", [] { headless::PressKey(VK_MENU); headless::PressKey(VK_MENU); }, {}},
      {"Alt+Shift", [] { headless::PressKeys({VK_MENU, VK_SHIFT}); }, {}},  // no tap: another key came between
      {"Alt held on arrival", [] { QueueKeyHeld(VK_MENU); headless::KeyUp(VK_MENU); }, {}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    Script script({c.keys, [] { headless::PressKey('H'); }});
    RunLoop(script);
    std::vector<WPARAM> chosen = ChosenCommands();
    EXPECT_EQ(chosen, c.chosen) << c.route;
  }
}

// A menu opened by the keyboard lights its first item that can be chosen (not the greyed
// Restore), and the pointer chooses nothing until it moves from where it rested.
TEST_F(MenusTest, AKeyboardMenuIgnoresAPointerThatHasNotMoved) {
  const struct {
    const char* what;
    bool restsOverSize;  // else it rests off the menu, and moves onto Size once the menu shows
    std::vector<UINT> keys;
    std::vector<WPARAM> chosen;
  } cases[] = {
      {"a pointer resting over Size, reported again when the menu shows", true, {'S', 'S', VK_RETURN, 'L'}, {200}},
      {"a pointer that moved onto Size", false, {VK_RETURN, VK_RETURN}, {SC_SIZE}},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    // Where Size shows in the menu.
    POINT size{};
    Script look({[] { headless::PressKey(VK_F10); },
                 [&] {
                   size = RowCentre(2);
                   headless::PressKey(VK_ESCAPE);
                 }});
    RunLoop(look);
    headless::MouseMove(c.restsOverSize ? size : POINT{1000, 700});
    Drain();
    Log().clear();
    Script script({[] { headless::PressKey(VK_F10); },
                   [&] { headless::MouseMove(size); },
                   [&] {
                     for (UINT k : c.keys) headless::PressKey(k);
                   }});
    RunLoop(script);
    EXPECT_EQ(ChosenCommands(), c.chosen) << c.what;
  }
}

// Enter at once chooses the lit item: Move, not the greyed Restore above it.
TEST_F(MenusTest, AKeyboardMenuLightsItsFirstItemThatCanBeChosen) {
  Script script({[] { headless::PressKey(VK_F10); }, [] { headless::PressKeys({VK_RETURN}); },
                 [] { headless::PressKey(VK_RETURN); }});
  RunLoop(script);
  EXPECT_EQ(ChosenCommands(), (std::vector<WPARAM>{SC_MOVE}));
}

// Switch To lists the program's other windows by title; the chosen one comes forward,
// restored when it was minimized. Ctrl+Esc opens the same list.
TEST_F(MenusTest, SwitchToListsTheProgramsOtherWindowsAndActivatesTheChosenOne) {
  HWND help = MakeWindow("Help & Co", Titled, {600, 40, 900, 300});
  ShowWindow(help, SW_SHOWMINIMIZED);
  UserObjectCounts before = GetUserObjectCounts();
  SetActiveWindow(main_);
  Drain();
  EXPECT_FALSE(GetMenuState(GetSystemMenu(main_, FALSE), SC_TASKLIST, MF_BYCOMMAND) & MF_GRAYED);
  {
    Script script({[] { headless::PressKeys({VK_MENU, VK_SPACE}); }, [] { headless::PressKey('W'); },
                   [] { headless::PressKey(VK_RETURN); }});
    RunLoop(script);
  }
  EXPECT_EQ(GetActiveWindow(), help);
  EXPECT_FALSE(IsIconic(help));
  {
    Script script({[] { headless::PressKeys({VK_CONTROL, VK_ESCAPE}); }, [] { headless::PressKey(VK_RETURN); }});
    RunLoop(script);
  }
  EXPECT_EQ(GetActiveWindow(), main_);
  EXPECT_EQ(GetUserObjectCounts(), before);  // the lists are gone
}

TEST_F(MenusTest, EscapeClosesTheMenuWithoutACommandAndNothingIsLeft) {
  UserObjectCounts before = GetUserObjectCounts();
  Script script({[] { headless::PressKeys({VK_MENU, VK_SPACE}); }, [] { headless::PressKey(VK_ESCAPE); }});
  RunLoop(script);
  EXPECT_EQ(SystemCommands(), (std::vector<WPARAM>{SC_KEYMENU}));
  EXPECT_EQ(GetUserObjectCounts(), before);
}

// A quit that arrives while the menu is open closes it and still reaches the program's loop.
TEST_F(MenusTest, AQuitClosesTheMenuAndReachesTheOuterLoop) {
  Script script({[] { headless::PressKeys({VK_MENU, VK_SPACE}); },
                 [] {
                   EXPECT_TRUE(FindWindow("#menu", nullptr));
                   PostQuitMessage(4);
                 }});
  MSG m;
  while (!script.Finished() && GetMessage(&m, HWND(), 0, 0)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  EXPECT_FALSE(FindWindow("#menu", nullptr));
  EXPECT_EQ(Drain(), WPARAM(4)) << "the quit was lost";
  EXPECT_EQ(SystemCommands(), (std::vector<WPARAM>{SC_KEYMENU}));
}

TEST_F(MenusTest, MoveAndSizeByKeyboard) {
  RECT before, after;
  GetWindowRect(main_, &before);
  {
    Script script({[] { headless::PressKeys({VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN}); }});
    SendMessage(main_, WM_SYSCOMMAND, SC_MOVE, 0);
  }
  GetWindowRect(main_, &after);
  EXPECT_EQ(after.left - before.left, 8);
  EXPECT_EQ(after.top - before.top, 16);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  {
    Script script({[] { headless::PressKeys({VK_LEFT, VK_ESCAPE}); }});
    SendMessage(main_, WM_SYSCOMMAND, SC_SIZE, 0);
  }
  RECT restored;
  GetWindowRect(main_, &restored);
  EXPECT_EQ(restored.right, after.right);
}

}  // namespace
}  // namespace plat::testing
