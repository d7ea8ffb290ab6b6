// Modal dialogs and their controls, driven by injected keys and clicks.
#include "platform/window/dialog_template.h"
#include "tests/platform/window/script.h"
#include "tests/platform/window/window_fixture.h"

namespace plat::testing {
namespace {

// Ids 1 and 2 are IDOK and IDCANCEL. The order of the lines marked tabstop is the Tab order the
// tests count on: OK, Cancel, Help, edit 415, list 410, check box 411. Moving a line or adding a
// tab stop changes how many Tabs they must press.
constexpr const char* EveryControl = R"(# one control of each kind
dialog "Every Control" 20 20 160 120
style popup caption modalframe
font 8 "Sans"
control defpushbutton 1 "OK" 6 100 40 14 tabstop
control pushbutton 2 "Cancel" 56 100 40 14 tabstop
control pushbutton 120 "&Help" 110 100 40 14 tabstop
control ltext -1 "Eastern longitude" 6 6 60 8 group nowrap
control edit 415 "" 70 5 40 12 border tabstop readonly autohscroll
control blackframe 416 "" 120 5 12 8
control ctext -1 "Centred text" 0 22 160 8
control icon -1 "information" 6 34 18 20
control combolist 410 "" 40 36 110 40 vscroll tabstop
control checkbox 411 "Daylight &Saving" 40 58 80 10 tabstop
)";

// What the dialog procedure saw.
struct Seen {
  std::vector<UINT> messages;
  std::vector<WPARAM> commands;
  std::vector<int> colourControls;  // control ids
  std::vector<int> clickedChildren;  // control ids
  // This and the selection are read when OK is pressed, while the controls still exist; after the
  // dialog has ended there is nothing left to ask.
  UINT checkAtOk = 0;
  // Stays -1 when the dialog ends by any way other than OK.
  LRESULT selectionAtOk = -1;
  // Kept after the dialog has closed, so that a test can check that the window is gone.
  HWND dialog;
};
// Global because the dialog procedure is a plain function and the steps run while the dialog is
// modal. SetUp resets it once for each test, so several runs within one test add to the same
// lists.
Seen seen;

// Notes each message before acting on it, so messages it leaves to the default handling are listed
// too. OK ends the dialog with 7 and Cancel with 0, which lets the result tell the two apart.
BOOL TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  seen.messages.push_back(message);
  switch (message) {
    case WM_INITDIALOG:
      seen.dialog = dialog;
      // Inserting at -1 appends, so an entry's index equals its number: "Entry 0" at 0 up to
      // "Entry 28" at 28.
      for (int i = 0; i < 29; ++i) {
        std::string item = "Entry " + std::to_string(i);
        SendDlgItemMessage(dialog, 410, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item.c_str()));
      }
      // The starting point for the tests' sums: one Down from here gives 4, two give 5.
      SendDlgItemMessage(dialog, 410, CB_SETCURSEL, 3, 0);
      SetDlgItemText(dialog, 415, " 7.10");
      // TRUE leaves the first focus to the dialog manager, which gives it to the first tab stop,
      // OK.
      return TRUE;
    case WM_CTLCOLOR:
      seen.colourControls.push_back(GetDlgCtrlID(ControlOf(lParam)));
      // FALSE supplies no brush, so the control keeps its default colours.
      return FALSE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A click arrives here only when no control took it. ChildWindowFromPoint still finds a
      // static at that point, which shows what the click passed through.
      seen.clickedChildren.push_back(
          GetDlgCtrlID(ChildWindowFromPoint(dialog, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})));
      return TRUE;
    case WM_COMMAND:
      seen.commands.push_back(wParam);
      if (wParam == IDOK) {
        // Both values have to be read before EndDialog.
        seen.checkAtOk = IsDlgButtonChecked(dialog, 411);
        seen.selectionAtOk = SendDlgItemMessage(dialog, 410, CB_GETCURSEL, 0, 0);
        EndDialog(dialog, 7);
        return TRUE;
      }
      if (wParam == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

class DialogsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Clears what an earlier test left, including its dialog handle.
    seen = Seen{};
    owner_ = MakeWindow("Owner", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, {50, 30, 530, 310});
    ShowWindow(owner_, SW_SHOW);
    Drain();
  }
  // Runs the dialog to its end and returns the value given to EndDialog. One of the steps has to
  // end the dialog, or the call does not return.
  int Run(std::vector<std::function<void()>> steps) {
    // Set up before the dialog opens, since DialogBoxIndirect holds this function until the dialog
    // is over.
    Script script(std::move(steps));
    auto t = ParseDialogTemplate(EveryControl);
    EXPECT_TRUE(t);
    int result = DialogBoxIndirect(ProgramInstance(), *t, owner_, MakeProcInstance(TestDialogProc, ProgramInstance()));
    FreeProcInstance(TestDialogProc);
    // Catches a dialog that ended early, with steps and their checks never run.
    EXPECT_TRUE(script.Finished());
    return result;
  }
  // The centre of a control on the screen.
  static POINT Centre(int id) {
    // Depends on seen.dialog, so it works only from within a step, while the dialog is open.
    RECT r;
    GetWindowRect(GetDlgItem(seen.dialog, id), &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  HWND owner_;
};

TEST_F(DialogsTest, KeysMoveTheFocusSetTheControlsAndEnterPressesTheDefaultButton) {
  std::vector<int> focus;
  // Each step notes the focus first, so an entry records the effect of the keys pressed in the
  // step before.
  auto noteFocus = [&] { focus.push_back(GetDlgCtrlID(GetFocus())); };
  int result = Run({
      [&] {
        noteFocus();  // the first tab stop
        EXPECT_FALSE(IsWindowEnabled(owner_));
        headless::PressKey(VK_TAB);
      },
      [&] {
        noteFocus();
        headless::PressKeys({VK_SHIFT, VK_TAB});
      },
      [&] {
        noteFocus();
        // From OK, four tab stops on.
        for (int i = 0; i < 4; ++i) headless::PressKey(VK_TAB);  // Cancel, Help, edit, list
      },
      [&] {
        noteFocus();
        // The list is closed, so Down changes the selection itself, from 3 to 4.
        headless::PressKey(VK_DOWN);  // the list's selection moves
        headless::PressKeys({VK_MENU, 'S'});  // the check box's mnemonic
      },
      [&] {
        noteFocus();
        // The focus is on the check box, where Enter means the default button: the dialog ends
        // with 7.
        headless::PressKey(VK_RETURN);
      },
  });
  EXPECT_EQ(result, 7);
  // Must hold before the entries are indexed below.
  ASSERT_EQ(focus.size(), 5u);
  EXPECT_EQ(focus[0], IDOK);
  EXPECT_EQ(focus[1], IDCANCEL);
  EXPECT_EQ(focus[2], IDOK);
  EXPECT_EQ(focus[3], 410);
  EXPECT_EQ(focus[4], 411);
  EXPECT_EQ(seen.checkAtOk, BST_CHECKED);
  EXPECT_EQ(seen.selectionAtOk, 4);
  // The owner was disabled while the dialog ran; it has to be usable and active again afterwards.
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_EQ(GetActiveWindow(), owner_);
}

TEST_F(DialogsTest, NeitherEnterNorAClickPressesADisabledButton) {
  int result = Run({
      [] {
        EnableWindow(GetDlgItem(seen.dialog, IDOK), FALSE);
        SetFocus(GetDlgItem(seen.dialog, 411));  // Enter there means the default button
        headless::PressKey(VK_RETURN);
      },
      [] {
        EXPECT_TRUE(seen.commands.empty()) << "Enter pressed the disabled OK";
        headless::Click(Centre(IDOK));
      },
      [] {
        EXPECT_TRUE(seen.commands.empty()) << "a click pressed the disabled OK";
        headless::PressKey(VK_ESCAPE);
      },
  });
  EXPECT_EQ(result, 0);
  // Exactly one command in the whole run: neither the Enter nor the click left an IDOK.
  EXPECT_EQ(seen.commands, (std::vector<WPARAM>{IDCANCEL}));
}

TEST_F(DialogsTest, EnterInTheOpenListTakesTheHighlightedEntryAndLeavesTheDialogOpen) {
  int result = Run({
      [] {
        SetFocus(GetDlgItem(seen.dialog, 410));
        headless::PressKeys({VK_MENU, VK_DOWN});  // opens on entry 3
      },
      [] {
        ASSERT_EQ(SendDlgItemMessage(seen.dialog, 410, CB_GETDROPPEDSTATE, 0, 0), TRUE);
        headless::PressKey(VK_DOWN);
        headless::PressKey(VK_DOWN);
        // Two steps down from entry 3 highlight entry 5; this Enter should take it and go no
        // further.
        headless::PressKey(VK_RETURN);
      },
      [] {
        EXPECT_EQ(SendDlgItemMessage(seen.dialog, 410, CB_GETDROPPEDSTATE, 0, 0), FALSE);
        EXPECT_EQ(SendDlgItemMessage(seen.dialog, 410, CB_GETCURSEL, 0, 0), 5);
        // The box may report the change of selection under its own id, 410. An IDOK here would
        // mean that the Enter also pressed OK.
        EXPECT_TRUE(seen.commands.empty() || seen.commands == std::vector<WPARAM>{410})
            << "Enter in the open list reached the default button";
        // With the list closed, Enter presses the default button again.
        headless::PressKey(VK_RETURN);
      },
  });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(seen.selectionAtOk, 5);
}

// The focus leaving the box closes its list and lets the mouse go, here by a mnemonic.
TEST_F(DialogsTest, TheOpenListClosesWhenTheFocusLeavesTheBox) {
  int result = Run({
      [] { headless::Click(Centre(410)); },
      [] {
        ASSERT_EQ(SendDlgItemMessage(seen.dialog, 410, CB_GETDROPPEDSTATE, 0, 0), TRUE);
        headless::PressKeys({VK_MENU, 'S'});
      },
      [] {
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), 411);
        EXPECT_EQ(SendDlgItemMessage(seen.dialog, 410, CB_GETDROPPEDSTATE, 0, 0), FALSE);
        // The dropped list is a top-level window of its own, so the dialog is the last one shown
        // only when the list has gone.
        EXPECT_EQ(ShownTopLevels().back(), seen.dialog) << "the list still shows";
        EXPECT_FALSE(GetCapture()) << "the mouse is still held";
        headless::PressKey(VK_RETURN);
      },
  });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(seen.checkAtOk, BST_CHECKED);
}

