// Keyboard and mouse: raw input from the backend becomes window messages when the loop
// fetches it, so it always meets the windows as they are at that moment. Focus, capture,
// double clicks and moving or sizing a frame with the mouse live here.
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>

#include "platform/window/backend.h"
#include "platform/window/frame_layout.h"
#include "platform/window/rects.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

// Queue stamps raw events with their arrival time; FetchInput pops them one by one until a
// translator turns one into a message, and the others are used up for their effect on state. Key
// states, focus, capture, the last press and the frame drag are shared by the translators, so they
// describe the events fetched so far, not those still waiting. Window code run through Deliver may
// destroy windows, so handles are kept rather than pointers and looked up again with Find.
// ForgetInputOf takes a window out of this state.
constexpr std::int64_t DoubleClickMs = 500;
constexpr int DoubleClickDistance = 4;

struct RawInput {
  enum Kind { Key, Move, Button, Wheel } kind;
  UINT key = 0;
  bool down = false;
  MouseButton button = MouseButton::Left;
  POINT at;
  std::int64_t time = 0;
  bool held = false;  // state found on arrival, not a press
  int wheel = 0;
};

struct LastClick {
  HWND window;
  UINT key = 0;
  bool client = false;
  POINT at;
  std::int64_t time = -1'000'000;
};

// The rectangle at the start is kept so that each move is worked out from it: once the size limits
// stop an edge, the pointer must come back to that limit before the edge moves again. An empty
// window means no drag.
struct FrameDrag {
  HWND window;
  LRESULT hit = HTNOWHERE;
  POINT start;
  RECT startRect;
};

std::deque<RawInput> Raw;
// Indexed by the low byte of the virtual key; the mouse buttons are kept here too, under
// VK_LBUTTON and VK_RBUTTON.
bool KeyDown[256] = {};
// A tap of Alt alone: Alt went down and up with no other key or button between, in one window.
UINT LastKeyDown = 0;
HWND LastKeyTarget;
bool AltTap = false;
HWND Focus;
HWND Capture;
LastClick Last;
FrameDrag Drag;
std::optional<POINT> Pointer;  // where the mouse was last seen, once it was

// A window counts as its own descendant. The climb follows parent only from child windows, so it
// stops at the first window that is not a child.
bool IsDescendant(HWND window, HWND ancestor) {
  for (Window* w = Find(window); w; w = IsChild(*w) ? Find(w->parent) : nullptr)
    if (w->handle == ancestor) return true;
  return false;
}

// The deepest visible window under a point within `window` (screen coordinates), skipping
// children that call themselves transparent (static controls pass clicks to their parent).
HWND ChildUnder(HWND window, POINT screen) {
  Window* w = Find(window);
  if (!w) return HWND();
  POINT o = WindowOrigin(*w);
  RECT client = ClientArea(*w);
  // Screen to client: with the window at (100, 50) and its client area starting at (4, 24), screen
  // (110, 80) becomes (6, 6). A point on the frame fails the next test and belongs to the window
  // itself.
  POINT local{screen.x - o.x - client.left, screen.y - o.y - client.top};
  if (!Contains(ClientBox(*w), local)) return window;
  // A copy, because the hit test below runs window code that may change the list; the last child
  // is tried first.
  std::vector<HWND> children = w->children;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Window* c = Find(*it);
    if (!c || !(c->style & WS_VISIBLE) || !Contains(c->rect, local)) continue;
    if (Deliver(*it, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT) continue;
    return ChildUnder(*it, screen);
  }
  return window;
}

HWND TopLevelUnder(POINT screen) {
  const auto& tops = TopLevelWindows();
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    Window* w = Find(*it);
    if (w && (w->style & WS_VISIBLE)) {
      POINT o = WindowOrigin(*w);
      if (Contains({o.x, o.y, o.x + w->rect.right - w->rect.left, o.y + w->rect.bottom - w->rect.top}, screen))
        return *it;
    }
  }
  return HWND();
}

WPARAM MouseKeys() {
  WPARAM k = 0;
  if (KeyDown[VK_LBUTTON]) k |= MK_LBUTTON;
  if (KeyDown[VK_RBUTTON]) k |= MK_RBUTTON;
  if (KeyDown[VK_SHIFT]) k |= MK_SHIFT;
  if (KeyDown[VK_CONTROL]) k |= MK_CONTROL;
  return k;
}

