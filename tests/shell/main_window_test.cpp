// The main window in the running clock: keys, the system menu and its commands, both forms
// and their size limits, the ending sequence.
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ephemeris/solar_tick.h"
#include "map/sky_marks.h"
#include "panel/digit_strip.h"
#include "platform/draw/gdi.h"
#include "shell/snapshot_frames.h"
#include "shell/startup.h"
#include "shell/system_menu.h"
#include "state/map_extras.h"
#include "state/map_view_state.h"
#include "state/shell_settings.h"
#include "state/shell_state.h"
#include "tests/platform/window/script.h"
#include "tests/shell/clock_fixture.h"
#include "tests/scratch_dir.h"

using namespace plat;

namespace {

using MainWindowTest = ClockTest;

// Starts the whole clock through ClockTest, feeds it keys, clicks and commands, and checks window
// rectangles, styles, menu items, pixels and the saved profile. A profile has to be written before
// Start, because start-up reads it, and key presses are followed by Drain before their effect is
// checked. The state lives in globals such as Shell, Settings and MapExtras, so tests that need a
// fresh clock for each case call TearDown and SetUp themselves inside their loop.
std::vector<std::string> MenuTexts(HMENU menu) {
  std::vector<std::string> texts;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[64] = "";
    GetMenuString(menu, UINT(i), text, sizeof text, MF_BYPOSITION);
    texts.push_back(GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_SEPARATOR ? "-" : text);
  }
  return texts;
}

TEST_F(MainWindowTest, SystemMenuHoldsTheProgramsItemsBehindThePlatformsOwn) {
  Start();
  const HMENU system = GetSystemMenu(Shell.MainWindow, FALSE);
  std::vector<std::string> texts = MenuTexts(system);
  ASSERT_GE(texts.size(), 10u);
  // How many items the platform puts first is left open: only the last ten are compared, and the
  // size check above keeps this step back from the end inside the vector.
  texts.erase(texts.begin(), texts.end() - 10);
  EXPECT_EQ(texts, (std::vector<std::string>{"-", "Twilight", "Sun and moon", "-", "&No Title", "&Accelerate",
                                             "&Settings ...", "-", "&Help ...", "&About ..."}));
  EXPECT_EQ(MenuTexts(Shell.SettingsMenu), (std::vector<std::string>{"&Location ...", "&General ...",
                                                                     "Save settings on e&xit", "&Save settings now"}));
  // Counted from the end, About is 1, Help 2, the separator 3 and Settings 4, which must open a
  // submenu.
  EXPECT_TRUE(GetMenuState(system, UINT(GetMenuItemCount(system) - 4), MF_BYPOSITION) & MF_POPUP);
  EXPECT_TRUE(Checked(Shell.SettingsMenu, CmdSaveOnExit));
  SystemCommand(CmdSaveOnExit);
  EXPECT_EQ(Settings.SaveOnExit, 0);
  EXPECT_FALSE(Checked(Shell.SettingsMenu, CmdSaveOnExit));
  SystemCommand(CmdAccelerate);
  // The label names the mode the command would switch to, so it reads Realtime while the clock is
  // accelerated.
  EXPECT_EQ(MenuText(system, CmdAccelerate), "&Realtime");
  SystemCommand(CmdAccelerate);
  EXPECT_EQ(MenuText(system, CmdAccelerate), "&Accelerate");
}

TEST_F(MainWindowTest, GoInTheSettingsDialogShowsRealtimeInTheMenu) {
  Start();
  {
    plat::testing::Script script({[] { headless::PressKeys({VK_MENU, 'G'}); }, [] { headless::PressKey(VK_ESCAPE); }});
    SystemCommand(CmdGeneral);
    EXPECT_TRUE(script.Finished());
  }
  EXPECT_EQ(Shell.AccelerateMode, 1);
  // The mode was changed inside the dialog, not by the menu's own command, and the label has to
  // follow all the same.
  EXPECT_EQ(MenuText(GetSystemMenu(Shell.MainWindow, FALSE), CmdAccelerate), "&Realtime");
}

TEST_F(MainWindowTest, SaveOnExitOffAtStartShowsNoCheckMark) {
  // The first number of General carries the save-on-exit choice: 1 leaves it off, while the 3 of a
  // fresh start has it on.
  Profile("General=1 0 0\n");
  Start();
  EXPECT_FALSE(Checked(Shell.SettingsMenu, CmdSaveOnExit));
}