// A quit that arrives while the dialog runs ends it and still reaches the program's loop.
TEST_F(DialogsTest, AQuitEndsTheDialogAndReachesTheOuterLoop) {
  // No step closes the dialog; the quit alone has to end it.
  Run({[] { PostQuitMessage(5); }});
  EXPECT_FALSE(IsWindow(seen.dialog));
  EXPECT_TRUE(IsWindowEnabled(owner_));
  // Drain gives back the exit code, 5, only if the dialog's loop passed the quit on instead of
  // using it up.
  EXPECT_EQ(Drain(), WPARAM(5)) << "the quit was lost";
}

TEST_F(DialogsTest, EscapeIsCommandTwo) {
  EXPECT_EQ(Run({[] { headless::PressKey(VK_ESCAPE); }}), 0);
  EXPECT_EQ(seen.commands, (std::vector<WPARAM>{IDCANCEL}));
}

TEST_F(DialogsTest, ClicksReachButtonsAndPassThroughStaticsToTheDialog) {
  int result = Run({
      [] { headless::DoubleClick(Centre(416)); },
      [&] {
        // The owner takes no input while the dialog runs.
        Log().clear();
        // A point inside the owner's rectangle, which runs from 50 to 530 across and 30 to 310
        // down. The log is cleared first so that the next step sees only what came after.
        headless::Click({500, 290});
      },
      [&] {
        for (const Received& r : Log()) EXPECT_NE(r.window, owner_) << r.message;
        headless::Click(Centre(411));
      },
      [] { headless::Click(Centre(IDOK)); },
  });
  EXPECT_EQ(result, 7);
  // Twice the same id: the double click reached the dialog as a press and a double-click message,
  // both over the frame.
  EXPECT_EQ(seen.clickedChildren, (std::vector<int>{416, 416}));
  std::vector<UINT> clicks;
  for (UINT m : seen.messages)
    if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK) clicks.push_back(m);
  // The single clicks on 411 and OK are missing here because those controls kept them.
  EXPECT_EQ(clicks, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
  EXPECT_EQ(seen.checkAtOk, BST_CHECKED);
  // One command for each click on a control, in the order of the clicks.
  EXPECT_EQ(seen.commands, (std::vector<WPARAM>{411, IDOK}));
}

