// The drop-down list combo box: a box showing the selected entry with a button beside it,
// and a list that drops below it, scrolled by a bar (whose thumb shows where the visible
// rows lie and how many of the entries they are) and by the mouse wheel when the entries do
// not fit. Keys: Up and Down change the selection, Alt+Down or F4 open and close the list,
// Enter takes the highlighted entry, Escape closes without a change.
#include <algorithm>
#include <cstring>

#include "platform/draw/gdi.h"
#include "platform/window/backend.h"
#include "platform/window/controls.h"
#include "platform/window/look.h"
#include "platform/window/rects.h"
#include "platform/window/system_classes.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

constexpr const char* ComboBoxClassName = "combobox";
constexpr int ScrollBarWidth = 16;
constexpr int SmallestThumb = 6;
constexpr int WheelRows = 3;  // rows a notch of the wheel scrolls

// A non-null list is what marks the combo box as open. While it is open, keys and mouse move only
// hot; selected changes when an entry is taken, so closing without a choice has nothing to undo.
struct ComboState : WindowExtra {
  std::vector<std::string> items;
  int selected = -1;
  int droppedHeight = 0;  // the template's height: box and list together
  HWND list;              // the dropped list while open
  int top = 0;            // first entry shown in the list
  int hot = -1;           // entry under the mouse or the arrow keys while open
};

// The way back from the popup to its combo box. The popup's owner is the top-level window, so
// GetParent would not lead there.
struct ListState : WindowExtra {
  HWND combo;
};

ComboState& State(HWND combo) { return EnsureExtra<ComboState>(*Find(combo)); }

// Painting, mouse hits and the list's height all use this one value, so rows are clicked where
// they are drawn.
int ItemHeight() { return DialogFontHeight() + 1; }

// The rows that fit in the template's height below the box, less two pixels of border: at least 3,
// but no more than there are entries, and 1 for an empty list. With a dropped height of 100, a box
// of 20 and rows of 13, (100 - 20 - 2) / 13 gives 6; ten entries show 6 rows, four entries show 4.
int VisibleRows(HWND combo) {
  ComboState& s = State(combo);
  RECT r;
  GetClientRect(combo, &r);
  int rows = std::max(3, (s.droppedHeight - r.bottom - 2) / ItemHeight());
  return std::min<int>(rows, std::max<int>(1, static_cast<int>(s.items.size())));
}

// The largest first row that still fills the list: ten entries in 6 rows give 4, and 0 means
// nothing to scroll.
int LastTop(HWND combo) { return std::max(0, static_cast<int>(State(combo).items.size()) - VisibleRows(combo)); }

// The scroll bar's track between its arrow buttons, and the thumb on it, in the list's
// client coordinates.
RECT Track(HWND list) {
  RECT r;
  GetClientRect(list, &r);
  // The extra pixel at the left leaves out the bar's black edge line.
  return {r.right - ScrollBarWidth + 1, ScrollBarWidth, r.right, r.bottom - ScrollBarWidth};
}
RECT Thumb(HWND combo, HWND list) {
  ComboState& s = State(combo);
  RECT track = Track(list);
  int length = track.bottom - track.top, count = static_cast<int>(s.items.size());
  // The thumb takes the visible share of the track: 68 pixels with 6 of 10 rows shown gives 40.
  // The inner min keeps the lower bound from passing the upper one on a very short track, which
  // std::clamp does not allow.
  int thumb = std::clamp(count ? length * VisibleRows(combo) / count : length, std::min(SmallestThumb, length), length);
  int last = LastTop(combo);
  // The free part of the track is shared out over the scroll positions: (68 - 40) * 2 / 4 puts the
  // thumb 14 pixels down when top is 2 of 4. At the last position it touches the track's end.
  int top = track.top + (last > 0 ? (length - thumb) * s.top / last : 0);
  return {track.left, top, track.right, top + thumb};
}

// Takes any value and clamps it, so callers can pass top - 1 or top + rows without checking. The
// highlighted entry stays as it is, even when it scrolls out of view.
void ScrollTo(HWND combo, int top) {
  ComboState& s = State(combo);
  top = std::clamp(top, 0, LastTop(combo));
  if (top == s.top) return;
  s.top = top;
  if (s.list) InvalidateRect(s.list, nullptr, FALSE);
}