// Each extra is a checked item of its own, off in a fresh profile; it is kept under a key of
// its own, written only once it differs from what the profile holds.
TEST_F(MainWindowTest, TheExtrasAreCheckedItemsKeptInTheProfile) {
  Profile("General=3 0 0\n");
  Start();
  const HMENU system = GetSystemMenu(Shell.MainWindow, FALSE);
  EXPECT_FALSE(Checked(system, CmdTwilight));
  EXPECT_FALSE(Checked(system, CmdSunAndMoon));
  SystemCommand(CmdSaveNow);
  EXPECT_EQ(ProfileText().find("Twilight"), std::string::npos) << ProfileText();
  SystemCommand(CmdTwilight);
  SystemCommand(CmdSunAndMoon);
  EXPECT_TRUE(Checked(system, CmdTwilight));
  EXPECT_TRUE(Checked(system, CmdSunAndMoon));
  EXPECT_EQ(MapExtras.Twilight, 1);
  EXPECT_EQ(MapExtras.SunAndMoon, 1);
  // Switched on and off again before the save, this extra is back at what the profile implies, so
  // no key appears for it; Twilight went from 0 to 1 and gets one.
  SystemCommand(CmdSunAndMoon);
  SystemCommand(CmdSaveNow);
  EXPECT_NE(ProfileText().find("Twilight=1\n"), std::string::npos) << ProfileText();
  EXPECT_EQ(ProfileText().find("SunAndMoon"), std::string::npos) << ProfileText();
  // The profile now holds Twilight=1, so switching it off is a difference again: the key is
  // rewritten as 0, not dropped.
  SystemCommand(CmdTwilight);
  SystemCommand(CmdSaveNow);
  EXPECT_NE(ProfileText().find("Twilight=0\n"), std::string::npos) << ProfileText();
}

TEST_F(MainWindowTest, TheExtrasInTheProfileStartChecked) {
  Profile("Twilight=1\nSunAndMoon=1\n");
  Start();
  const HMENU system = GetSystemMenu(Shell.MainWindow, FALSE);
  EXPECT_TRUE(Checked(system, CmdTwilight));
  EXPECT_TRUE(Checked(system, CmdSunAndMoon));
  EXPECT_EQ(MapExtras.Twilight, 1);
  EXPECT_EQ(MapExtras.SunAndMoon, 1);
}

// The clock draws the extras as the snapshot command does: its map view holds the very
// picture of the snapshot with the same options at the same moment.
TEST_F(MainWindowTest, TheMapViewShowsTheExtrasAsTheSnapshotDoes) {
  Profile("Twilight=1\nSunAndMoon=1\n");
  Start();
  const SIZE size = MapViewSize();
  std::vector<COLORREF> shown;
  const HDC dc = GetDC(Shell.MapViewWindow);
  // Pixels are taken row by row from the top, the order in which the snapshot's rows are appended
  // below, so equal vectors mean equal pictures.
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) shown.push_back(GetPixel(dc, x, y));
  ReleaseDC(Shell.MapViewWindow, dc);
  // The moment and the place are copied while the clock is up, so the snapshot is drawn for
  // exactly what the window showed.
  const std::int64_t clock = MapView.Solar.displayClock;
  const LocationSettings place = ObserverPlace();
  DestroyWindow(Shell.MainWindow);
  Drain();

  std::vector<COLORREF> snapshot;
  {
    SnapshotFrames frames(size, 0, {.Twilight = 1, .SunAndMoon = 1});
    const PixelRows rows = BitmapRows(frames.At(clock, place));
    for (int y = 0; y < size.cy; ++y) snapshot.insert(snapshot.end(), rows.Row(y), rows.Row(y) + size.cx);
  }
  ASSERT_EQ(shown.size(), snapshot.size());
  EXPECT_TRUE(shown == snapshot);
  // Both discs show.
  EXPECT_NE(std::count(shown.begin(), shown.end(), SunMarkColour), 0);
  // Equality alone would also hold if neither picture had drawn its marks, so both colours must
  // occur.
  EXPECT_NE(std::count(shown.begin(), shown.end(), MoonMarkColour), 0);
}