TEST_F(DialogsTest, ControlsAskTheDialogForTheirColoursWhenTheyPaint) {
  // Closing at once is enough, as the controls have painted by then.
  Run({[] { headless::PressKey(VK_ESCAPE); }});
  const std::vector<int>& ids = seen.colourControls;
  for (int id : {416, 415, 410, 411, IDOK}) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
}

// Draws red into the black frame 416 whenever it asks for its colours, as the spin arrows do.
BOOL PaintingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The frame's request is answered here and does not reach TestDialogProc, so 416 is not noted in
  // seen.colourControls.
  if (message == WM_CTLCOLOR && ControlOf(lParam) == GetDlgItem(dialog, 416)) {
    HWND frame = GetDlgItem(dialog, 416);
    HDC dc = GetDC(frame);
    RECT r;
    GetClientRect(frame, &r);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Fills the frame's whole client area, so the test can tell whether the black edge survives
    // and whether red spills over it.
    FillRect(dc, &r, red);
    DeleteObject(red);
    ReleaseDC(frame, dc);
    return FALSE;
  }
  // Everything else must go on to TestDialogProc, which stores seen.dialog for the steps and ends
  // the dialog on Escape.
  return TestDialogProc(dialog, message, wParam, lParam);
}

TEST_F(DialogsTest, WhatTheDialogDrawsIntoAFrameWhileItPaintsStaysInside) {
  // Builds the script itself because Run installs TestDialogProc, while this test needs
  // PaintingDialogProc.
  Script script({[] {
    HWND frame = GetDlgItem(seen.dialog, 416);
    RECT r;
    GetWindowRect(frame, &r);
    // A picture of the whole screen, so the coordinates from GetWindowRect serve as pixel
    // positions unchanged.
    HBITMAP screen = headless::RenderScreen();
    HDC dc = CreateSurfaceDC(screen, {0, 0}, {0, 0, 1024, 768});
    EXPECT_EQ(GetPixel(dc, (r.left + r.right) / 2, (r.top + r.bottom) / 2), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, r.left, r.top + 2), RGB(0, 0, 0));  // the frame
    // One pixel to the left of the frame: still the dialog's grey, so no red got out.
    EXPECT_EQ(GetPixel(dc, r.left - 1, r.top + 2), RGB(192, 192, 192));  // the dialog around it
    DeleteDC(dc);
    if (::testing::Test::HasFailure()) WritePng(screen, "frame_static.actual.png");
    DeleteObject(screen);
    headless::PressKey(VK_ESCAPE);
  }});
  auto t = ParseDialogTemplate(EveryControl);
  DialogBoxIndirect(ProgramInstance(), *t, owner_, PaintingDialogProc);
}

