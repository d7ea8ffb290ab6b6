// A one-line edit field: it shows, selects and scrolls its text, and unless read-only takes
// typing (over the whole text when all of it is selected), tells its parent when it loses
// the keyboard (EN_KILLFOCUS) and passes Up, Down, Page Up and Page Down on as WM_VSCROLL, so a
// dialog can spin a number in it. Automatic horizontal scroll keeps the caret in view.
#include <algorithm>

#include "platform/draw/gdi.h"
#include "platform/window/controls.h"
#include "platform/window/look.h"
#include "platform/window/system_classes.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

constexpr const char* EditClassName = "edit";
constexpr int Margin = 1;

// The text itself stays in the Window; caret is a byte index into it, from 0 to its size
// inclusive. Selection is all or nothing: there is no partial range.
struct EditState : WindowExtra {
  std::size_t caret = 0;
  bool allSelected = false;
  int scroll = 0;  // pixels of text scrolled out at the left
};

EditState& State(HWND edit) { return EnsureExtra<EditState>(*Find(edit)); }

int TextWidth(const std::string& text) { return MeasureDialogText(text).cx; }

// Shifts the text just far enough to show the caret. In a client area 102 wide, 100 pixels are
// visible: a caret at 130 makes scroll 30, and one then moved to 20 makes it 20. It repaints even
// when nothing scrolls, as the caret or selection may have changed.
void ScrollToCaret(HWND edit) {
  Window* w = Find(edit);
  EditState& s = State(edit);
  RECT r;
  GetClientRect(edit, &r);
  int visible = std::max(1, r.right - 2 * Margin);
  int x = TextWidth(w->text.substr(0, s.caret));
  if (x - s.scroll > visible) s.scroll = x - visible;
  if (x < s.scroll) s.scroll = x;
  InvalidateRect(edit, nullptr, TRUE);
}

void Paint(HWND edit, HDC dc) {
  Window* w = Find(edit);
  EditState& s = State(edit);
  FillWithControlColour(edit, dc, CTLCOLOR_EDIT);
  COLORREF ink = GetTextColor(dc);
  RECT r;
  GetClientRect(edit, &r);
  SelectObject(dc, DialogFont());
  SIZE size = MeasureText(dc, w->text);
  int x = Margin - s.scroll, y = (r.bottom - size.cy) / 2;
  bool focused = GetFocus() == edit;
  RECT clip{Margin, 0, r.right - Margin, r.bottom};
  if (focused && s.allSelected && !w->text.empty()) {
    RECT selection{std::max<int>(x, clip.left), y, std::min<int>(x + size.cx, clip.right), y + size.cy};
    FillColor(dc, selection, ColorSelection);
    ink = ColorWhite;
  }
  DrawClippedText(dc, x, y, clip, w->text, ink);
  if (focused && !s.allSelected) {
    // The caret may stand at the very end of the visible width: in a client area 102 wide that is
    // 1 + 100 = 101, the last column, which the right margin leaves free.
    int cx = x + MeasureText(dc, w->text.substr(0, s.caret)).cx;
    FillColor(dc, {cx, y, cx + 1, y + size.cy}, ColorBlack);
  }
}

// Clamps the target, so callers may pass one past the end, and drops the selection. Edits call it
// after changing the text, even for an unmoved caret, to get the scroll and repaint.
void MoveCaret(HWND edit, std::size_t to) {
  EditState& s = State(edit);
  s.caret = std::min(to, Find(edit)->text.size());
  s.allSelected = false;
  ScrollToCaret(edit);
}

void ClearText(HWND edit) {
  Find(edit)->text.clear();
  MoveCaret(edit, 0);
}

WPARAM SpinCode(WPARAM key) {
  switch (key) {
    case VK_UP: return SB_LINEUP;
    case VK_DOWN: return SB_LINEDOWN;
    case VK_PRIOR: return SB_PAGEUP;
    // Only VK_NEXT is left, as EditProc passes just these four keys.
    default: return SB_PAGEDOWN;
  }
}

