// Modal dialogs from templates, and the dialog manager: the focus rule of WM_INITDIALOG,
// Tab and Shift+Tab, Enter for the default button, Escape as command 2, mnemonics, and the
// default push button following the focus.
#include <cctype>
#include <cstdlib>

#include "platform/draw/gdi.h"
#include "platform/resources/resources.h"
#include "platform/window/controls.h"
#include "platform/window/dialog_template.h"
#include "platform/window/frame_layout.h"
#include "platform/window/look.h"
#include "platform/window/rects.h"
#include "platform/window/system_classes.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

// Goes into the high word of the DM_GETDEFID answer, so the caller can tell a real id from the
// plain 0 given when there is no dialog state.
constexpr LRESULT DC_HASDEFID = 0x534B;

// Kept in the window's `extra`, which owns it, so it goes away with the window. A null StateOf
// therefore also tells the code below that the dialog no longer exists.
struct DialogState : WindowExtra {
  DialogProc procedure = nullptr;
  bool ended = false;
  int result = 0;
  int defaultId = IDOK;
  // The control that gets the focus the next time the dialog is activated.
  HWND lastFocus;
};

DialogState* StateOf(HWND dialog) { return ExtraOf<DialogState>(dialog); }

bool IsPushButton(HWND control) {
  Window* w = Find(control);
  if (!w || !IsButtonWindow(control)) return false;
  DWORD kind = w->style & 0xF;
  // Both kinds count, because NoteDialogFocus keeps switching buttons from one to the other.
  return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

std::vector<HWND> Controls(HWND dialog) {
  Window* w = Find(dialog);
  // Returns a copy of the list, so callers can send messages while looping over it even if a
  // handler adds or removes children.
  return w ? w->children : std::vector<HWND>{};
}

bool CanTakeFocus(HWND control) {
  Window* w = Find(control);
  return w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

// The second Find cannot give null, because CanTakeFocus has just found the same window. The order
// of the two tests matters.
bool IsTabStop(HWND control) { return CanTakeFocus(control) && (Find(control)->style & WS_TABSTOP); }

HWND FirstTabStop(HWND dialog) {
  for (HWND c : Controls(dialog))
    if (IsTabStop(c)) return c;
  return HWND();
}

// The next or previous control with a tab stop after `from`, wrapping around.
HWND NextTabStop(HWND dialog, HWND from, bool previous) {
  std::vector<HWND> all = Controls(dialog);
  if (all.empty()) return HWND();
  int n = static_cast<int>(all.size());
  int at = static_cast<int>(std::find(all.begin(), all.end(), from) - all.begin());
  // When `from` is not a child of the dialog, the start is chosen so that the first step lands on
  // the first control going forward and on the last going back.
  if (at == n) at = previous ? 0 : n - 1;
  for (int step = 1; step <= n; ++step) {
    // The remainder of a negative number is negative in C++, hence the second one: with 4
    // controls, one step back from 0 gives -1, then 3.
    HWND c = all[((at + (previous ? -step : step)) % n + n) % n];
    if (IsTabStop(c)) return c;
  }
  // Reached when no control is a tab stop; the focus then stays where it is.
  return from;
}

// Puts the focus on a control the way the keyboard does: an edit field gets its whole text
// selected.
void FocusControl(HWND control) {
  SetFocus(control);
  if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, -1);
}

// What Enter presses: the focused push button, else the dialog's default button.
HWND DefaultButton(HWND dialog) {
  HWND focus = GetFocus();
  // The parent test keeps a focused push button of another window from being pressed.
  if (IsPushButton(focus) && GetParent(focus) == dialog) return focus;
  DialogState* s = StateOf(dialog);
  return GetDlgItem(dialog, s ? s->defaultId : IDOK);
}

void Command(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  // A disabled button blocks its command, but a missing one does not: Escape sends IDCANCEL even
  // if the dialog has no such button, with a null control handle.
  if (control && !IsWindowEnabled(control)) return;
  SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MakeControlParam(control, BN_CLICKED));
}