MSG Make(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const RawInput& in) {
  MSG m;
  m.hwnd = window;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = static_cast<DWORD>(in.time);
  m.pt = in.at;
  return m;
}

void DragTo(POINT screen) {
  Window* w = Find(Drag.window);
  if (!w) return;
  int dx = screen.x - Drag.start.x, dy = screen.y - Drag.start.y;
  RECT r = Drag.startRect;
  switch (Drag.hit) {
    case HTCAPTION: r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; break;
    case HTLEFT: r.left += dx; break;
    case HTRIGHT: r.right += dx; break;
    case HTTOP: r.top += dy; break;
    case HTBOTTOM: r.bottom += dy; break;
    case HTTOPLEFT: r.left += dx, r.top += dy; break;
    case HTTOPRIGHT: r.right += dx, r.top += dy; break;
    case HTBOTTOMLEFT: r.left += dx, r.bottom += dy; break;
    case HTBOTTOMRIGHT: r.right += dx, r.bottom += dy; break;
    default: return;
  }
  // Sizing from the left or top keeps the opposite edge where it is within the limits.
  MINMAXINFO mm = QueryMinMax(Drag.window);
  // std::clamp needs lo <= hi; raising hi to at least lo lets the minimum win when the two limits
  // conflict.
  auto limit = [](int size, int lo, int hi) { return std::clamp(size, lo, std::max(lo, hi)); };
  int width = limit(r.right - r.left, mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x);
  int height = limit(r.bottom - r.top, mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y);
  // A left edge dragged to 280 with the right at 300 and a minimum of 50 gives width 50, so the
  // left goes back to 250 and the right stays at 300.
  if (Drag.hit == HTLEFT || Drag.hit == HTTOPLEFT || Drag.hit == HTBOTTOMLEFT) r.left = r.right - width;
  if (Drag.hit == HTTOP || Drag.hit == HTTOPLEFT || Drag.hit == HTTOPRIGHT) r.top = r.bottom - height;
  MoveWindow(Drag.window, r.left, r.top, width, height, TRUE);
}