// Sent from Choose only; CB_SETCURSEL changes the selection without telling the parent.
void Notify(HWND combo) {
  SendMessage(GetParent(combo), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(combo)),
              MakeControlParam(combo, CBN_SELCHANGE));
}

// Scrolls as little as needed: with 6 rows and top 0, entry 7 makes top 2, so rows 2 to 7 show. It
// does not redraw; the caller shows or invalidates the list afterwards.
void ScrollIntoView(HWND combo, int item) {
  ComboState& s = State(combo);
  int rows = VisibleRows(combo);
  if (item < s.top) s.top = item;
  if (item >= s.top + rows) s.top = item - rows + 1;
  s.top = std::clamp(s.top, 0, std::max(0, static_cast<int>(s.items.size()) - rows));
}

// Does nothing when already closed, so focus loss and destruction can call it at any time.
void CloseList(HWND combo) {
  ComboState& s = State(combo);
  if (!s.list) return;
  HWND list = s.list;
  // Cleared before the capture and the window go, so that a message reaching the combo box during
  // those calls finds the list closed and does not destroy it twice.
  s.list = HWND();
  ReleaseCapture();
  DestroyWindow(list);
  InvalidateRect(combo, nullptr, TRUE);
}

void OpenList(HWND combo) {
  ComboState& s = State(combo);
  if (s.list) return;
  RECT r;
  GetWindowRect(combo, &r);
  int height = VisibleRows(combo) * ItemHeight() + 2;
  // Below the box if it fits in the work area, else above it. With the box from 560 to 580, a list
  // 80 high and a work area ending at 600, 660 is too low, so the list starts at 480.
  int y = r.bottom + height <= CurrentBackend().WorkArea().bottom ? r.bottom : r.top - height;
  s.list = CreateWindow(ComboListClassName, "", WS_POPUP | WS_BORDER, r.left, y, r.right - r.left, height,
                        TopLevelOf(combo), HMENU(), ProgramInstance(), nullptr);
  Window* lw = Find(s.list);
  if (!lw) return;
  // Set before the window is shown. The focus has to stay with the combo box, whose WM_KILLFOCUS
  // would close the list again; SW_SHOWNA below serves the same end. The link to the combo box
  // also comes first, as PaintList draws nothing without it.
  lw->noActivate = true;
  auto extra = std::make_unique<ListState>();
  extra->combo = combo;
  lw->extra = std::move(extra);
  // With nothing selected the highlight starts on the first entry.
  s.hot = std::max(s.selected, 0);
  ScrollIntoView(combo, s.hot);
  ShowWindow(s.list, SW_SHOWNA);
  // The combo box, not the list, takes the capture: ComboProc then sees each mouse event,
  // including the press outside that closes the list.
  SetCapture(combo);
}

// A choice made by the user, through the list or the arrow keys. Taking the entry that is already
// selected neither redraws nor notifies the parent.
void Choose(HWND combo, int item) {
  ComboState& s = State(combo);
  item = std::clamp(item, 0, static_cast<int>(s.items.size()) - 1);
  if (s.items.empty() || item == s.selected) return;
  s.selected = item;
  InvalidateRect(combo, nullptr, TRUE);
  Notify(combo);
}

// The button at the right end of the box, as wide as the box is high.
RECT ButtonFace(HWND combo) {
  RECT r;
  GetClientRect(combo, &r);
  // One pixel is left at the top, right and bottom for the box's outline: a box 100 by 20 gives a
  // face from 80 to 99 and from 1 to 19.
  return {r.right - r.bottom, 1, r.right - 1, r.bottom - 1};
}

// Where the selected entry shows: its highlight, and within it the room for the text.
RECT TextBox(HWND combo) {
  RECT r;
  GetClientRect(combo, &r);
  // The dividing line lies just left of the button face, and two more pixels stay free before it:
  // a face starting at 80 ends the highlight at 77.
  return {2, 2, ButtonFace(combo).left - 3, r.bottom - 2};
}
RECT TextRoom(HWND combo) {
  RECT t = TextBox(combo);
  return {t.left + 1, t.top, t.right, t.bottom};
}