// Alt+letter, or the letter alone where the focus takes no characters: the control whose
// text underlines it. A text label hands the focus on to the control after it.
bool Mnemonic(HWND dialog, char c) {
  // The cast is needed because toupper is undefined for negative values, which letters beyond
  // ASCII can have as plain char.
  char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (!wanted) return false;
  std::vector<HWND> all = Controls(dialog);
  int n = static_cast<int>(all.size());
  int at = static_cast<int>(std::find(all.begin(), all.end(), GetFocus()) - all.begin());
  // The search starts after the focused control and tries that one last, so pressing a letter
  // again steps through the controls sharing it. With 3 controls and the focus on index 1 the
  // order is 2, 0, 1.
  for (int step = 1; step <= n; ++step) {
    HWND control = all[(at + step) % n];
    Window* w = Find(control);
    if (!w || !CanTakeFocus(control) || MnemonicOf(w->text) != wanted) continue;
    LRESULT code = SendMessage(control, WM_GETDLGCODE, 0, 0);
    if (code & DLGC_STATIC) {
      FocusControl(NextTabStop(dialog, control, false));
    } else if (code & DLGC_BUTTON) {
      SetFocus(control);
      SendMessage(control, BM_CLICK, 0, 0);
    } else {
      FocusControl(control);
    }
    return true;
  }
  return false;
}

// Adding half the divisor rounds to the nearest pixel: 5 units with base 6 and divisor 4 give (30
// + 2) / 4 = 8 for an exact 7.5.
int ToPixels(int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; }

LRESULT DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState* s = StateOf(dialog);
  // The program's procedure sees each message first. While CreateWindow is still running there is
  // no state yet, so the early messages skip it.
  if (s && s->procedure) {
    BOOL handled = s->procedure(dialog, message, wParam, lParam);
    // The procedure may have destroyed the dialog and its state, so the old pointer must not be
    // used before this new lookup.
    if (!(s = StateOf(dialog))) return handled;
    // A non-zero answer to WM_CTLCOLOR is the brush to use.
    if (handled) return handled;
  }
  switch (message) {
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(dialog, &r);
      FillColor(HDC(static_cast<std::uintptr_t>(wParam)), r, ColorFace);
      return 1;
    }
    case WM_CLOSE:
      // Closing destroys nothing here: it becomes a Cancel command for the procedure to answer. It
      // is posted, so it runs after the current message is finished.
      PostMessage(dialog, WM_COMMAND, IDCANCEL, MakeControlParam(GetDlgItem(dialog, IDCANCEL), BN_CLICKED));
      return 0;
    case WM_ACTIVATE:
      if (!s) break;
      if (wParam == WA_INACTIVE) {
        s->lastFocus = GetFocus();
      } else {
        // The remembered control may have been destroyed or may belong to another window, so it is
        // checked before use. With no tab stop either, the dialog itself takes the focus and still
        // gets the keys.
        HWND target = IsWindow(s->lastFocus) && GetParent(s->lastFocus) == dialog ? s->lastFocus : FirstTabStop(dialog);
        if (target) SetFocus(target);
        else SetFocus(dialog);
      }
      return 0;
    case DM_GETDEFID:
      return s ? MAKELPARAM(s->defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
      // Only the id changes here; the buttons get their new look at the next NoteDialogFocus.
      if (s) s->defaultId = static_cast<int>(wParam);
      return TRUE;
    default:
      break;
  }
  return DefWindowProc(dialog, message, wParam, lParam);
}