TEST_F(DialogsTest, TheDropDownListOpensScrollsAndChoosesByMouse) {
  int result = Run({
      [] { headless::Click(Centre(410)); },
      [] {
        ASSERT_EQ(SendDlgItemMessage(seen.dialog, 410, CB_GETDROPPEDSTATE, 0, 0), TRUE);
        // The second visible row of the list below the box.
        RECT box;
        GetWindowRect(GetDlgItem(seen.dialog, 410), &box);
        // Below the box come 1 pixel of list border and a first row of 13; 6 more lands inside the
        // second row, 20 pixels under the box.
        POINT row{box.left + 10, box.bottom + 1 + 13 + 6};
        headless::MouseMove(row);
        headless::Click(row);
      },
      [] {
        EXPECT_EQ(SendDlgItemMessage(seen.dialog, 410, CB_GETDROPPEDSTATE, 0, 0), FALSE);
        headless::PressKey(VK_RETURN);
      },
  });
  EXPECT_EQ(result, 7);
  EXPECT_GE(seen.selectionAtOk, 1);
  // Entry 3 was selected at the start, so any other value shows that the click chose something.
  EXPECT_NE(seen.selectionAtOk, 3);
}

// The list of 29 entries shows 3 rows. Each notch of the wheel scrolls 3 rows, away from the
// user up, towards the user down, never past either end; the closed box ignores the wheel.
// The list opens scrolled to show the selected fourth entry at its bottom: first row 1.
TEST_F(DialogsTest, TheWheelScrollsTheDroppedList) {
  // A notch moves 3 rows from first row 1, held between 0 and 29 - 3 = 26. One notch up gives -2,
  // so 0; {-2, 1} gives 1 + 6 - 3 = 4; {-20} gives 61, so 26; and one notch back from there gives
  // 23.
  const struct {
    std::vector<int> notches;
    int top;
  } cases[] = {
      {{}, 1}, {{-1}, 4}, {{-1, -1}, 7}, {{1}, 0}, {{-2, 1}, 4}, {{-20}, 26}, {{-20, 1}, 23}, {{5}, 0},
  };
  for (const auto& c : cases) {
    // Starts at -1, which no case expects, so a step that never ran cannot pass.
    int top = -1;
    // Each case opens a new dialog and so begins at first row 1, whatever the case before scrolled
    // to.
    Run({[] { headless::Click(Centre(410)); },
         [&] {
           for (int n : c.notches) headless::Wheel(Centre(410), n);
         },
         [&] {
           top = static_cast<int>(SendDlgItemMessage(seen.dialog, 410, CB_GETTOPINDEX, 0, 0));
           // The first Escape closes the list, the second the dialog.
           headless::PressKey(VK_ESCAPE);
           headless::PressKey(VK_ESCAPE);
         }});
    EXPECT_EQ(top, c.top) << "case " << (&c - cases);
  }
  int closedTop = -1;
  Run({[] { headless::Click(Centre(410)); },
       [] { headless::PressKey(VK_ESCAPE); },  // closed again, the box keeps the keyboard
       [] { headless::Wheel(Centre(410), -3); },
       [&] {
         closedTop = static_cast<int>(SendDlgItemMessage(seen.dialog, 410, CB_GETTOPINDEX, 0, 0));
         headless::PressKey(VK_ESCAPE);
       }});
  // Unmoved: had the three notches counted, the first row would be 10.
  EXPECT_EQ(closedTop, 1);
}