void PaintBox(HWND combo, HDC dc) {
  ComboState& s = State(combo);
  FillWithControlColour(combo, dc, CTLCOLOR_EDIT);
  COLORREF ink = GetTextColor(dc);
  RECT r;
  GetClientRect(combo, &r);
  FrameColor(dc, r, ColorBlack);
  RECT face = ButtonFace(combo);
  FillColor(dc, {face.left - 1, 0, face.left, r.bottom}, ColorBlack);
  FillColor(dc, face, ColorFace);
  Bevel(dc, face, true, 2);
  int cx = (face.left + face.right) / 2;
  ArrowDown(dc, cx - 4, r.bottom / 2 - 3, 7, ColorBlack);
  FillColor(dc, {cx - 4, r.bottom / 2 + 2, cx + 3, r.bottom / 2 + 3}, ColorBlack);
  RECT text = TextBox(combo);
  if (s.selected >= 0 && s.selected < static_cast<int>(s.items.size())) {
    SelectObject(dc, DialogFont());
    const std::string& t = s.items[s.selected];
    SIZE size = MeasureText(dc, t);
    // The highlight shows in the box only while the list is closed; when open, the list shows its
    // own.
    if (GetFocus() == combo && !s.list) {
      FillColor(dc, text, ColorSelection);
      ink = ColorWhite;
    }
    DrawClippedText(dc, TextRoom(combo).left, (r.bottom - size.cy) / 2, text, t, ink);
  }
  if (GetFocus() == combo && !s.list) FocusRect(dc, text);
}

void PaintList(HWND list, HDC dc) {
  // The list can outlive its combo box or be painted before it is linked, so both are checked and
  // nothing is drawn if either is absent.
  ListState* ls = ExtraOf<ListState>(list);
  if (!ls || !Find(ls->combo)) return;
  ComboState& s = State(ls->combo);
  RECT r;
  GetClientRect(list, &r);
  FillColor(dc, r, ColorWhite);
  SelectObject(dc, DialogFont());
  int h = ItemHeight(), rows = VisibleRows(ls->combo);
  bool scrollBar = static_cast<int>(s.items.size()) > rows;
  // Rows end where the bar begins, so highlight and text are clipped before it.
  int textRight = scrollBar ? r.right - ScrollBarWidth : r.right;
  for (int i = 0; i < rows && s.top + i < static_cast<int>(s.items.size()); ++i) {
    RECT row{0, i * h, textRight, (i + 1) * h};
    bool hot = s.top + i == s.hot;
    if (hot) FillColor(dc, row, ColorSelection);
    DrawClippedText(dc, 3, row.top, row, s.items[s.top + i], hot ? ColorWhite : ColorBlack);
  }
  if (!scrollBar) return;
  // The bar: an arrow button at each end and a thumb on a grey track.
  RECT bar{textRight, 0, r.right, r.bottom};
  FillColor(dc, bar, ColorFace);
  FillColor(dc, {bar.left, 0, bar.left + 1, r.bottom}, ColorBlack);
  RECT up{bar.left + 1, 0, bar.right, ScrollBarWidth}, down{bar.left + 1, r.bottom - ScrollBarWidth, bar.right, r.bottom};
  for (const RECT& b : {up, down}) {
    FillColor(dc, b, ColorFace);
    Bevel(dc, b, true, 1);
  }
  FillColor(dc, {up.left, up.bottom - 1, up.right, up.bottom}, ColorBlack);
  FillColor(dc, {down.left, down.top, down.right, down.top + 1}, ColorBlack);
  int cx = (bar.left + bar.right) / 2;
  // Each arrow is four lines, 1, 3, 5 and 7 pixels wide. The upper one widens downwards from y =
  // 5; the lower one is its mirror image, with the tip at the bottom.
  for (int k = 0; k < 4; ++k) {
    FillColor(dc, {cx - k, 5 + k, cx + k + 1, 6 + k}, ColorBlack);
    FillColor(dc, {cx - k, down.bottom - 6 - k, cx + k + 1, down.bottom - 5 - k}, ColorBlack);
  }
  RECT thumb = Thumb(ls->combo, list);
  FillColor(dc, thumb, ColorFace);
  // The outline lies one pixel outside the thumb; its left side falls on the bar's black edge
  // line.
  FrameColor(dc, {thumb.left - 1, thumb.top - 1, thumb.right, thumb.bottom + 1}, ColorBlack);
  if (thumb.bottom - thumb.top > 2) Bevel(dc, {thumb.left, thumb.top, thumb.right - 1, thumb.bottom}, true, 1);
}