HWND CreateDialog(HINSTANCE instance, const DialogTemplate& t, HWND owner, DialogProc procedure) {
  SIZE base = DialogBaseUnits();
  auto px = [&](int x) { return ToPixels(x, base.cx, 4); };
  auto py = [&](int y) { return ToPixels(y, base.cy, 8); };
  // The dialog is made hidden, so WM_INITDIALOG can fill it in before DialogBoxIndirect shows it.
  DWORD style = t.style & ~WS_VISIBLE;
  // The template gives the client size, so the frame is measured on a trial window of 1000 by
  // 1000. If its client area runs from 4 to 996 across, the frame adds 4 + 4 = 8 to the width.
  RECT frame = ClientAreaFor(style, 1000, 1000);
  int width = px(t.width) + frame.left + (1000 - frame.right);
  int height = py(t.height) + frame.top + (1000 - frame.bottom);
  POINT at{px(t.x), py(t.y)};
  // With an owner the template position counts from the owner's client area, without one from the
  // screen.
  if (owner) ClientToScreen(owner, &at);
  HWND dialog = CreateWindow(DialogClassName, t.caption.c_str(), style, at.x, at.y, width, height, owner, HMENU(),
                             instance, nullptr);
  Window* w = Find(dialog);
  if (!w) return HWND();
  auto state = std::make_unique<DialogState>();
  state->procedure = procedure;
  // The first default push button in the template wins. The class is tested too, because the same
  // low style bits mean something else for other controls.
  for (const DialogControl& c : t.controls)
    if (c.className == "button" && (c.style & 0xF) == BS_DEFPUSHBUTTON) {
      state->defaultId = c.id;
      break;
    }
  // The state must be in place before the controls are made, so that messages they send to their
  // parent already find it.
  w->extra = std::move(state);
  for (const DialogControl& c : t.controls)
    CreateWindow(c.className.c_str(), c.text.c_str(), c.style, px(c.x), py(c.y), px(c.width), py(c.height), dialog,
                 ChildId(c.id), instance, nullptr);
  return dialog;
}

}  // namespace

// Dialogs take double clicks: a quick second click on a spin arrow is a second press.
void RegisterDialogClass() { RegisterSystemClass(DialogClassName, DialogWindowProc, CS_DBLCLKS); }

