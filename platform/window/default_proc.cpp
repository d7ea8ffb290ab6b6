// The default processing of messages: closing, the frame's mouse actions, the system
// commands and keys, texts, erasing and colours.
#include <algorithm>
#include <cstring>

#include "platform/draw/gdi.h"
#include "platform/window/frame_layout.h"
#include "platform/window/look.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

// Walks up from the focused window through its parents, going on only while the current one is a
// child window. The focus in a popup owned by `window` therefore does not count as inside it.
bool FocusWithin(HWND window) {
  for (Window* f = Find(GetFocus()); f; f = IsChild(*f) ? Find(f->parent) : nullptr)
    if (f->handle == window) return true;
  return false;
}

// Moving or sizing with the keyboard: each arrow moves the window, or its bottom-right
// corner, by 8 pixels; Enter keeps the result and Escape puts the window back.
void KeyboardMoveOrSize(HWND window, bool size) {
  Window* w = Find(window);
  // A minimized or maximized window stays put, and sizing also needs the thick frame.
  if (!w || w->minimized || w->maximized || (size && !(w->style & WS_THICKFRAME))) return;
  RECT start, r;
  GetWindowRect(window, &start);
  r = start;
  bool done = false;
  auto place = [&] { MoveWindow(window, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE); };
  // The window can be destroyed while the loop runs, so the end test asks for it afresh each time.
  // In the second function true means the message is used up and false lets it go on.
  RunModalLoop([&] { return done || !IsWindow(window); },
               [&](MSG& m) {
                 // Key releases and characters are used up, so typing does not reach the program
                 // during the move. Painting, mouse and other messages go on as usual.
                 if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN)
                   return m.message == WM_KEYUP || m.message == WM_SYSKEYUP || m.message == WM_CHAR;
                 int dx = 0, dy = 0;
                 switch (m.wParam) {
                   case VK_LEFT: dx = -8; break;
                   case VK_RIGHT: dx = 8; break;
                   case VK_UP: dy = -8; break;
                   case VK_DOWN: dy = 8; break;
                   case VK_RETURN: done = true; return true;
                   case VK_ESCAPE:
                     r = start;
                     place();
                     done = true;
                     return true;
                   default: return true;
                 }
                 // The right and bottom edges follow the arrow in both modes; a move takes the
                 // left and top along too, which keeps the size. With edges 100 and 300, Left
                 // gives 92 and 292 when moving, but 100 and 292 when sizing.
                 r.right += dx;
                 r.bottom += dy;
                 if (!size) r.left += dx, r.top += dy;
                 place();
                 // The rectangle is read back so that the next arrow starts from where the window
                 // really is, even if it did not end up exactly where it was asked to go.
                 GetWindowRect(window, &r);
                 return true;
               });
}

// Lights or clears the system-menu box. The flag alone draws nothing: the frame has to be marked
// as pending and the window as changed too.
void ShowArmed(HWND window, bool armed) {
  if (Window* w = Find(window)) {
    w->menuArmed = armed;
    w->framePending = true;
    MarkChanged(window);
  }
}

// After a tap of Alt the system-menu box lights up and waits: Down, Up, Enter or Space open
// the menu, Escape or Alt again give up. Any other key or a click gives up too and goes on to
// do what it always does.
void WaitForMenuKey(HWND window) {
  Window* w = Find(window);
  if (!w || !(w->style & WS_SYSMENU) || w->minimized) return;
  bool done = false, open = false;
  ShowArmed(window, true);
  RunModalLoop([&] { return done || !IsWindow(window); },
               [&](MSG& m) {
                 switch (m.message) {
                   case WM_KEYDOWN:
                   case WM_SYSKEYDOWN:
                     // Whichever key it is, the wait is over. The return values below only decide
                     // whether the key is swallowed or still reaches the window.
                     done = true;
                     switch (m.wParam) {
                       case VK_DOWN: case VK_UP: case VK_RETURN: case VK_SPACE: open = true; return true;
                       // This Alt press must not count as a new tap, or its release would come
                       // back through WM_SYSKEYUP and light the box again.
                       case VK_MENU: ForgetAltTap(); return true;
                       case VK_ESCAPE: case VK_F10: return true;
                       default: return false;
                     }
                   case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_NCLBUTTONDOWN:
                   case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_NCLBUTTONDBLCLK:
                   case WM_CANCELMODE:
                     done = true;
                     return false;
                   default:
                     return false;
                 }
               });
  // The loop also ends when the window is gone, and then there is no box to clear. Otherwise the
  // box goes dark first and the menu opens after the wait is over, not inside its loop.
  if (!IsWindow(window)) return;
  ShowArmed(window, false);
  if (open) TrackSystemMenu(window, true);
}

// The keys that open the system menu from the keyboard: Alt+Space, F10 and Shift+F10 (as the
// system key), and the Menu key.
bool OpensSystemMenu(UINT message, WPARAM key) {
  // Alt+Space is not tested here: it arrives as WM_SYSCHAR, and DefWindowProc opens the menu from
  // there.
  if (key == VK_APPS) return true;
  return message == WM_SYSKEYDOWN && key == VK_F10;
}