// A mouse event while the list is open (the combo box holds the capture).
void ListMouse(HWND combo, UINT message, POINT screen) {
  ComboState& s = State(combo);
  RECT lr;
  GetWindowRect(s.list, &lr);
  bool down = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
  // Only a press outside closes the list. Moves and releases there are ignored, so the pointer may
  // leave and come back.
  if (!Contains(lr, screen)) {
    if (down) CloseList(combo);
    return;
  }
  POINT p = screen;
  ScreenToClient(s.list, &p);
  RECT client;
  GetClientRect(s.list, &client);
  int rows = VisibleRows(combo);
  // Only presses act on the bar: an arrow scrolls one row, the track above or below the thumb a
  // full page, the thumb itself nothing. Moves and releases return here too, so letting go over
  // the bar takes no entry.
  if (static_cast<int>(s.items.size()) > rows && p.x >= client.right - ScrollBarWidth) {
    if (!down) return;
    RECT thumb = Thumb(combo, s.list);
    if (p.y < ScrollBarWidth) ScrollTo(combo, s.top - 1);
    else if (p.y >= client.bottom - ScrollBarWidth) ScrollTo(combo, s.top + 1);
    else if (p.y < thumb.top) ScrollTo(combo, s.top - rows);
    else if (p.y >= thumb.bottom) ScrollTo(combo, s.top + rows);
    return;
  }
  // With top 2 and rows of 13 pixels, y = 30 falls in the third row, entry 4.
  int item = s.top + p.y / ItemHeight();
  if (item >= static_cast<int>(s.items.size())) return;
  if (item != s.hot) {
    s.hot = item;
    InvalidateRect(s.list, nullptr, FALSE);
  }
  // The release takes the entry, so pressing on the box, dragging into the list and letting go
  // works as one gesture. The list closes first, so the parent handles CBN_SELCHANGE with the list
  // gone and the capture released.
  if (message == WM_LBUTTONUP) {
    CloseList(combo);
    Choose(combo, item);
  }
}