void NoteDialogFocus(HWND control) {
  HWND dialog = GetParent(control);
  DialogState* s = StateOf(dialog);
  // Controls in ordinary windows end here, since their parent has no dialog state.
  if (!s) return;
  // The focused push button looks like the default one; elsewhere the dialog's default does.
  bool onPush = IsPushButton(control);
  for (HWND c : Controls(dialog)) {
    if (!IsPushButton(c)) continue;
    // `defaultId` itself is left alone. If it names OK, focusing Cancel moves the default look to
    // Cancel, and going on to an edit field gives it back to OK.
    bool isDefault = onPush ? c == control : GetDlgCtrlID(c) == s->defaultId;
    SendMessage(c, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
}

}  // namespace plat::detail

namespace plat {
using namespace detail;

SIZE DialogBaseUnits() {
  static SIZE base;
  // Measured once and then kept for the whole run; a width of 0 means not measured yet.
  if (base.cx) return base;
  HDC dc = CreateCompatibleDC(HDC());
  SelectObject(dc, DialogFont());
  const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE s;
  GetTextExtentPoint(dc, letters, 52, &s);
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  DeleteDC(dc);
  // The text has 52 letters, so a 26th of its width is twice the average, which is then halved
  // with rounding: 338 gives 13, then 14 / 2 = 7. The fixed values step in when measuring fails.
  base = {s.cx > 0 ? (s.cx / 26 + 1) / 2 : 6, tm.tmHeight > 0 ? tm.tmHeight : 13};
  return base;
}

int DialogBoxIndirect(HINSTANCE instance, const DialogTemplate& t, HWND owner, DialogProc procedure) {
  EnsureSystemClasses();
  HWND dialog = CreateDialog(instance, t, owner, procedure);
  if (!dialog) return -1;
  HWND first = FirstTabStop(dialog);
  // A non-zero answer asks for the focus on the first tab stop; zero means the procedure may have
  // set it itself, and that choice is kept. Either way it is only noted here, for WM_ACTIVATE to
  // apply.
  if (procedure && procedure(dialog, WM_INITDIALOG, first.value, 0)) {
    if (DialogState* s = StateOf(dialog)) s->lastFocus = first;
  } else if (DialogState* s = StateOf(dialog); s && GetParent(GetFocus()) == dialog) {
    s->lastFocus = GetFocus();
  }
  // Only an owner that was enabled is enabled again afterwards; one that was already disabled for
  // another reason stays so.
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  DialogState* s = StateOf(dialog);
  // If the procedure has called EndDialog during WM_INITDIALOG, the dialog is never shown and the
  // end test below is already true.
  if (s && !s->ended) ShowWindow(dialog, SW_SHOW);
  RunModalLoop([&] { return !StateOf(dialog) || StateOf(dialog)->ended; },
               [&](MSG& m) { return IsDialogMessage(dialog, &m) != FALSE; });
  // The result must be read before DestroyWindow takes the state away. A dialog destroyed from
  // elsewhere gives -1.
  int result = StateOf(dialog) ? StateOf(dialog)->result : -1;
  // The owner is enabled before the dialog goes, since a disabled window cannot take over the
  // activation.
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  DestroyWindow(dialog);
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  return result;
}

int DialogBox(HINSTANCE instance, int templateId, HWND owner, DialogProc procedure) {
  auto bytes = FindResource(RT_DIALOG, templateId);
  auto t = ParseDialogTemplate({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  if (bytes.empty() || !t) return -1;
  return DialogBoxIndirect(instance, *t, owner, procedure);
}

BOOL EndDialog(HWND dialog, int result) {
  DialogState* s = StateOf(dialog);
  if (!s) return FALSE;
  // This only sets a mark: the window lives on until DialogBoxIndirect sees it and destroys the
  // dialog, so the procedure can still read its controls after this call.
  s->ended = true;
  s->result = result;
  return TRUE;
}

// A plain function pointer needs no instance thunk here, so it is handed back as it is and there
// is nothing to free.
DialogProc MakeProcInstance(DialogProc procedure, HINSTANCE) { return procedure; }
void FreeProcInstance(DialogProc) {}

HWND GetDlgItem(HWND dialog, int id) {
  // Looks at direct children only, and the first match wins when several share an id.
  for (HWND c : Controls(dialog))
    if (GetDlgCtrlID(c) == id) return c;
  return HWND();
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SendMessage(control, message, wParam, lParam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) return FALSE;
  SendMessage(control, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  // A missing control reads as 0, the same as an unchecked one.
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SetWindowText(control, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
  HWND control = GetDlgItem(dialog, id);
  // When the control is missing the buffer is not written at all, so callers should not read it
  // after a 0 without setting it first.
  return control ? static_cast<UINT>(GetWindowText(control, buffer, size)) : 0;
}

HWND ChildWindowFromPoint(HWND parent, POINT p) {
  RECT client;
  if (!GetClientRect(parent, &client) || !Contains(client, p)) return HWND();
  // The topmost child whose rectangle holds the point, hidden and disabled ones included.
  std::vector<HWND> all = Controls(parent);
  // Later children lie on top, hence the backward walk. Both the point and the child rectangles
  // are in the parent's client coordinates.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (Contains(Find(*it)->rect, p)) return *it;
  }
  return parent;
}

BOOL IsDialogMessage(HWND dialog, MSG* m) {
  if (!m || !m->hwnd || (m->hwnd != dialog && GetParent(m->hwnd) != dialog)) return FALSE;
  Window* target = Find(m->hwnd);
  if (!target) return FALSE;
  // The target control says which keys it wants for itself, and the answer decides below what the
  // dialog may take.
  LRESULT code = SendMessage(m->hwnd, WM_GETDLGCODE, m->wParam, reinterpret_cast<LPARAM>(m));
  bool wantsAll = code & DLGC_WANTALLKEYS;
  if (m->message == WM_KEYDOWN && !wantsAll) {
    switch (m->wParam) {
      case VK_TAB:
        if (code & DLGC_WANTTAB) break;
        FocusControl(NextTabStop(dialog, GetFocus(), GetKeyState(VK_SHIFT) < 0));
        return TRUE;
      case VK_RETURN:
        if (HWND button = DefaultButton(dialog)) Command(dialog, GetDlgCtrlID(button));
        else Command(dialog, IDOK);
        return TRUE;
      case VK_ESCAPE:
        Command(dialog, IDCANCEL);
        return TRUE;
      default:
        break;
    }
  }
  // Space is left out so that Alt+Space goes on to DefWindowProc and opens the system menu.
  if (m->message == WM_SYSCHAR && m->wParam != ' ' && Mnemonic(dialog, static_cast<char>(m->wParam))) return TRUE;
  if (m->message == WM_CHAR && !(code & DLGC_WANTCHARS) && Mnemonic(dialog, static_cast<char>(m->wParam)))
    return TRUE;
  // TRUE tells the loop the message is done, so it has to be translated and dispatched here. Keys
  // taken above never get this far and so produce no WM_CHAR.
  TranslateMessage(m);
  DispatchMessage(m);
  return TRUE;
}

}  // namespace plat