LRESULT EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(edit);
  if (!w) return 0;
  EditState& s = EnsureExtra<EditState>(*w);
  switch (message) {
    case WM_PAINT:
      PaintWith(edit, [&](HDC dc) { Paint(edit, dc); });
      return 0;
    case EM_GETRECT:
      if (lParam) {
        RECT r;
        GetClientRect(edit, &r);
        *reinterpret_cast<RECT*>(lParam) = {Margin, 0, r.right - Margin, r.bottom};
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETTEXT:
      DefWindowProc(edit, message, wParam, lParam);
      // The old caret could lie past the end of the new text.
      s.caret = 0;
      s.scroll = 0;
      s.allSelected = false;
      InvalidateRect(edit, nullptr, TRUE);
      return TRUE;
    // wParam is not looked at: the range either selects everything or just puts the caret at its
    // end. For "120", an end of 3 or -1 selects all, while an end of 1 selects nothing and puts
    // the caret after the 1.
    case EM_SETSEL:
      // (0, -1) selects everything, with the caret at the end.
      s.allSelected = lParam == -1 || static_cast<std::size_t>(lParam) >= w->text.size();
      s.caret = s.allSelected ? w->text.size() : std::min<std::size_t>(static_cast<std::size_t>(lParam), w->text.size());
      ScrollToCaret(edit);
      return 0;
    case WM_LBUTTONDOWN: {
      SetFocus(edit);
      // The caret goes to the character boundary nearest the click.
      int x = GET_X_LPARAM(lParam) - Margin + s.scroll;
      std::size_t best = 0;
      int bestDistance = 0;
      // A tie keeps the left boundary: with boundaries at 0, 6 and 12, a click at 9 picks 6 and
      // one at 10 picks 12.
      for (std::size_t i = 0; i <= w->text.size(); ++i)
        if (int d = std::abs(TextWidth(w->text.substr(0, i)) - x); i == 0 || d < bestDistance) {
          best = i;
          bestDistance = d;
        }
      MoveCaret(edit, best);
      return 0;
    }
    case WM_KEYDOWN:
      switch (wParam) {
        // caret is unsigned: 0 - 1 would wrap round and be clamped to the end of the text.
        case VK_LEFT: MoveCaret(edit, s.caret ? s.caret - 1 : 0); break;
        case VK_RIGHT: MoveCaret(edit, s.caret + 1); break;
        case VK_HOME: MoveCaret(edit, 0); break;
        case VK_END: MoveCaret(edit, w->text.size()); break;
        case VK_DELETE:
          if (w->style & ES_READONLY) break;
          if (s.allSelected) ClearText(edit);
          else if (s.caret < w->text.size()) {
            w->text.erase(s.caret, 1);
            MoveCaret(edit, s.caret);
          }
          break;
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
          if (!(w->style & ES_READONLY)) SendMessage(GetParent(edit), WM_VSCROLL, SpinCode(wParam), MakeControlParam(edit, 0));
          break;
        default: break;
      }
      return 0;
    case WM_CHAR:
      if (w->style & ES_READONLY) return 0;
      // Backspace at the start of the text matches no branch, and other control characters, such
      // as Tab and Enter, are below 32 and dropped.
      if (wParam == VK_BACK && s.allSelected) {
        ClearText(edit);
      } else if (wParam == VK_BACK && s.caret > 0) {
        w->text.erase(s.caret - 1, 1);
        MoveCaret(edit, s.caret - 1);
      } else if (wParam >= 32) {
        // ClearText sets the caret to 0 in the same state that s refers to, so the insertion below
        // stays in range.
        if (s.allSelected) ClearText(edit);
        w->text.insert(s.caret, 1, static_cast<char>(wParam));
        MoveCaret(edit, s.caret + 1);
      }
      return 0;
    case WM_SETFOCUS:
      NoteDialogFocus(edit);
      InvalidateRect(edit, nullptr, TRUE);
      return 0;
    case WM_KILLFOCUS:
      s.allSelected = false;
      InvalidateRect(edit, nullptr, TRUE);
      // The parent is told last, once the field's own state is settled, because its handler runs
      // before SendMessage returns.
      if (!(w->style & ES_READONLY))
        SendMessage(GetParent(edit), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(edit)), MakeControlParam(edit, EN_KILLFOCUS));
      return 0;
    case WM_GETDLGCODE:
      // By the Windows convention this asks the dialog to leave characters and arrow keys to the
      // field, and says that it understands EM_SETSEL.
      return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    default:
      return DefWindowProc(edit, message, wParam, lParam);
  }
}

}  // namespace

void RegisterEditClass() { RegisterSystemClass(EditClassName, EditProc); }

}  // namespace plat::detail