LRESULT ComboProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(combo);
  if (!w) return 0;
  ComboState& s = EnsureExtra<ComboState>(*w);
  switch (message) {
    case WM_CREATE: {
      // The template's height is the dropped height; the box itself is one line high.
      s.droppedHeight = w->rect.bottom - w->rect.top;
      MoveWindow(combo, w->rect.left, w->rect.top, w->rect.right - w->rect.left, ItemHeight() + 7, FALSE);
      return 0;
    }
    case WM_PAINT:
      PaintWith(combo, [&](HDC dc) { PaintBox(combo, dc); });
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE: {
      // Under the capture lParam is relative to the combo box even over the list, so screen
      // coordinates are used to compare the point with both windows.
      POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(combo, &screen);
      if (s.list) {
        RECT cr;
        GetWindowRect(combo, &cr);
        bool onBox = Contains(cr, screen);
        // The second press of a double click on the box matches neither branch, so the list that
        // the first press opened stays open.
        if (onBox && message == WM_LBUTTONDOWN) CloseList(combo);
        else if (!onBox) ListMouse(combo, message, screen);
      } else if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        SetFocus(combo);
        OpenList(combo);
      }
      return 0;
    }
    case WM_MOUSEWHEEL:
      // One notch away from the user gives 120 * 3 / 120 = 3, so top falls by three rows. The
      // wheel does nothing while the list is closed, so it cannot change the selection by
      // accident.
      if (s.list) ScrollTo(combo, s.top - GET_WHEEL_DELTA_WPARAM(wParam) * WheelRows / WHEEL_DELTA);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      bool alt = lParam & KF_ALTDOWN;
      // Alt+F4 must be let through before the next test, which would take it for a plain F4 and
      // toggle the list.
      if (wParam == VK_F4 && alt) return DefWindowProc(combo, message, wParam, lParam);
      if (wParam == VK_F4 || (alt && (wParam == VK_DOWN || wParam == VK_UP))) {
        if (s.list) CloseList(combo);
        else OpenList(combo);
        return 0;
      }
      int count = static_cast<int>(s.items.size());
      if (count == 0) return 0;
      // With the list open the arrows move only the highlight; closed, they go through Choose and
      // notify the parent at once. From no selection (-1), Up and Down both arrive at entry 0.
      int& at = s.list ? s.hot : s.selected;
      int target = at;
      if (wParam == VK_UP) target = std::max(0, at - 1);
      else if (wParam == VK_DOWN) target = std::min(count - 1, at + 1);
      else if (wParam == VK_HOME) target = 0;
      else if (wParam == VK_END) target = count - 1;
      if (s.list) {
        if (wParam == VK_RETURN) {
          int chosen = s.hot;
          CloseList(combo);
          Choose(combo, chosen);
        } else if (wParam == VK_ESCAPE) {
          CloseList(combo);
        } else if (target != at) {
          s.hot = target;
          ScrollIntoView(combo, target);
          InvalidateRect(s.list, nullptr, FALSE);
        }
      } else if (target != at) {
        Choose(combo, target);
      }
      return 0;
    }
    case WM_SETFOCUS:
      NoteDialogFocus(combo);
      InvalidateRect(combo, nullptr, TRUE);
      return 0;
    case WM_KILLFOCUS:
      // Closes without taking the highlighted entry, as Escape does.
      CloseList(combo);
      InvalidateRect(combo, nullptr, TRUE);
      return 0;
    case WM_DESTROY:
      // The list is owned by the top-level window, not by the combo box, so it would otherwise
      // stay behind.
      CloseList(combo);
      return 0;
    case WM_GETDLGCODE:
      // While the list is open the combo box asks for all keys, so that Enter and Escape reach it
      // instead of working the dialog's default and cancel buttons.
      return DLGC_WANTARROWS | DLGC_WANTCHARS | (s.list ? DLGC_WANTALLKEYS : 0);
    case CB_ADDSTRING:
    case CB_INSERTSTRING: {
      if (!lParam) return CB_ERR;
      // CB_ADDSTRING, a negative index and one past the end all append; entries are not sorted.
      int index = message == CB_ADDSTRING ? -1 : static_cast<int>(static_cast<LPARAM>(wParam));
      if (index < 0 || index > static_cast<int>(s.items.size())) index = static_cast<int>(s.items.size());
      s.items.insert(s.items.begin() + index, reinterpret_cast<const char*>(lParam));
      // Keeps the same entry selected: with entry 2 selected, inserting at 1 makes it 3. With none
      // selected, -1 is below any index and stays.
      if (s.selected >= index) ++s.selected;
      InvalidateRect(combo, nullptr, TRUE);
      return index;
    }
    case CB_SETCURSEL: {
      int index = static_cast<int>(static_cast<LPARAM>(wParam));
      bool valid = index >= 0 && index < static_cast<int>(s.items.size());
      // An index out of range clears the selection and returns CB_ERR; passing -1 does this on
      // purpose.
      s.selected = valid ? index : -1;
      InvalidateRect(combo, nullptr, TRUE);
      return valid ? index : CB_ERR;
    }
    case CB_GETCURSEL:
      return s.selected;
    case CB_GETCOUNT:
      return static_cast<LRESULT>(s.items.size());
    case CB_GETLBTEXT: {
      int index = static_cast<int>(static_cast<LPARAM>(wParam));
      if (index < 0 || index >= static_cast<int>(s.items.size()) || !lParam) return CB_ERR;
      // The caller's buffer needs room for the entry and its ending zero; the length returned
      // leaves the zero out.
      std::strcpy(reinterpret_cast<char*>(lParam), s.items[index].c_str());
      return static_cast<LRESULT>(s.items[index].size());
    }
    case CB_RESETCONTENT:
      s.items.clear();
      s.selected = -1;
      InvalidateRect(combo, nullptr, TRUE);
      return 0;
    case CB_SHOWDROPDOWN:
      if (wParam) OpenList(combo);
      else CloseList(combo);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return s.list ? TRUE : FALSE;
    case CB_GETTOPINDEX:
      return s.top;
    case CB_GETCOMBOBOXINFO:
      if (!lParam) return FALSE;
      *reinterpret_cast<COMBOBOXINFO*>(lParam) = {TextRoom(combo), ButtonFace(combo)};
      return TRUE;
    default:
      return DefWindowProc(combo, message, wParam, lParam);
  }
}

// Handles painting only: while the list is open, the mouse and the keys go to the combo box.
LRESULT ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PaintWith(list, [&](HDC dc) { PaintList(list, dc); });
    return 0;
  }
  return DefWindowProc(list, message, wParam, lParam);
}

}  // namespace

void RegisterComboBoxClass() {
  RegisterSystemClass(ComboBoxClassName, ComboProc);
  RegisterSystemClass(ComboListClassName, ListProc);
}

}  // namespace plat::detail
