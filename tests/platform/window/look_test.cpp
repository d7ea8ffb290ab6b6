// The look, checked on pixels: a titled window's frame, the system menu's highlight, a
// dialog's caption, texts, default button and focus mark, a dropped-down list, a message box
// and the help viewer. The pictures are also written (look_*.png beside the test output)
// for a person to look at.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <tuple>

#include "platform/window/backend.h"
#include "platform/window/dialog_template.h"
#include "tests/platform/window/script.h"
#include "tests/platform/window/window_fixture.h"
#include "tests/scratch_dir.h"

namespace plat::testing {
namespace {

constexpr DWORD Titled = WS_OVERLAPPED | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
constexpr COLORREF Black = RGB(0, 0, 0), White = RGB(255, 255, 255), Face = RGB(192, 192, 192);
constexpr COLORREF Navy = RGB(0, 0, 128), Gray = RGB(128, 128, 128), Link = RGB(0, 128, 0);

COLORREF PixelAt(HBITMAP bitmap, int x, int y) {
  HDC dc = CreateSurfaceDC(bitmap, {0, 0}, {0, 0, 4096, 4096});
  COLORREF c = GetPixel(dc, x, y);
  DeleteDC(dc);
  return c;
}

// How many pixels of the colour lie in r.
int Count(HBITMAP bitmap, RECT r, COLORREF colour) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += PixelAt(bitmap, x, y) == colour;
  return n;
}

// A window's rectangle within a picture whose top-left corner shows screen point `origin`.
RECT Within(HWND window, POINT origin = {0, 0}) {
  RECT r;
  GetWindowRect(window, &r);
  return {r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
}

// The caption band: within the frame, above the line over the client area.
RECT CaptionOf(HWND window, POINT origin = {0, 0}) {
  RECT r = Within(window, origin);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  int frame = client.x - origin.x - r.left;
  return {r.left + frame, r.top + frame, r.right - frame, client.y - origin.y - 1};
}

// The rows of r whose first and middle pixels are of the colour, as one band (top, bottom);
// {0, 0} for none.
std::pair<int, int> Band(HBITMAP bitmap, RECT r, COLORREF colour) {
  int top = 0, bottom = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    if (PixelAt(bitmap, r.left, y) != colour || PixelAt(bitmap, (r.left + r.right) / 2, y) != colour) continue;
    if (!top) top = y;
    bottom = y + 1;
  }
  return {top, bottom};
}

// A focus mark: a row inside r alternating black and face, pixel by pixel, over 8 pixels.
bool HasFocusMark(HBITMAP bitmap, RECT r) {
  for (int y = r.top + 3; y < r.bottom - 3; ++y)
    for (int x = r.left + 3; x + 8 < r.right - 3; ++x) {
      bool dotted = true;
      for (int k = 0; k < 8 && dotted; ++k) dotted = PixelAt(bitmap, x + k, y) == (k % 2 ? Face : Black);
      if (dotted) return true;
    }
  return false;
}

// An active caption: mostly navy, with white text. A push button: a black outline, doubled
// on the default button, inside it the light edge of the bevel.
void ExpectActiveCaption(HBITMAP bitmap, RECT caption, const char* what) {
  int area = (caption.right - caption.left) * (caption.bottom - caption.top);
  EXPECT_GT(area, 100) << what;
  EXPECT_GT(Count(bitmap, caption, Navy), area / 2) << what;
  EXPECT_GT(Count(bitmap, caption, White), 20) << what << ": caption text";
}

void ExpectButton(HBITMAP bitmap, RECT b, bool isDefault, const char* what) {
  int midY = (b.top + b.bottom) / 2, midX = (b.left + b.right) / 2;
  EXPECT_EQ(PixelAt(bitmap, b.left, midY), Black) << what;
  EXPECT_EQ(PixelAt(bitmap, midX, b.bottom - 1), Black) << what;
  EXPECT_EQ(PixelAt(bitmap, b.left + 1, midY), isDefault ? Black : White) << what;
  EXPECT_EQ(PixelAt(bitmap, midX, b.top + 1), isDefault ? Black : White) << what;
  EXPECT_EQ(PixelAt(bitmap, b.left, b.top), Face) << what << ": cut corner";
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
  DeleteObject(picture);
}

// A tap of Alt lights the system-menu box until the menu opens or the user gives up.
TEST_F(LookTest, ATapOfAltLightsTheSystemMenuBox) {
  HWND main = MakeTitledWindow();
  auto boxColour = [&] {
    HBITMAP picture = headless::RenderWindow(main);
    COLORREF c = PixelAt(picture, 6, 6);
    DeleteObject(picture);
    return c;
  };
  COLORREF armed = Face;
  {
    Script script({[] { headless::PressKey(VK_MENU); },
                   [&] {
                     armed = boxColour();
                     headless::PressKey(VK_ESCAPE);
                   }});
    MSG m;
    while (!script.Finished() && GetMessage(&m, HWND(), 0, 0)) {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
    Drain();
  }
  EXPECT_EQ(armed, Navy);
  EXPECT_EQ(boxColour(), Face);
}

// Minimized without a window manager, a window is its icon with its title centred under it
// in a slot 76 pixels wide; a title wider than that ends in "..." within the slot.
TEST_F(LookTest, MinimizedWindowsShowTheirTitleUnderTheIcon) {
  HWND main = MakeTitledWindow();
  HWND other = MakeWindow("Other", Titled, {100, 100, 400, 300});
  SetWindowText(other, "Location Settings of a faraway place");
  ShowWindow(other, SW_SHOWNORMAL);
  ShowWindow(main, SW_MINIMIZE);
  ShowWindow(other, SW_MINIMIZE);
  Drain();
  ASSERT_EQ(GetActiveWindow(), HWND());  // both titles are inactive: black on the desktop
  HBITMAP screen = headless::RenderScreen();
  constexpr COLORREF Desktop = RGB(0, 128, 128);
  // The columns of the title row that hold text, as (first, last); rows of text in `r`.
  auto textColumns = [&](RECT r) {
    int first = r.right, last = r.left - 1;
    for (int x = r.left; x < r.right; ++x)
      for (int y = r.top; y < r.bottom; ++y)
        if (PixelAt(screen, x, y) == Black) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    return std::pair{first, last};
  };
  RECT slots[2] = {Within(main), Within(other)};
  for (const RECT& slot : slots) {
    EXPECT_EQ(slot.right - slot.left, 76);
    EXPECT_GT(slot.bottom - slot.top, 32 + 8) << "a row for the title under the icon";
    EXPECT_EQ(PixelAt(screen, slot.left + 2, slot.top + 2), Desktop) << "beside the icon";
    EXPECT_EQ(PixelAt(screen, slot.left + 38, slot.top + 16), White) << "the icon, centred";
  }
  EXPECT_EQ(slots[1].left, slots[0].right) << "side by side";
  RECT mainTitle{slots[0].left, slots[0].top + 33, slots[0].right, slots[0].bottom};
  auto [first, last] = textColumns(mainTitle);
  EXPECT_GT(last - first, 30) << "\"Lumivane\" under the icon";
  EXPECT_LE(std::abs((first + last + 1) / 2 - (slots[0].left + 38)), 1) << "centred under the icon";
  // The long title fills the slot, inside it, and ends in three dots: its last columns hold
  // text on no more than two rows, where letters span many.
  RECT longTitle{slots[1].left, slots[1].top + 33, slots[1].right, slots[1].bottom};
  std::tie(first, last) = textColumns(longTitle);
  EXPECT_GT(first, slots[1].left) << "cut within the slot";
  EXPECT_LT(last, slots[1].right - 1) << "cut within the slot";
  EXPECT_GT(last - first, 60);
  int dotRows = 0;
  for (int y = longTitle.top; y < longTitle.bottom; ++y) {
    bool any = false;
    for (int x = last - 8; x <= last; ++x) any = any || PixelAt(screen, x, y) == Black;
    dotRows += any;
  }
  EXPECT_GE(dotRows, 1);
  EXPECT_LE(dotRows, 2) << "the title ends in dots";
  SaveOnFailure(screen, "icons");
  DeleteObject(screen);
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
        // From Move, the first item that can be chosen, up past Restore to the last.
        [] { headless::PressKeys({VK_UP, VK_UP, VK_RIGHT, VK_DOWN}); },
        [this] {
          HBITMAP screen = headless::RenderScreen();
          std::vector<HWND> shown = ShownTopLevels();
          ASSERT_EQ(shown.size(), 3u);  // the window, the menu, its popup
          RECT menu = Within(shown[1]), popup = Within(shown[2]);
          EXPECT_EQ(PixelAt(screen, menu.left, menu.top + 10), Black) << "menu border";
          // The popup's item is highlighted in the menu: the last item, navy with white text.
          auto [top, bottom] = Band(screen, {menu.left + 1, menu.top + 1, menu.right - 1, menu.bottom - 1}, Navy);
          EXPECT_EQ(bottom, menu.bottom - 1);
          EXPECT_GT(bottom - top, 12);
          EXPECT_GT(Count(screen, {menu.left + 18, top, menu.right - 18, bottom}, White), 20) << "highlighted text";
          // Unselected items: black text on white; the greyed first one grey.
          RECT first{menu.left + 18, menu.top + 1, menu.right - 18, menu.top + 18};
          EXPECT_GT(Count(screen, first, Gray), 20);
          EXPECT_EQ(Count(screen, first, Black), 0);
          RECT second{menu.left + 18, menu.top + 19, menu.right - 18, menu.top + 36};
          EXPECT_GT(Count(screen, second, Black), 20);
          // In the popup the second item is chosen by Down: highlighted, with its white tick.
          auto [ptop, pbottom] = Band(screen, {popup.left + 1, popup.top + 1, popup.right - 1, popup.bottom - 1}, Navy);
          EXPECT_EQ(pbottom, popup.bottom - 1);
          EXPECT_GT(ptop, popup.top + 10);
          EXPECT_GT(Count(screen, {popup.left + 1, ptop, popup.left + 18, pbottom}, White), 5) << "tick";
          EXPECT_EQ(Count(screen, {popup.left + 1, popup.top + 1, popup.left + 18, ptop}, Black), 0) << "no tick";
          SaveOnFailure(screen, "system_menu");
          DeleteObject(screen);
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
        [this] {
          HBITMAP picture = headless::RenderWindow(dialog);
          RECT window;
          GetWindowRect(dialog, &window);
          POINT origin{window.left, window.top};
          ExpectActiveCaption(picture, CaptionOf(dialog, origin), "dialog caption");
          RECT ok = Within(GetDlgItem(dialog, IDOK), origin), cancel = Within(GetDlgItem(dialog, IDCANCEL), origin);
          ExpectButton(picture, ok, true, "OK, the default button");
          ExpectButton(picture, cancel, false, "Cancel");
          EXPECT_TRUE(HasFocusMark(picture, ok)) << "OK has the focus";
          EXPECT_FALSE(HasFocusMark(picture, cancel));
          RECT edit = Within(GetDlgItem(dialog, 415), origin);
          EXPECT_EQ(PixelAt(picture, edit.left + 4, edit.top + 4), White) << "edit background";
          EXPECT_GT(Count(picture, edit, Black), 20) << "edit text";
          RECT check = Within(GetDlgItem(dialog, 411), origin);
          RECT box{check.left + 2, check.top + 2, check.left + 11, check.bottom - 2};
          EXPECT_GT(Count(picture, box, Black), 8) << "the check box's cross";
          RECT label{check.left + 16, check.top, check.right, check.bottom};
          EXPECT_GT(Count(picture, label, Black), 20) << "check box text";
          EXPECT_EQ(PixelAt(picture, 5, ok.top - 4), Face) << "dialog face";
          SaveOnFailure(picture, "dialog");
          DeleteObject(picture);
          headless::PressKey(VK_TAB);
        },
        [this] {
          // The focused push button takes the default look and the focus mark from OK.
          HBITMAP picture = headless::RenderWindow(dialog);
          RECT window;
          GetWindowRect(dialog, &window);
          POINT origin{window.left, window.top};
          RECT ok = Within(GetDlgItem(dialog, IDOK), origin), cancel = Within(GetDlgItem(dialog, IDCANCEL), origin);
          ExpectButton(picture, cancel, true, "Cancel, focused");
          ExpectButton(picture, ok, false, "OK, no longer focused");
          EXPECT_TRUE(HasFocusMark(picture, cancel)) << "Cancel has the focus";
          EXPECT_FALSE(HasFocusMark(picture, ok));
          SaveOnFailure(picture, "dialog_cancel_focused");
          DeleteObject(picture);
          for (int i = 0; i < 3; ++i) headless::PressKey(VK_TAB);  // to the list
          headless::PressKeys({VK_MENU, VK_DOWN});
        },
        [this] {
          HBITMAP screen = headless::RenderScreen();
          RECT list = Within(ShownTopLevels().back());
          // The current entry, the second, highlighted with white text: one entry's height
          // below the first.
          auto [top, bottom] = Band(screen, {list.left + 1, list.top + 1, list.right - 1, list.bottom - 1}, Navy);
          EXPECT_GT(top, list.top + 8);
          EXPECT_LE(bottom - top, top - list.top + 1);
          EXPECT_GT(bottom - top, 8);
          EXPECT_GT(Count(screen, {list.left + 1, top, list.right - 1, bottom}, White), 20);
          EXPECT_GT(Count(screen, {list.left + 1, bottom, list.right - 1, list.bottom - 1}, Black), 40);
          SaveOnFailure(screen, "dialog_list");
          DeleteObject(screen);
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
    Script script({[this] {
      HBITMAP screen = headless::RenderScreen();
      HWND box = GetActiveWindow();
      ExpectActiveCaption(screen, CaptionOf(box), "message box caption");
      ExpectButton(screen, Within(GetDlgItem(box, IDOK)), true, "the message box's OK");
      RECT r = Within(box);
      EXPECT_GT(Count(screen, {r.left + 60, r.top + 30, r.right - 10, r.top + 60}, Black), 50) << "its text";
      SaveOnFailure(screen, "message_box");
      DeleteObject(screen);
      headless::PressKey(VK_RETURN);
    }});
    EXPECT_EQ(MessageBox(HWND(), "Lumivane is already running", "Lumivane", MB_ICONINFORMATION), IDOK);
    EXPECT_TRUE(script.Finished());
  }
  DestroyMenu(settings);
}

TEST_F(LookTest, HelpViewerPicture) {
  HWND main = MakeTitledWindow();
  lumivane::test::ScratchDir dir("look-help");
  std::string path = dir / "look_help.hlp";
  std::ofstream(path) << "title: Lumivane Help\n== Contents\nLumivane shows the day and the night on a map of the "
                         "world, turned so that the sun stands over the middle.\n\nPress Tab to run the clock fast.\n"
                         "== Location Settings\nkeywords: Location\nThe observer's place.\n== Settings\n";
  ASSERT_TRUE(WinHelp(main, path.c_str(), HELP_INDEX, 0));
  Drain();
  HWND viewer = FindWindow(nullptr, "Lumivane Help");
  HBITMAP picture = headless::RenderWindow(viewer);
  RECT window;
  GetWindowRect(viewer, &window);
  POINT origin{window.left, window.top};
  ExpectActiveCaption(picture, CaptionOf(viewer, origin), "help caption");
  RECT client;
  GetClientRect(viewer, &client);
  POINT at{0, 0};
  ClientToScreen(viewer, &at);
  RECT text{at.x - origin.x, at.y - origin.y, at.x - origin.x + client.right, at.y - origin.y + client.bottom};
  EXPECT_EQ(PixelAt(picture, text.right - 2, text.bottom - 2), White) << "page";
  EXPECT_GT(Count(picture, text, Black), 500) << "text";
  EXPECT_GT(Count(picture, text, Link), 100) << "links to the other topics";
  SaveOnFailure(picture, "help");
  DeleteObject(picture);
  WinHelp(main, path.c_str(), HELP_QUIT, 0);
}

}  // namespace
}  // namespace plat::testing