TEST_F(MainWindowTest, SystemMenuOpensWithAltSpace) {
  Start();
  bool seen = false;
  // The hook is set before the keys because an open menu waits for input inside Drain, and the
  // Escape that ends it comes from here. The running clock has three windows, the main window, the
  // map view and the status bar, so a count above 3 means a menu is up.
  headless::SetIdleHook([&] {
    // The menu is open: close it again.
    seen = seen || GetUserObjectCounts().windows > 3;
    headless::PressKey(VK_ESCAPE);
  });
  headless::PressKeys({VK_MENU, VK_SPACE});
  Drain();
  // The hook refers to a local variable, so it is removed before the test returns.
  headless::SetIdleHook(nullptr);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(IsWindow(Shell.MainWindow));
}

// Without a mouse the compact form would be a dead end: every key that opens the system menu
// brings the title back and opens the menu; a tap of Alt, which only lights the menu's box,
// leaves the compact form as it is.
TEST_F(MainWindowTest, MenuKeysInTheCompactFormBringTheTitleBackWithTheMenuOpen) {
  const struct {
    const char* name;
    void (*press)();
    bool opens;
  } cases[] = {
      {"F10", [] { headless::PressKey(VK_F10); }, true},
      {"Shift+F10", [] { headless::PressKeys({VK_SHIFT, VK_F10}); }, true},
      {"Menu key", [] { headless::PressKey(VK_APPS); }, true},
      {"Alt+Space", [] { headless::PressKeys({VK_MENU, VK_SPACE}); }, true},
      {"a tap of Alt", [] { headless::PressKey(VK_MENU); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once; this pair undoes it and gives the case a clock of
    // its own, and the last case is left to the framework's TearDown.
    TearDown();
    SetUp();
    Start();
    SystemCommand(CmdNoTitle);
    ASSERT_EQ(Shell.ShowTitle, 0);
    bool menuShown = false;
    headless::SetIdleHook([&] {
      menuShown = menuShown || GetUserObjectCounts().windows > 3;
      headless::PressKey(VK_ESCAPE);
    });
    c.press();
    Drain();
    headless::SetIdleHook(nullptr);
    EXPECT_EQ(menuShown, c.opens);
    EXPECT_EQ(Shell.ShowTitle, c.opens ? 1 : 0);
    // The compact form does without title and status bar, which together take two caption heights
    // off the 280.
    EXPECT_EQ(MainRect().bottom - MainRect().top, c.opens ? 280 : 280 - 2 * Shell.CaptionHeight);
    // The visible bit comes from showing the window, so it is masked out and the remaining bits
    // must match the form's style exactly.
    EXPECT_EQ(DWORD(GetWindowLong(Shell.MainWindow, GWL_STYLE)) & ~WS_VISIBLE,
              c.opens ? TitledStyle : CompactStyle);
  }
}

TEST_F(MainWindowTest, TabInTheCompactFormShowsInTheMenuOnlyOnceTitled) {
  Start();
  SystemCommand(CmdNoTitle);
  ASSERT_EQ(Shell.ShowTitle, 0);
  headless::PressKey(VK_TAB);
  Drain();
  EXPECT_EQ(Shell.AccelerateMode, 1);
  const HMENU system = GetSystemMenu(Shell.MainWindow, FALSE);
  // The mode is already 1 but the label still offers Accelerate: in the compact form the menu is
  // not kept up to date, and it is the return of the title that refreshes it.
  EXPECT_EQ(MenuText(system, CmdAccelerate), "&Accelerate");
  headless::DoubleClick(MapViewCentre());
  Drain();
  EXPECT_EQ(MenuText(system, CmdAccelerate), "&Realtime");
}

// The third number of General is the panel mode at start; a press of Space adds one, and 6 is
// followed by 0. So 9 is cut to 6 and the first press gives 0, while -32768 is raised to 0 and the
// first press gives 1.
TEST_F(MainWindowTest, SpaceStepsThePanelAndWrapsToZero) {
  const struct {
    const char* general;
    std::vector<int> steps;
  } cases[] = {
      {"3 0 0", {1, 2, 3, 4, 5, 6, 0, 1}},
      {"3 0 9", {0, 1}},          // above 6 from the profile: read as 6
      {"3 0 -32768", {1, 2, 3}},  // negative: read as 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.general);
    TearDown();
    SetUp();
    Profile(std::string("General=") + c.general + "\n");
    Start();
    for (const int expected : c.steps) {
      headless::PressKey(VK_SPACE);
      // Drained after every press, so each step in between is checked and not only the last.
      Drain();
      EXPECT_EQ(Shell.PanelMode, expected);
    }
  }
}

TEST_F(MainWindowTest, FormsKeepTheViewSizeAndTheTopLeftCorner) {
  Start();
  const RECT titled = MainRect();
  EXPECT_EQ(titled.left, 50);
  EXPECT_EQ(titled.top, 30);
  EXPECT_EQ(titled.right - titled.left, 480);
  EXPECT_EQ(titled.bottom - titled.top, 280);
  const SIZE view = MapViewSize();
  EXPECT_EQ(view.cx, 470);
  EXPECT_EQ(view.cy, 230);

  SystemCommand(CmdNoTitle);
  const RECT compact = MainRect();
  EXPECT_EQ(compact.left, 50);
  EXPECT_EQ(compact.top, 30);
  // The top edge and the view's size stay, so the whole loss of height shows at the bottom edge.
  EXPECT_EQ(compact.bottom - compact.top, 280 - 2 * Shell.CaptionHeight);
  EXPECT_EQ(DWORD(GetWindowLong(Shell.MainWindow, GWL_STYLE)) & ~WS_VISIBLE, CompactStyle);
  EXPECT_EQ(MapViewSize().cx, view.cx);
  EXPECT_EQ(MapViewSize().cy, view.cy);

  // The point is worked out anew, as the map has moved up on the screen with the title gone.
  headless::DoubleClick(MapViewCentre());
  Drain();
  const RECT back = MainRect();
  EXPECT_EQ(back.left, 50);
  EXPECT_EQ(back.top, 30);
  EXPECT_EQ(back.bottom - back.top, 280);
  EXPECT_EQ(DWORD(GetWindowLong(Shell.MainWindow, GWL_STYLE)) & ~WS_VISIBLE, TitledStyle);
  EXPECT_EQ(MapViewSize().cy, view.cy);
}

TEST_F(MainWindowTest, SizeLimitsOfBothForms) {
  Start();
  const int less = 2 * Shell.CaptionHeight;
  // Titled comes first because the clock starts in that form; the second pass switches to the
  // compact one.
  for (const int title : {1, 0}) {
    if (title == 0) SystemCommand(CmdNoTitle);
    MINMAXINFO limits;
    EXPECT_EQ(SendMessage(Shell.MainWindow, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits)), 0);
    const int cut = title ? 0 : less;
    // The maximized size equals the largest tracking size, so maximizing gives 480 by 280 at (50,
    // 30) and does not fill the screen.
    EXPECT_EQ(limits.ptMaxSize.x, 480);
    EXPECT_EQ(limits.ptMaxSize.y, 280 - cut);
    EXPECT_EQ(limits.ptMaxPosition.x, 50);
    EXPECT_EQ(limits.ptMaxPosition.y, 30);
    EXPECT_EQ(limits.ptMinTrackSize.x, 140);
    EXPECT_EQ(limits.ptMinTrackSize.y, 125 - cut);
    EXPECT_EQ(limits.ptMaxTrackSize.x, 480);
    EXPECT_EQ(limits.ptMaxTrackSize.y, 280 - cut);
    // The window itself cannot be made larger or smaller.
    MoveWindow(Shell.MainWindow, 50, 30, 900, 900, TRUE);
    EXPECT_EQ(MainRect().right - MainRect().left, 480);
    EXPECT_EQ(MainRect().bottom - MainRect().top, 280 - cut);
    // A request for 10 by 10 is raised to 140 by 125, less the cut in the compact form, just as
    // 900 by 900 was lowered above.
    MoveWindow(Shell.MainWindow, 50, 30, 10, 10, TRUE);
    EXPECT_EQ(MainRect().right - MainRect().left, 140);
    EXPECT_EQ(MainRect().bottom - MainRect().top, 125 - cut);
    // Back to the starting size, so the compact pass does not begin from the minimum.
    MoveWindow(Shell.MainWindow, 50, 30, 480, 280 - cut, TRUE);
  }
}

TEST_F(MainWindowTest, CompactStartHidesTheStatusBar) {
  Profile("General=0 0 0\n");
  Start();
  EXPECT_EQ(Shell.ShowTitle, 0);
  // The status bar is created even for a compact start and merely hidden, and the map view takes
  // the full client height.
  EXPECT_TRUE(IsWindow(Shell.StatusBar));
  EXPECT_FALSE(IsWindowVisible(Shell.StatusBar));
  RECT client;
  GetClientRect(Shell.MainWindow, &client);
  RECT view;
  GetWindowRect(Shell.MapViewWindow, &view);
  EXPECT_EQ(view.bottom - view.top, client.bottom);
  EXPECT_EQ(MainRect().bottom - MainRect().top, 280 - 2 * Shell.CaptionHeight);
}

// The search is for a plain substring and minds case: xnoclipy matches without word boundaries,
// NOCLIP does not and leaves ClipSouth at 1.
TEST_F(MainWindowTest, NoclipIsFoundAnywhereInTheCommandLine) {
  const struct {
    const char* line;
    int clip;
  } cases[] = {{"", 1}, {"noclip", 0}, {"/noclip", 0}, {"-noclip", 0}, {"xnoclipy", 0}, {"NOCLIP", 1}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    Start(c.line);
    EXPECT_EQ(Shell.ClipSouth, c.clip) << c.line;
  }
}

TEST_F(MainWindowTest, F1OpensHelpAsCommand120AndTheEndClosesIt) {
  // The help file is looked for in the current folder first: a folder of the test's own.
  lumivane::test::ScratchDir dir("f1");
  // The current folder belongs to the whole process, so it is put back at the end, before dir goes
  // out of scope and removes the folder.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  Start();
  headless::PressKey(VK_F1);
  Drain();
  EXPECT_EQ(Shell.HelpOpened, 0);  // no help file here: the call fails
  // The temporary stream closes at the end of this statement, so the file is complete before F1 is
  // pressed again.
  std::ofstream("lumivane.hlp") << "title: Lumivane Help\n== Contents\nThe clock.\n";
  headless::PressKey(VK_F1);
  Drain();
  EXPECT_EQ(Shell.HelpOpened, 1);
  const HWND viewer = GetActiveWindow();
  EXPECT_NE(viewer, Shell.MainWindow);
  DestroyWindow(Shell.MainWindow);
  // Checked without a Drain: the viewer must be gone by the time DestroyWindow returns.
  EXPECT_FALSE(IsWindow(viewer));
  std::filesystem::current_path(previous);
}

TEST_F(MainWindowTest, EndingFreesTheStripAndTheMenuAndPostsQuit) {
  Start();
  // The strip has to exist first, or finding it empty afterwards would prove nothing.
  ASSERT_TRUE(DigitStrip);
  DestroyWindow(Shell.MainWindow);
  EXPECT_FALSE(DigitStrip);
  EXPECT_FALSE(Shell.SettingsMenu);
  MSG m;
  // The loop takes messages off the queue without dispatching them and goes on past WM_QUIT until
  // the queue is empty.
  bool quit = false;
  while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) quit = quit || m.message == WM_QUIT;
  EXPECT_TRUE(quit);
}

