// Push buttons (the default one with a heavier outline) and automatic check boxes.
#include "platform/draw/gdi.h"
#include "platform/window/controls.h"
#include "platform/window/look.h"
#include "platform/window/rects.h"
#include "platform/window/system_classes.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

constexpr const char* ButtonClassName = "button";
constexpr int CheckBoxSize = 13;

// A mouse press sets both flags: pressed then follows the pointer in and out while tracking stays
// true until release. A press by the space bar sets pressed alone.
struct ButtonState : WindowExtra {
  bool checked = false;
  bool pressed = false;    // shown pushed in
  bool tracking = false;   // the mouse went down on it and is held
};

// The low four style bits hold one number, not separate flags, so kinds are compared with ==.
DWORD Kind(const Window& w) { return w.style & 0xF; }
bool IsCheckBox(const Window& w) { return Kind(w) == BS_AUTOCHECKBOX; }

ButtonState& State(HWND button) { return EnsureExtra<ButtonState>(*Find(button)); }

void Redraw(HWND button) { InvalidateRect(button, nullptr, TRUE); }

// Mouse, space bar and BM_CLICK all end here. A check box flips before WM_COMMAND goes out, so a
// parent that answers by asking BM_GETCHECK reads the new state.
void Click(HWND button) {
  Window* w = Find(button);
  if (!w) return;
  if (IsCheckBox(*w)) {
    State(button).checked = !State(button).checked;
    Redraw(button);
  }
  SendMessage(GetParent(button), WM_COMMAND, static_cast<WPARAM>(w->id), MakeControlParam(button, BN_CLICKED));
}

void PaintPushButton(const Window& w, HDC dc, const RECT& r, bool pressed, bool focused) {
  bool isDefault = Kind(w) == BS_DEFPUSHBUTTON;
  FillColor(dc, r, ColorFace);
  FrameColor(dc, r, ColorBlack);
  RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  if (isDefault) {
    FrameColor(dc, inner, ColorBlack);
    inner = {inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - 1};
  }
  // The outline's corners are cut, as on rounded buttons.
  for (POINT p : {POINT{r.left, r.top}, POINT{r.right - 1, r.top}, POINT{r.left, r.bottom - 1},
                  POINT{r.right - 1, r.bottom - 1}})
    SetPixel(dc, p.x, p.y, ColorFace);
  if (pressed)
    FrameColor(dc, {inner.left, inner.top, inner.right + 1, inner.bottom + 1}, ColorShadow);
  else
    Bevel(dc, inner, true, 2);
  SelectObject(dc, DialogFont());
  SIZE s = MeasureText(dc, StripMnemonic(w.text));
  // Centred, and moved one pixel right and down while pressed: a 31-pixel text in a button from 0
  // to 75 starts at 22, or at 23 when pushed in.
  int x = (r.left + r.right - s.cx) / 2 + (pressed ? 1 : 0);
  int y = (r.top + r.bottom - s.cy) / 2 + (pressed ? 1 : 0);
  DrawMnemonicText(dc, x, y, w.text, (w.style & WS_DISABLED) ? ColorGrayText : ColorBlack);
  if (focused) FocusRect(dc, {x - 2, y, x + s.cx + 2, y + s.cy});
}

void PaintCheckBox(HWND button, const Window& w, HDC dc, const RECT& r, bool checked, bool focused) {
  // This must come before GetTextColor: the parent may set the text colour in dc while it answers
  // the colour request.
  FillWithControlColour(button, dc, CTLCOLOR_BTN);
  COLORREF ink = GetTextColor(dc);
  int top = (r.top + r.bottom - CheckBoxSize) / 2;
  RECT box{0, top, CheckBoxSize, top + CheckBoxSize};
  FillColor(dc, box, ColorWhite);
  FrameColor(dc, box, ColorBlack);
  // Two diagonals cross inside the box: i runs from 2 to 10, which leaves one white pixel next to
  // the frame, and at i = 6 both strokes meet in column 6.
  if (checked)
    for (int i = 2; i < CheckBoxSize - 2; ++i) {
      SetPixel(dc, i, top + i, ColorBlack);
      SetPixel(dc, CheckBoxSize - 1 - i, top + i, ColorBlack);
    }
  SelectObject(dc, DialogFont());
  SIZE s = MeasureText(dc, StripMnemonic(w.text));
  int x = CheckBoxSize + 4, y = (r.top + r.bottom - s.cy) / 2;
  DrawMnemonicText(dc, x, y, w.text, (w.style & WS_DISABLED) ? ColorGrayText : ink);
  if (focused) FocusRect(dc, {x - 1, y, x + s.cx + 1, y + s.cy});
}