bool TranslateKey(const RawInput& in, MSG* out) {
  // A held key sets the state and spoils an Alt tap, but tells no window.
  if (in.held) {
    KeyDown[in.key & 0xFF] = true;
    LastKeyDown = 0;
    return false;
  }
  bool repeat = in.down && KeyDown[in.key & 0xFF];
  KeyDown[in.key & 0xFF] = in.down;
  HWND target = Focus ? Focus : GetActiveWindow();
  // Must come before the release clears LastKeyDown. A repeat does not set LastKeyDown again, so
  // Alt held while another key goes down and up is no tap, even if Alt repeats afterwards.
  AltTap = !in.down && in.key == VK_MENU && LastKeyDown == VK_MENU && target == LastKeyTarget;
  if (in.down && !repeat) LastKeyDown = in.key, LastKeyTarget = target;
  if (!in.down) LastKeyDown = 0;
  if (!target) return false;
  // Read after the state changed: Alt's own release finds alt false and is a system message by its
  // key alone.
  bool alt = KeyDown[VK_MENU];
  bool system = alt || in.key == VK_MENU || in.key == VK_F10 || !Focus;
  UINT message = system ? (in.down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (in.down ? WM_KEYDOWN : WM_KEYUP);
  LPARAM lParam = 1 | (alt ? KF_ALTDOWN : 0) | (in.down ? 0 : (LPARAM(3) << 30));
  *out = Make(target, message, in.key, lParam, in);
  return true;
}

bool TranslateMove(const RawInput& in, MSG* out) {
  if (Drag.window) {
    DragTo(in.at);
    return false;
  }
  HWND target = Capture ? Capture : ChildUnder(TopLevelUnder(in.at), in.at);
  Window* w = Find(target);
  if (!w || (!Capture && (w->style & WS_DISABLED))) return false;
  POINT p = in.at;
  ScreenToClient(target, &p);
  if (!Capture && !Contains(ClientBox(*w), p)) return false;
  *out = Make(target, WM_MOUSEMOVE, MouseKeys(), MAKELPARAM(p.x, p.y), in);
  return true;
}

bool TranslateButton(const RawInput& in, MSG* out) {
  UINT key = in.button == MouseButton::Left ? VK_LBUTTON : VK_RBUTTON;
  KeyDown[key] = in.down;
  LastKeyDown = 0;
  if (Drag.window) {
    if (!in.down && key == VK_LBUTTON) Drag = FrameDrag{};
    return false;
  }
  HWND target = Capture;
  // With capture there is no hit test, so the button counts as client wherever the pointer is.
  LRESULT hit = HTCLIENT;
  if (!target) {
    HWND top = TopLevelUnder(in.at);
    Window* t = Find(top);
    if (!t) return false;
    if (t->style & WS_DISABLED) {
      // A window waiting for its modal popup: the popup comes forward instead.
      if (in.down)
        if (HWND popup = EnabledPopupOf(top)) ActivateWindow(popup);
      return false;
    }
    // Activation comes before the search for the child, so the search sees the windows as
    // activation left them. Menus set noActivate and leave the active window as it is.
    if (in.down && GetActiveWindow() != top && !t->noActivate) ActivateWindow(top);
    target = ChildUnder(top, in.at);
    Window* w = Find(target);
    if (!w || (w->style & WS_DISABLED)) return false;
    hit = Deliver(target, WM_NCHITTEST, 0, MAKELPARAM(in.at.x, in.at.y));
    // The hit test runs the target's own code, which may have destroyed it.
    if (!Find(target)) return false;
  }
  bool client = hit == HTCLIENT;
  bool left = key == VK_LBUTTON;
  UINT message;
  if (!in.down) {
    message = client ? (left ? WM_LBUTTONUP : WM_RBUTTONUP) : (left ? WM_NCLBUTTONUP : WM_NULL);
  } else {
    // Presses at 1000 and 1500 ms still pair; at 1501 the second starts afresh.
    bool dbl = Last.window == target && Last.key == key && Last.client == client &&
               in.time - Last.time <= DoubleClickMs && std::abs(in.at.x - Last.at.x) <= DoubleClickDistance &&
               std::abs(in.at.y - Last.at.y) <= DoubleClickDistance;
    Window* w = Find(target);
    bool wantsDouble = !client || (w->windowClass->style & CS_DBLCLKS);
    if (dbl && wantsDouble) {
      message = client ? (left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK) : (left ? WM_NCLBUTTONDBLCLK : WM_NULL);
      // Cleared so that a third quick press is a single one again, not a second double click.
      Last = LastClick{};
    } else {
      message = client ? (left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN) : (left ? WM_NCLBUTTONDOWN : WM_NULL);
      Last = {target, key, client, in.at, in.time};
    }
  }
  if (message == WM_NULL) return false;
  if (client) {
    POINT p = in.at;
    ScreenToClient(target, &p);
    *out = Make(target, message, MouseKeys(), MAKELPARAM(p.x, p.y), in);
  } else {
    *out = Make(target, message, static_cast<WPARAM>(hit), MAKELPARAM(in.at.x, in.at.y), in);
  }
  return true;
}

// The wheel turns what holds the mouse, else what has the keyboard, as a desktop does.
bool TranslateWheel(const RawInput& in, MSG* out) {
  HWND target = Capture ? Capture : Focus;
  if (!target) return false;
  // The delta goes through WORD so that -120 becomes 0xFF88 in the upper half, with no sign bits
  // spreading beyond it.
  WPARAM w = MouseKeys() | (static_cast<WPARAM>(static_cast<WORD>(in.wheel)) << 16);
  *out = Make(target, WM_MOUSEWHEEL, w, MAKELPARAM(in.at.x, in.at.y), in);
  return true;
}

void Queue(RawInput in) {
  // Stamped on arrival, so a slow message loop does not stretch the time between two clicks.
  in.time = CurrentBackend().NowMs();
  Raw.push_back(in);
}

}  // namespace

// Call this while the window and its parents can still be found, since IsDescendant climbs through
// Find. Focus and capture held by its children go too; no WM_KILLFOCUS is sent from here.
void ForgetInputOf(HWND window) {
  if (Focus && IsDescendant(Focus, window)) Focus = HWND();
  if (Capture && IsDescendant(Capture, window)) Capture = HWND();
  if (Drag.window == window) Drag = FrameDrag{};
  if (Last.window && IsDescendant(Last.window, window)) Last = LastClick{};
}