TEST_F(MainWindowTest, AskedToEndItSavesButKeepsTheMenu) {
  Start();
  // TRUE agrees to the end of the session, but the window is not destroyed by the question. The
  // profile is written and the strip freed at this point already, while the menu stays.
  EXPECT_EQ(SendMessage(Shell.MainWindow, WM_QUERYENDSESSION, 0, 0), TRUE);
  EXPECT_NE(ProfileText().find("General=3 0 0"), std::string::npos);
  EXPECT_TRUE(Shell.SettingsMenu);
  EXPECT_FALSE(DigitStrip);
}

TEST_F(MainWindowTest, ASecondCopyIsRefusedWithAMessage) {
  ProgramStart second;
  second.instance = ProgramInstance();
  // A previous instance that is not null tells start-up that another copy is running.
  second.previousInstance = HINSTANCE(2);
  std::string text;
  // StartClock does not return until its message is dismissed, so the hook is set beforehand; it
  // reads the title first and then presses Return.
  headless::SetIdleHook([&] {
    text = GetWindowText(GetActiveWindow());
    headless::PressKey(VK_RETURN);
  });
  EXPECT_EQ(StartClock(second), 0);
  headless::SetIdleHook(nullptr);
  EXPECT_EQ(text, "Already running");  // not the clock's own title
  EXPECT_FALSE(Shell.MainWindow);
}

}  // namespace