LRESULT ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(button);
  if (!w) return 0;
  ButtonState& s = EnsureExtra<ButtonState>(*w);
  switch (message) {
    case WM_PAINT:
      PaintWith(button, [&](HDC dc) {
        RECT r;
        GetClientRect(button, &r);
        bool focused = GetFocus() == button;
        if (IsCheckBox(*w)) {
          PaintCheckBox(button, *w, dc, r, s.checked, focused);
        } else {
          FillWithControlColour(button, dc, CTLCOLOR_BTN);
          PaintPushButton(*w, dc, r, s.pressed, focused);
        }
      });
      return 0;
    // Painting begins by filling the whole client area, so a separate erase would only add
    // flicker.
    case WM_ERASEBKGND:
      return 1;
    // The second press of a double click counts as an ordinary press, so quick clicking loses
    // none.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetFocus(button);
      // With the capture held, moves and the release still arrive after the pointer has left the
      // button.
      SetCapture(button);
      s.tracking = s.pressed = true;
      Redraw(button);
      return 0;
    case WM_MOUSEMOVE:
      if (s.tracking) {
        RECT r;
        GetClientRect(button, &r);
        bool inside = Contains(r, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // Redraws only when the pointer crosses the edge, not at each move.
        if (inside != s.pressed) {
          s.pressed = inside;
          Redraw(button);
        }
      }
      return 0;
    case WM_LBUTTONUP:
      if (s.tracking) {
        ReleaseCapture();
        // Releasing outside gives no click, as pressed is false by then. It is copied before the
        // flags are cleared, and Click runs last because the parent's handler may destroy the
        // button and s with it.
        bool click = s.pressed;
        s.tracking = s.pressed = false;
        Redraw(button);
        if (click) Click(button);
      }
      return 0;
    case WM_KEYDOWN:
      // Key repeat sends more WM_KEYDOWN while space is held; the pressed test ignores them. The
      // click itself waits for the key's release.
      if (wParam == VK_SPACE && !s.pressed) {
        s.pressed = true;
        Redraw(button);
      }
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && s.pressed) {
        s.pressed = false;
        Redraw(button);
        Click(button);
      }
      return 0;
    case WM_SETFOCUS:
      Redraw(button);
      NoteDialogFocus(button);
      return 0;
    case WM_KILLFOCUS:
      // Losing the focus cancels a press by the space bar, so its later release clicks nothing. A
      // mouse press goes on, since tracking still follows it.
      if (s.pressed && !s.tracking) s.pressed = false;
      Redraw(button);
      return 0;
    case WM_GETDLGCODE:
      if (IsCheckBox(*w)) return DLGC_BUTTON;
      return DLGC_BUTTON | (Kind(*w) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_GETCHECK:
      return s.checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
      // Setting the check from code sends no WM_COMMAND, and any nonzero wParam means checked.
      if (s.checked != (wParam != 0)) {
        s.checked = wParam != 0;
        Redraw(button);
      }
      return 0;
    case BM_SETSTYLE:
      // Replaces only the kind bits; the others, such as WS_DISABLED, survive. lParam says whether
      // to redraw at once.
      if ((w->style & 0xF) != (wParam & 0xF)) {
        w->style = (w->style & ~DWORD(0xF)) | (wParam & 0xF);
        if (lParam) Redraw(button);
      }
      return 0;
    case BM_CLICK:
      Click(button);
      return 0;
    case WM_SETTEXT:
      DefWindowProc(button, message, wParam, lParam);
      Redraw(button);
      return TRUE;
    default:
      return DefWindowProc(button, message, wParam, lParam);
  }
}

}  // namespace

void RegisterButtonClass() { RegisterSystemClass(ButtonClassName, ButtonProc); }

// Compares the window procedure, not the class name, so a window whose procedure has been replaced
// does not count as a button.
bool IsButtonWindow(HWND window) {
  Window* w = Find(window);
  return w && w->procedure == ButtonProc;
}

// The parent picks the brush and may set the text colour in dc on the way, which callers then read
// back with GetTextColor. A control without a parent gets the default handling directly. The brush
// is not deleted here.
void FillWithControlColour(HWND control, HDC dc, int kind) {
  HWND parent = GetParent(control);
  LRESULT brush = parent ? SendMessage(parent, WM_CTLCOLOR, dc.value, MakeControlParam(control, kind))
                         : DefWindowProc(control, WM_CTLCOLOR, dc.value, MakeControlParam(control, kind));
  // A parent that answers 0 gets the default colours.
  if (!brush) brush = DefWindowProc(control, WM_CTLCOLOR, dc.value, MakeControlParam(control, kind));
  RECT r;
  GetClientRect(control, &r);
  FillRect(dc, &r, HBRUSH(static_cast<std::uintptr_t>(brush)));
}

}  // namespace plat::detail