bool HasQueuedInput() { return !Raw.empty(); }

bool AltTapped() { return AltTap; }
// Disarms the press, not the result: an Alt that is down now can be released without counting as a
// tap.
void ForgetAltTap() { LastKeyDown = 0; }

bool FetchInput(MSG* message) {
  while (!Raw.empty()) {
    RawInput in = Raw.front();
    // Popped before translating, because a translator can run window code that may fetch input
    // itself.
    Raw.pop_front();
    if (in.kind != RawInput::Key) Pointer = in.at;
    bool made = in.kind == RawInput::Key      ? TranslateKey(in, message)
                : in.kind == RawInput::Move   ? TranslateMove(in, message)
                : in.kind == RawInput::Wheel  ? TranslateWheel(in, message)
                                              : TranslateButton(in, message);
    if (made) return true;
  }
  return false;
}

void BeginFrameDrag(HWND window, LRESULT hit, POINT screen) {
  Window* w = Find(window);
  if (!w || w->minimized || w->maximized) return;
  Drag = {window, hit, screen, w->rect};
}

}  // namespace plat::detail

namespace plat {
using namespace detail;

void QueueKey(UINT virtualKey, bool down) { Queue({RawInput::Key, virtualKey, down, MouseButton::Left, {}, 0}); }
void QueueKeyHeld(UINT virtualKey) { Queue({RawInput::Key, virtualKey, true, MouseButton::Left, {}, 0, true}); }
void QueueMouseMove(POINT screen) { Queue({RawInput::Move, 0, false, MouseButton::Left, screen, 0}); }
void QueueMouseButton(MouseButton button, bool down, POINT screen) {
  Queue({RawInput::Button, 0, down, button, screen, 0});
}
void QueueMouseWheel(int delta, POINT screen) { Queue({RawInput::Wheel, 0, false, MouseButton::Left, screen, 0, false, delta}); }

HWND SetFocus(HWND window) {
  HWND old = Focus;
  if (window && !Find(window)) return old;
  if (window) {
    HWND top = TopLevelOf(window);
    if (GetActiveWindow() != top) ActivateWindow(top);
  }
  if (Focus == window) return old;
  // Read again, because ActivateWindow may have moved the focus since the first reading.
  old = Focus;
  Focus = window;
  if (old) Deliver(old, WM_KILLFOCUS, window.value, 0);
  // The WM_KILLFOCUS handler may have set the focus elsewhere; then this window no longer has it
  // and is not told that it does.
  if (Focus == window && window) Deliver(window, WM_SETFOCUS, old.value, 0);
  return old;
}

HWND GetFocus() { return Focus; }

HWND SetCapture(HWND window) {
  HWND old = Capture;
  Capture = Find(window) ? window : HWND();
  return old;
}

BOOL ReleaseCapture() {
  Capture = HWND();
  return TRUE;
}

HWND GetCapture() { return Capture; }

BOOL GetCursorPos(POINT* point) {
  if (!Pointer || !point) return FALSE;
  *point = *Pointer;
  return TRUE;
}

short GetKeyState(int virtualKey) {
  return KeyDown[virtualKey & 0xFF] ? static_cast<short>(0x8000) : 0;
}

BOOL TranslateMessage(const MSG* message) {
  if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) return FALSE;
  UINT key = static_cast<UINT>(message->wParam);
  int ch = -1;
  bool shift = KeyDown[VK_SHIFT], control = KeyDown[VK_CONTROL];
  // For the A key: 1 with Control, 65 with Shift, 97 with neither; Control wins over Shift.
  if (key >= 'A' && key <= 'Z') ch = control ? int(key - 'A' + 1) : shift ? int(key) : int(key - 'A' + 'a');
  else if (key >= '0' && key <= '9' && !shift) ch = int(key);
  else if (key == VK_SUBTRACT || (key == VK_OEM_MINUS && !shift)) ch = '-';
  else if (key == VK_DECIMAL || (key == VK_OEM_PERIOD && !shift)) ch = '.';
  else if (key == VK_SPACE || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || key == VK_BACK) ch = int(key);
  if (ch < 0) return FALSE;
  MSG c = *message;
  c.message = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  c.wParam = static_cast<WPARAM>(ch);
  PostFront(c);
  return TRUE;
}

}  // namespace plat
