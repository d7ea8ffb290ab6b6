// The look: a titled window's frame checked pixel by pixel, and pictures of a window, the
// system menu, a dialog with every control and a message box written as PNG files for a
// person to look at (look_*.png beside the test output).
#include <cstdio>
#include <fstream>

#include "platform/window/dialog_template.h"
#include "tests/platform/window/script.h"
#include "tests/platform/window/window_fixture.h"

namespace plat::testing {
namespace {

constexpr DWORD Titled = WS_OVERLAPPED | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;

COLORREF PixelAt(HBITMAP bitmap, int x, int y) {
  HDC dc = CreateSurfaceDC(bitmap, {0, 0}, {0, 0, 4096, 4096});
  COLORREF c = GetPixel(dc, x, y);
  DeleteDC(dc);
  return c;
}

class LookTest : public WindowTest {
 protected:
  HWND MakeTitledWindow() {
    HWND main = MakeWindow("Lumivane", Titled, {50, 30, 530, 310});
    HWND bar = MakeWindow("Status", WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | WS_VISIBLE, {0, 232, 472, 252}, main, 1280);
    MakeWindow("Client", WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | WS_VISIBLE, {0, 0, 472, 232}, main, 0);
    (void)bar;
    ShowWindow(main, SW_SHOWNORMAL);
    UpdateWindow(main);
    Drain();
    return main;
  }
};

TEST_F(LookTest, ATitledWindowsFrame) {
  HWND main = MakeTitledWindow();
  HBITMAP picture = headless::RenderWindow(main);
  struct Point {
    int x, y;
    COLORREF colour;
    const char* what;
  } points[] = {
      {0, 0, RGB(0, 0, 0), "outer edge"},
      {10, 1, RGB(192, 192, 192), "thick frame"},
      {3, 100, RGB(0, 0, 0), "inner edge"},
      {20, 1, RGB(0, 0, 0), "corner notch"},
      {6, 6, RGB(192, 192, 192), "system-menu box"},
      {23, 10, RGB(0, 0, 0), "system-menu box's right edge"},
      {200, 6, RGB(0, 0, 128), "active caption"},
      {4 + 8, 23, RGB(0, 0, 0), "line under the caption"},
      {470, 4, RGB(255, 255, 255), "minimize box's light edge"},
      {4, 24, RGB(0, 0, 0), "child's border"},
      {100, 100, RGB(192, 192, 192), "child's client, erased with the class brush"},
  };
  for (const Point& p : points) EXPECT_EQ(PixelAt(picture, p.x, p.y), p.colour) << p.what;
  SaveOnFailure(picture, "frame");
  WritePng(picture, "look_window.png");
  DeleteObject(picture);
}

TEST_F(LookTest, SystemMenuDialogAndMessageBoxPictures) {
  HWND main = MakeTitledWindow();
  HMENU settings = CreatePopupMenu();
  AppendMenu(settings, MF_STRING, 200, "&Location ...");
  AppendMenu(settings, MF_STRING, 207, "Save settings on e&xit");
  CheckMenuItem(settings, 207, MF_CHECKED);
  HMENU sys = GetSystemMenu(main, FALSE);
  AppendMenu(sys, MF_SEPARATOR, 0, nullptr);
  AppendMenu(sys, MF_STRING, 202, "&No Title");
  AppendMenu(sys, MF_POPUP, settings.value, "&Settings ...");
  {
    Script script({
        [] { headless::PressKeys({VK_MENU, VK_SPACE}); },
        [] { headless::PressKeys({VK_UP, VK_RIGHT, VK_DOWN}); },
        [] {
          EXPECT_TRUE(headless::WriteScreenPng("look_system_menu.png"));
          headless::PressKey(VK_ESCAPE);
          headless::PressKey(VK_ESCAPE);
        },
    });
    MSG m;
    while (!script.Finished() && GetMessage(&m, HWND(), 0, 0)) {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }
  {
    auto t = ParseDialogTemplate(R"(dialog "Location Settings" 41 15 158 132
style popup caption modalframe
font 8 "Sans"
control defpushbutton 1 "OK" 6 112 41 14 tabstop
control pushbutton 2 "Cancel" 55 112 41 14 tabstop
control pushbutton 120 "&Help" 110 112 41 14 tabstop
control ltext -1 "Eastern longitude" 7 10 58 8 group nowrap
control edit 415 "" 23 23 26 12 border tabstop readonly autohscroll
control blackframe 416 "" 9 21 12 8
control blackframe 417 "" 9 30 12 8
control ctext -1 "Centred text" 70 10 80 8
control icon -1 "100" 110 24 18 20
control ltext -1 "Timezone relative to GMT [hours]" 6 53 110 8 group
control combolist 410 "" 7 66 141 40 vscroll tabstop
control checkbox 411 "Daylight &Saving" 7 90 62 10 tabstop
)");
    ASSERT_TRUE(t);
    static HWND dialog;
    Script script({
        [] {
          dialog = GetActiveWindow();
          SetDlgItemText(dialog, 415, " 50.73");
          for (const char* s : {"+12:00 Wellington", " +1:00 Paris, Rome", "  0:00 London", " -3:30 Newfoundland"})
            SendDlgItemMessage(dialog, 410, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(s));
          SendDlgItemMessage(dialog, 410, CB_SETCURSEL, 1, 0);
          CheckDlgButton(dialog, 411, BST_CHECKED);
        },
        [] {
          EXPECT_TRUE(headless::WriteWindowPng(dialog, "look_dialog.png"));
          for (int i = 0; i < 4; ++i) headless::PressKey(VK_TAB);  // to the list
          headless::PressKeys({VK_MENU, VK_DOWN});
        },
        [] {
          EXPECT_TRUE(headless::WriteScreenPng("look_dialog_list.png"));
          headless::PressKey(VK_ESCAPE);
          headless::PressKey(VK_ESCAPE);
        },
    });
    DialogBoxIndirect(ProgramInstance(), *t, main, [](HWND d, UINT msg, WPARAM w, LPARAM) -> BOOL {
      if (msg == WM_COMMAND && (w == IDOK || w == IDCANCEL)) return EndDialog(d, 0);
      return msg == WM_INITDIALOG;
    });
  }
  {
    Script script({[] {
      EXPECT_TRUE(headless::WriteScreenPng("look_message_box.png"));
      headless::PressKey(VK_RETURN);
    }});
    EXPECT_EQ(MessageBox(HWND(), "Lumivane is already running", "Lumivane", MB_ICONINFORMATION), IDOK);
    EXPECT_TRUE(script.Finished());
  }
  DestroyMenu(settings);
}

TEST_F(LookTest, HelpViewerPicture) {
  HWND main = MakeTitledWindow();
  std::string path = "look_help.hlp";
  std::ofstream(path) << "title: Lumivane Help\n== Contents\nLumivane shows the day and the night on a map of the "
                         "world, turned so that the sun stands over the middle.\n\nPress Tab to run the clock fast.\n"
                         "== Location Settings\nkeywords: Location\nThe observer's place.\n== Settings\n";
  ASSERT_TRUE(WinHelp(main, path.c_str(), HELP_INDEX, 0));
  Drain();
  HWND viewer = FindWindow(nullptr, "Lumivane Help");
  EXPECT_TRUE(headless::WriteWindowPng(viewer, "look_help.png"));
  WinHelp(main, path.c_str(), HELP_QUIT, 0);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace plat::testing