// The thumb shows the visible part: 3 of 29 rows make it short, at the top of the track
// for the first rows, at its bottom for the last, and between for the middle. Its rows are
// found by the light edge of its left column; the bare track there is grey.
TEST_F(DialogsTest, TheScrollBarsThumbShowsWhereAndHowMuchOfTheListIsVisible) {
  struct Thumb {
    // top and bottom are the first and last light rows found, both inclusive, and -1 when there is
    // none. trackBottom is one past the track's last row.
    int top = -1, bottom = -1, trackTop = 0, trackBottom = 0;
  };
  // Finds the thumb by its pixels, so it has to run while the list is open.
  auto measure = [](Thumb& t) {
    HWND list = ShownTopLevels().back();
    RECT lr;
    GetWindowRect(list, &lr);
    HBITMAP screen = headless::RenderScreen();
    HDC dc = CreateSurfaceDC(screen, {0, 0}, {0, 0, 4096, 4096});
    int x = lr.right - 16;  // the bar's first column right of its black left edge
    // Between the arrow buttons, 16 pixels each inside the list's border.
    t.trackTop = lr.top + 1 + 16;
    t.trackBottom = lr.bottom - 1 - 16;
    for (int y = t.trackTop; y < t.trackBottom; ++y)
      if (GetPixel(dc, x, y) == RGB(255, 255, 255)) {
        if (t.top < 0) t.top = y;
        t.bottom = y;
      }
    DeleteDC(dc);
    DeleteObject(screen);
  };
  Thumb first, middle, last;
  Run({[] {
         // Selecting entry 0 before opening makes the list start at row 0 instead of 1.
         SendDlgItemMessage(seen.dialog, 410, CB_SETCURSEL, 0, 0);
         headless::Click(Centre(410));
       },
       [&] {
         measure(first);
         // Four notches of 3 rows: the first row goes from 0 to 12, well inside the list.
         headless::Wheel(Centre(410), -4);
       },
       [&] {
         measure(middle);
         // Far more than needed: 12 + 60 is held at 26, the last possible first row.
         headless::Wheel(Centre(410), -20);
       },
       [&] {
         measure(last);
         headless::PressKey(VK_ESCAPE);
         headless::PressKey(VK_ESCAPE);
       }});
  int track = first.trackBottom - first.trackTop;
  EXPECT_EQ(first.top, first.trackTop) << "first rows: the thumb starts at the track's top";
  // The last row of the track is trackBottom - 1; the light edge may stop one row short of it.
  EXPECT_GE(last.bottom, last.trackBottom - 2) << "last rows: it ends at the track's bottom";
  EXPECT_LT(first.top, middle.top);
  EXPECT_LT(middle.top, last.top);
  for (const Thumb& t : {first, middle, last}) {
    // Fails if no light row was found, since top would still be -1.
    EXPECT_GT(t.top, 0);
    // 3 of 29 rows: a short thumb, though never shorter than a few pixels.
    EXPECT_LE(t.bottom - t.top + 2, track / 2);
    EXPECT_EQ(t.bottom - t.top, first.bottom - first.top) << "the same length wherever it is";
  }
}