LRESULT SystemCommand(HWND window, WPARAM command, LPARAM lParam) {
  // The low four bits of a system command are not part of its number, so 0xF012 is handled as
  // 0xF010.
  switch (command & 0xFFF0) {
    case SC_CLOSE: SendMessage(window, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(window, SW_SHOWMAXIMIZED); break;
    case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
    case SC_MOVE: KeyboardMoveOrSize(window, false); break;
    case SC_SIZE: KeyboardMoveOrSize(window, true); break;
    case SC_MOUSEMENU: TrackSystemMenu(window, false); break;
    case SC_TASKLIST: TrackSwitchList(window); break;
    case SC_KEYMENU:
      // A space opens the menu at once, and 0, which an Alt tap sends, only lights the box and
      // waits. Other values do nothing.
      if (lParam == ' ') TrackSystemMenu(window, true);
      else if (lParam == 0) WaitForMenuKey(window);
      break;
    default: break;
  }
  return 0;
}

LRESULT NonClientDown(HWND window, LRESULT hit, POINT screen) {
  Window* w = Find(window);
  if (!w || w->minimized) return 0;
  switch (hit) {
    // The boxes go through WM_SYSCOMMAND instead of acting directly, so a window procedure can
    // handle or refuse the command before it comes back to SystemCommand.
    case HTSYSMENU: SendMessage(window, WM_SYSCOMMAND, SC_MOUSEMENU, MAKELPARAM(screen.x, screen.y)); break;
    case HTMINBUTTON: SendMessage(window, WM_SYSCOMMAND, SC_MINIMIZE, MAKELPARAM(screen.x, screen.y)); break;
    case HTCAPTION: BeginFrameDrag(window, hit, screen); break;
    case HTLEFT: case HTRIGHT: case HTTOP: case HTBOTTOM:
    case HTTOPLEFT: case HTTOPRIGHT: case HTBOTTOMLEFT: case HTBOTTOMRIGHT:
      if (w->style & WS_THICKFRAME) BeginFrameDrag(window, hit, screen);
      break;
    default: break;
  }
  return 0;
}

}  // namespace
}  // namespace plat::detail

namespace plat {
using namespace detail;

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // `w` is looked up once, before the switch. A case that can destroy the window, such as
  // WM_CLOSE, must return without using `w` again.
  Window* w = Find(window);
  if (!w) return 0;
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ERASEBKGND: {
      HBRUSH brush = w->windowClass->background;
      // Without a class brush nothing is painted, and 0 reports that the background is still not
      // erased.
      if (!brush) return 0;
      RECT r;
      GetClientRect(window, &r);
      FillRect(HDC(static_cast<std::uintptr_t>(wParam)), &r, brush);
      return 1;
    }
    // The empty BeginPaint and EndPaint pair marks the window as painted. Without it the same
    // WM_PAINT would keep coming.
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(window, &ps);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_NCHITTEST: {
      // The mouse position comes in screen coordinates and the hit test wants it relative to the
      // window: with the origin at 100, 50 the point 103, 60 becomes 3, 10.
      POINT o = WindowOrigin(*w);
      return FrameHitTest(*w, {GET_X_LPARAM(lParam) - o.x, GET_Y_LPARAM(lParam) - o.y});
    }
    case WM_NCLBUTTONDOWN:
      return NonClientDown(window, static_cast<LRESULT>(wParam), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCLBUTTONDBLCLK:
      // The minimized state is tested first, so a double click there restores the window and
      // cannot close it.
      if (w->minimized) SendMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
      else if (static_cast<LRESULT>(wParam) == HTSYSMENU) SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSCOMMAND:
      return SystemCommand(window, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // The focus is often in a child control, so these key commands go to the top-level window,
      // which has the system menu.
      if (message == WM_SYSKEYDOWN && wParam == VK_F4 && (lParam & KF_ALTDOWN))
        SendMessage(TopLevelOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
      else if (OpensSystemMenu(message, wParam))
        SendMessage(TopLevelOf(window), WM_SYSCOMMAND, SC_KEYMENU, ' ');
      else if (message == WM_KEYDOWN && wParam == VK_ESCAPE && GetKeyState(VK_CONTROL) < 0)
        SendMessage(TopLevelOf(window), WM_SYSCOMMAND, SC_TASKLIST, 0);
      return 0;
    case WM_SYSKEYUP:
      if (wParam == VK_MENU && AltTapped()) SendMessage(TopLevelOf(window), WM_SYSCOMMAND, SC_KEYMENU, 0);
      return 0;
    case WM_SYSCHAR:
      if (wParam == ' ') SendMessage(TopLevelOf(window), WM_SYSCOMMAND, SC_KEYMENU, ' ');
      return 0;
    case WM_ACTIVATE:
      // A focus already on the window or one of its children is kept; otherwise each activation
      // would pull it away from the control in use.
      if (wParam != WA_INACTIVE && !w->minimized && !FocusWithin(window)) SetFocus(window);
      return 0;
    case WM_SETTEXT:
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      w->framePending = true;
      MarkChanged(TopLevelOf(window));
      return TRUE;
    case WM_GETTEXT: {
      // A size of 0 has to be turned down before the subtraction below, which would wrap round to
      // a huge count. With room for 4, "Hello" is stored as "Hel" plus the terminator and 3 is
      // returned.
      if (wParam == 0 || !lParam) return 0;
      std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1);
      std::memcpy(reinterpret_cast<char*>(lParam), w->text.data(), n);
      reinterpret_cast<char*>(lParam)[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CTLCOLOR: {
      HDC dc(static_cast<std::uintptr_t>(wParam));
      bool white = ControlCodeOf(lParam) == CTLCOLOR_EDIT ||
                   ControlCodeOf(lParam) == CTLCOLOR_LISTBOX;
      SetTextColor(dc, ColorBlack);
      SetBkColor(dc, white ? ColorWhite : ColorFace);
      return static_cast<LRESULT>(GetStockBrush(white ? WHITE_BRUSH : LTGRAY_BRUSH).value);
    }
    default:
      return 0;
  }
}

}  // namespace plat