TEST_F(DialogsTest, OpeningAndClosingAHundredTimesLeavesNothingBehind) {
  // This first run comes before the counts, so what is loaded once and kept does not look like a
  // leak.
  Run({[] { headless::PressKey(VK_ESCAPE); }});  // icons and fonts load once
  GdiObjectCounts gdi = GetGdiObjectCounts();
  UserObjectCounts user = GetUserObjectCounts();
  for (int i = 0; i < 100; ++i)
    Run({[] { headless::Click(Centre(410)); }, [] { headless::PressKey(VK_ESCAPE); },
         [] { headless::PressKey(VK_ESCAPE); }});
  // Equal counts after a hundred runs: even one object kept per run would show as a hundred too
  // many.
  EXPECT_EQ(GetGdiObjectCounts(), gdi);
  EXPECT_EQ(GetUserObjectCounts(), user);
}

TEST_F(DialogsTest, TemplatesThatDoNotParse) {
  EXPECT_FALSE(ParseDialogTemplate("control pushbutton 1 \"OK\" 1 2 3 4"));  // no dialog line
  // An unknown kind of control fails the whole template, as do the unknown style word and the
  // unclosed quote in the next two.
  EXPECT_FALSE(ParseDialogTemplate("dialog \"x\" 1 2 3 4\ncontrol slider 1 \"\" 1 2 3 4"));
  EXPECT_FALSE(ParseDialogTemplate("dialog \"x\" 1 2 3 4\ncontrol edit 1 \"\" 1 2 3 4 sparkly"));
  EXPECT_FALSE(ParseDialogTemplate("dialog \"x 1 2 3 4"));
  // No dialog is to be found under this id. -1 reports that failure and stays distinct from the 0
  // that Cancel gives.
  EXPECT_EQ(DialogBox(ProgramInstance(), 31999, owner_, TestDialogProc), -1);
}

// Centred in the work area, here the screen's lower right part beside and below panels.
TEST_F(DialogsTest, MessageBoxWithoutOwnerReturnsOkCentredInTheWorkArea) {
  const RECT area{300, 200, 1024, 700};
  headless::SetWorkArea(area);
  Script script({[&] {
    HWND box = GetActiveWindow();
    EXPECT_EQ(GetWindowText(box), "Lumivane");
    RECT r;
    GetWindowRect(box, &r);
    EXPECT_NEAR((r.left + r.right) / 2, (area.left + area.right) / 2, 4);
    EXPECT_NEAR((r.top + r.bottom) / 2, (area.top + area.bottom) / 2, 4);
    headless::PressKey(VK_RETURN);
  }});
  EXPECT_EQ(MessageBox(HWND(), "Lumivane is already running", "Lumivane", MB_ICONINFORMATION), IDOK);
}

}  // namespace
}  // namespace plat::testing
