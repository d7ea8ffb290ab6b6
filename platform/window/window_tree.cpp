// Classes, windows and the tree of parents and children: creation, destruction, showing,
// moving, styles and texts.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <unordered_map>

#include "platform/window/backend.h"
#include "platform/window/frame_layout.h"
#include "platform/window/look.h"
#include "platform/window/message_trace.h"
#include "platform/window/rects.h"
#include "platform/window/system_classes.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char above 127 can be.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Keyed by the lower-case name, so lookups ignore case. Windows share ownership of the record, so
// it outlives UnregisterClass for as long as a window of the class exists.
std::unordered_map<std::string, std::shared_ptr<const WindowClass>> Classes;
// A window handle is a slot number in its low word and that slot's generation in the high
// word: a handle kept after its window was destroyed never names the window that later takes
// the slot, however many windows came and went in between.
constexpr std::uintptr_t SlotMask = 0xFFFF;
// This map owns the records: erasing an entry ends the Window and leaves pointers and references
// to it dangling. Handles held elsewhere are resolved again through Find.
std::unordered_map<std::uintptr_t, std::unique_ptr<Window>> Windows;  // by slot
// Indexed by slot and kept after a window goes, since the count has to carry on when the slot is
// taken again; 0 means the slot was never used.
std::array<WORD, SlotMask + 1> Generations{};
std::uintptr_t LastSlot = 0;
std::vector<HWND> TopLevels;  // bottom to top
// Either a top-level window or nothing, because ActivateWindow resolves a child to its top-level
// window before setting it.
HWND Active;

std::uintptr_t SlotOf(HWND window) { return window.value & SlotMask; }

// The search goes on from the last slot given, so a freed slot is taken again only after the
// others have had their turn. Slots and generations both run from 1 to 65535 and then back to 1,
// so neither half is ever 0. The very first window gets slot 1, generation 1, which is handle
// 0x10001.
HWND NewHandle() {
  for (;;) {
    LastSlot = LastSlot % SlotMask + 1;
    if (Windows.count(LastSlot)) continue;
    WORD& generation = Generations[LastSlot];
    generation = static_cast<WORD>(generation % 0xFFFF + 1);
    return HWND(LastSlot | std::uintptr_t{generation} << 16);
  }
}

// The list that holds the window's place in the stacking order. A window whose parent is not found
// falls back to the top-level list, so a child has to be taken out of its list while its parent's
// record still exists.
std::vector<HWND>& SiblingsOf(const Window& w) {
  if (Window* p = Find(w.parent)) return p->children;
  return TopLevels;
}

SIZE ClientSize(const Window& w) {
  RECT c = ClientArea(w);
  return {c.right - c.left, c.bottom - c.top};
}

// Minimized windows report 0 by 0; the other kinds report the client size as it is now, so the
// rectangle and the flags must be set before this is called.
void SendSize(Window& w, WPARAM kind) {
  SIZE s = kind == SIZE_MINIMIZED ? SIZE{} : ClientSize(w);
  Deliver(w.handle, WM_SIZE, kind, MAKELPARAM(s.cx, s.cy));
}

// Puts a window at a new rectangle, with a new surface, a fresh frame and, when its size
// changed, WM_SIZE; a moved one gets WM_MOVE.
void Place(Window& w, RECT r, WPARAM sizeKind) {
  // Taken before the new rectangle goes in, as the tests for a changed size and position below
  // compare against it. Callers set the minimized and maximized flags first, because ClientSize
  // depends on them.
  RECT old = w.rect;
  SIZE oldClient = ClientSize(w);
  w.rect = r;
  bool sized = r.right - r.left != old.right - old.left || r.bottom - r.top != old.bottom - old.top;
  // The new bitmap has to exist before WM_SIZE goes out, so that a handler that draws at once
  // draws into a surface of the new size.
  if (sized) ResizeSurface(w);
  w.framePending = true;
  SIZE client = ClientSize(w);
  if (sized || client.cx != oldClient.cx || client.cy != oldClient.cy) {
    InvalidateClient(w, true);
    SendSize(w, sizeKind);
  }
  if (Find(w.handle) && (r.left != old.left || r.top != old.top)) {
    // WM_MOVE carries the corner of the client area, not of the window: a window at left 100 whose
    // client area starts 4 pixels in reports 104.
    RECT c = ClientArea(w);
    Deliver(w.handle, WM_MOVE, 0, MAKELPARAM(r.left + c.left, r.top + c.top));
  }
  MarkChanged(TopLevelOf(w.handle));
}

// Changes only width and height; the top-left corner stays. The inner std::max keeps the upper
// limit from falling below the lower one, for which std::clamp is undefined: with a minimum of 112
// and a maximum of 50 the width becomes 112. The limits come from WM_GETMINMAXINFO, so the
// window's procedure runs in here.
RECT ClampToMinMax(HWND window, RECT r) {
  MINMAXINFO mm = QueryMinMax(window);
  int width = std::clamp<int>(r.right - r.left, mm.ptMinTrackSize.x, std::max(mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x));
  int height = std::clamp<int>(r.bottom - r.top, mm.ptMinTrackSize.y, std::max(mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y));
  return {r.left, r.top, r.left + width, r.top + height};
}

// Minimized windows sit as icons along the bottom of the screen, one slot each: the icon
// with a row for the title under it.
RECT IconSlot(HWND window) {
  // The slot is the number of minimized windows below this one in the stacking order. The loop
  // stops at the window itself, so it makes no difference that Minimize has already set its flag.
  // With one minimized window below, x is 8 + IconSlotWidth.
  SIZE screen = CurrentBackend().ScreenSize();
  int slot = 0;
  for (HWND t : TopLevels) {
    if (t == window) break;
    if (Window* o = Find(t); o && o->minimized) ++slot;
  }
  int x = 8 + slot * IconSlotWidth, y = screen.cy - IconSize - 24;
  return {x, y, x + IconSlotWidth, y + IconSize + IconTitleGap + DialogFontHeight() + 1};
}

void Minimize(Window& w) {
  if (w.minimized) return;
  // A maximized window already has its normal rectangle stored; saving the present one would make
  // the maximized size the one it goes back to.
  if (!w.maximized) w.normalRect = w.rect;
  w.minimized = true;
  Place(w, IconSlot(w.handle), SIZE_MINIMIZED);
}

void Restore(Window& w) {
  if (!w.minimized && !w.maximized) return;
  // Both flags go, so a window minimized while maximized comes back at its normal rectangle, not
  // maximized.
  w.minimized = w.maximized = false;
  Place(w, w.normalRect, SIZE_RESTORED);
}

void Maximize(Window& w) {
  MINMAXINFO mm = QueryMinMax(w.handle);
  // From either special state normalRect is already right, and w.rect would be the icon's or the
  // maximized rectangle.
  if (!w.minimized && !w.maximized) w.normalRect = w.rect;
  w.minimized = false;
  w.maximized = true;
  RECT r{mm.ptMaxPosition.x, mm.ptMaxPosition.y, mm.ptMaxPosition.x + mm.ptMaxSize.x,
         mm.ptMaxPosition.y + mm.ptMaxSize.y};
  Place(w, r, SIZE_MAXIMIZED);
}

// The next window to activate when the active one goes away: its owner if it can take
// input, else the topmost visible enabled top-level window.
HWND Successor(const Window& gone) {
  // The owner comes first, so closing a dialog leads back to the window that opened it. In the
  // search below, minimized windows are passed over, and the window going away is skipped by
  // handle because it may still be in the list.
  if (Window* o = Find(gone.owner); o && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED)) return o->handle;
  for (auto it = TopLevels.rbegin(); it != TopLevels.rend(); ++it) {
    Window* t = Find(*it);
    if (*it != gone.handle && t && (t->style & WS_VISIBLE) && !t->minimized && !(t->style & WS_DISABLED)) return *it;
  }
  return HWND();
}

// Only sends WM_DESTROY, parent before children; the records stay until Release, so handlers can
// still reach the window and its children. The list is copied because a handler may destroy a
// child and so change it.
void DestroyTree(HWND window) {
  Window* w = Find(window);
  if (!w) return;
  Deliver(window, WM_DESTROY, 0, 0);
  if (!(w = Find(window))) return;
  std::vector<HWND> children = w->children;
  for (HWND c : children) DestroyTree(c);
}

// Children go first, while their parent's record is there for SiblingsOf to find. The copy is
// needed because each child takes itself out of w->children.
void Release(HWND window) {
  Window* w = Find(window);
  if (!w) return;
  std::vector<HWND> children = w->children;
  for (HWND c : children) Release(c);
  KillTimersOf(window);
  ForgetInputOf(window);
  DropPostedMessagesOf(window);
  DestroySystemMenuOf(*w);
  FreeSurface(*w);
  auto& siblings = SiblingsOf(*w);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
  // Asked before the record is erased, since w is gone afterwards.
  bool topLevel = !IsChild(*w);
  if (Active == window) Active = HWND();
  Windows.erase(SlotOf(window));
  if (topLevel) CurrentBackend().Forget(window);
}

}  // namespace

Window* Find(HWND window) {
  // The slot alone is not enough: it may have a new window with another generation, so the whole
  // handle is compared. Slot 0 is never given out, so a handle of value 0 finds nothing.
  auto it = Windows.find(SlotOf(window));
  return it == Windows.end() || it->second->handle != window ? nullptr : it->second.get();
}

const WindowClass* FindClass(const std::string& name) {
  auto it = Classes.find(Lower(name));
  return it == Classes.end() ? nullptr : it->second.get();
}

const std::vector<HWND>& TopLevelWindows() { return TopLevels; }

int LiveWindowCount() { return static_cast<int>(Windows.size()); }

// For a child this changes the order among its siblings only. For a top-level window, the ones it
// owns are raised after it: with A, D, B from bottom to top and D owned by A, raising A gives D,
// B, A and then B, A, D.
void BringToTop(HWND window) {
  Window* w = Find(window);
  if (!w) return;
  auto& siblings = SiblingsOf(*w);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
  siblings.push_back(window);
  // Windows it owns stay above it.
  if (!IsChild(*w)) {
    // Collected first, because each BringToTop below reorders TopLevels.
    std::vector<HWND> owned;
    for (HWND t : TopLevels)
      if (Window* o = Find(t); o && o->owner == window) owned.push_back(t);
    for (HWND o : owned) BringToTop(o);
  }
  MarkChanged(TopLevelOf(window));
}

// A null handle comes back when the window, or a parent on the way up, is not found.
HWND TopLevelOf(HWND window) {
  Window* w = Find(window);
  while (w && IsChild(*w)) w = Find(w->parent);
  return w ? w->handle : HWND();
}

bool IsChild(const Window& w) { return (w.style & WS_CHILD) && w.parent; }

bool IsShownOnScreen(HWND window) {
  for (Window* w = Find(window); w; w = IsChild(*w) ? Find(w->parent) : nullptr)
    if (!(w->style & WS_VISIBLE)) return false;
  // The loop also ends without a hit for a handle that names no window, so that case is told apart
  // here.
  return Find(window) != nullptr;
}

RECT ClientArea(const Window& w) {
  if (w.minimized) return {};
  return ClientAreaFor(w.style, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top);
}

RECT ClientBox(const Window& w) {
  RECT c = ClientArea(w);
  return {0, 0, c.right - c.left, c.bottom - c.top};
}

// Adds up the chain of parents, each with the inset of its client area. A child at 10, 20 in a
// parent at 100, 50 whose client area starts at 4, 24 lies at 114, 94 on the screen.
POINT WindowOrigin(const Window& w) {
  POINT p{w.rect.left, w.rect.top};
  if (IsChild(w)) {
    if (Window* parent = Find(w.parent)) {
      POINT po = WindowOrigin(*parent);
      RECT pc = ClientArea(*parent);
      p.x += po.x + pc.left;
      p.y += po.y + pc.top;
    }
  }
  return p;
}

// The procedure runs before this returns and may destroy any window, its own included, so a Window
// pointer taken earlier has to be found again before further use. A missing window or procedure
// gives 0.
LRESULT Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam, MessageRoute route) {
  Window* w = Find(window);
  if (!w || !w->procedure) return 0;
  if (MessageTrace) [[unlikely]] {
    TracedDelivery traced(route, window, message, wParam, lParam);
    return traced.Result(w->procedure(window, message, wParam, lParam));
  }
  return w->procedure(window, message, wParam, lParam);
}

HWND EnabledPopupOf(HWND owner) {
  for (auto it = TopLevels.rbegin(); it != TopLevels.rend(); ++it) {
    Window* t = Find(*it);
    if (t && t->owner == owner && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED)) return *it;
  }
  return HWND();
}

MINMAXINFO QueryMinMax(HWND window) {
  SIZE screen = CurrentBackend().ScreenSize();
  Window* w = Find(window);
  int edge = w ? FrameEdge(w->style) : 0;
  MINMAXINFO mm;
  // A maximized window is larger than the screen by its frame, which ends up outside the edges: on
  // a 640 by 480 screen with an edge of 4 it is 648 by 488, placed at -4, -4.
  mm.ptMaxSize = {screen.cx + 2 * edge, screen.cy + 2 * edge};
  mm.ptMaxPosition = {-edge, -edge};
  mm.ptMinTrackSize = {112, CaptionBarHeight + 2 * edge};
  mm.ptMaxTrackSize = mm.ptMaxSize;
  // The procedure may overwrite any of these defaults through the pointer. If the window is not
  // found, they are returned as they stand.
  Deliver(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mm));
  return mm;
}

void ActivateWindow(HWND window) {
  HWND top = TopLevelOf(window);
  Window* w = Find(top);
  if (!w) return;
  // Done even when the window is already active, so activating it again still raises it and the
  // windows it owns.
  BringToTop(top);
  if (Active == top) return;
  HWND old = Active;
  // Set before either message, so a handler that asks GetActiveWindow sees the new window. The old
  // one hears of its loss first, then the new one of its gain.
  Active = top;
  if (Window* o = Find(old)) {
    o->framePending = true;
    MarkChanged(old);
    Deliver(old, WM_ACTIVATE, WA_INACTIVE, 0);
  }
  w->framePending = true;
  Deliver(top, WM_ACTIVATE, WA_ACTIVE, 0);
}

}  // namespace plat::detail

namespace plat {
using namespace detail;

// Returns 0 when the name or procedure is missing, or when the name is already taken in any mix of
// upper and lower case.
ATOM RegisterClass(const WNDCLASS* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || !*wc->lpszClassName) return 0;
  std::string key = Lower(wc->lpszClassName);
  if (Classes.count(key)) return 0;
  auto cls = std::make_shared<WindowClass>();
  cls->name = wc->lpszClassName;
  cls->style = wc->style;
  cls->procedure = wc->lpfnWndProc;
  cls->instance = wc->hInstance;
  cls->icon = wc->hIcon;
  cls->cursor = wc->hCursor;
  cls->background = wc->hbrBackground;
  Classes[key] = cls;
  return static_cast<ATOM>(0xC000 + Classes.size());
}

BOOL UnregisterClass(const char* className, HINSTANCE) {
  return className && Classes.erase(Lower(className)) ? TRUE : FALSE;
}

// The procedure is called several times before this returns: WM_GETMINMAXINFO for a top-level
// window, then WM_CREATE, WM_SIZE, WM_MOVE and, if it is to be visible, WM_SHOWWINDOW. A handler
// may destroy the window, so from WM_CREATE on it is looked up again by handle, and a null handle
// is returned if it is gone.
HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, void* param) {
  EnsureSystemClasses();
  if (!className) return HWND();
  auto cls = Classes.find(Lower(className));
  if (cls == Classes.end()) return HWND();
  if ((style & WS_CHILD) && !Find(parent)) return HWND();
  // A default x also decides y, and a default width also decides height; whatever was passed for
  // the second value is dropped.
  if (x == CW_USEDEFAULT) x = y = 24;
  if (width == CW_USEDEFAULT) width = height = 320;

  auto owned = std::make_unique<Window>();
  Window& w = *owned;
  w.handle = NewHandle();
  w.windowClass = cls->second;
  w.procedure = cls->second->procedure;
  w.text = windowName ? windowName : "";
  // Kept hidden until the end, so that ShowWindow finds a window not yet visible and sends
  // WM_SHOWWINDOW.
  w.style = style & ~WS_VISIBLE;
  if (style & WS_CHILD) {
    w.parent = parent;
    w.id = static_cast<int>(menuOrId.value);
  } else {
    // A child given as parent stands for its top-level window, which becomes the owner.
    w.owner = TopLevelOf(parent);
  }
  w.rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
  HWND handle = w.handle;
  // Must come before ClampToMinMax, whose message reaches the window only if Find knows the
  // handle. Moving the pointer does not move the Window, so w stays valid.
  Windows[SlotOf(handle)] = std::move(owned);
  SiblingsOf(w).push_back(handle);

  if (!(style & WS_CHILD)) w.rect = ClampToMinMax(handle, w.rect);
  // Owned windows open where they can be reached; the program's own window keeps the place
  // the user gave it.
  if (w.owner) w.rect = MovedInside(w.rect, CurrentBackend().WorkArea());
  if (!(w.style & WS_CHILD) && w.owner) BringToTop(handle);
  ResizeSurface(w);
  InvalidateClient(w, true);
  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menuOrId;
  cs.hwndParent = parent;
  // The procedure is told the position and size asked for, with defaults filled in, not the
  // rectangle after clamping and moving.
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  // An answer of -1 refuses the window. It is taken down the usual way, so the procedure still
  // gets WM_DESTROY.
  if (Deliver(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(handle);
    return HWND();
  }
  if (!Find(handle)) return HWND();
  SendSize(*Find(handle), SIZE_RESTORED);
  if (Window* again = Find(handle)) {
    RECT c = ClientArea(*again);
    Deliver(handle, WM_MOVE, 0, MAKELPARAM(again->rect.left + c.left, again->rect.top + c.top));
  }
  if ((style & WS_VISIBLE) && Find(handle)) ShowWindow(handle, SW_SHOW);
  return Find(handle) ? handle : HWND();
}

BOOL DestroyWindow(HWND window) {
  Window* w = Find(window);
  if (!w || w->destroying) return FALSE;
  // A second call for the same window, for instance from its WM_DESTROY handler, returns FALSE at
  // the test above instead of starting over.
  w->destroying = true;
  // Windows it owns go first.
  std::vector<HWND> owned;
  for (HWND t : TopLevels)
    if (Window* o = Find(t); o && o->owner == window) owned.push_back(t);
  for (HWND o : owned) DestroyWindow(o);
  if (!(w = Find(window))) return TRUE;
  // Asked only after the owned windows are gone: closing an active dialog may have just made this
  // window, its owner, the active one.
  bool wasActive = Active == window;
  // Chosen while the record still exists, as it names the owner. It is activated only once this
  // window is fully released.
  HWND successor = wasActive ? Successor(*w) : HWND();
  if (w->style & WS_VISIBLE) {
    w->style &= ~WS_VISIBLE;
    // TopLevelOf needs the window and its parents, so the mark has to be set before Release.
    MarkChanged(TopLevelOf(window));
  }
  DestroyTree(window);
  Release(window);
  if (wasActive && successor) ActivateWindow(successor);
  return TRUE;
}

BOOL IsWindow(HWND window) { return Find(window) ? TRUE : FALSE; }

// Returns whether the window was visible before, not whether the call worked. WM_SHOWWINDOW is
// sent only when visibility changes, and always before the style bit does.
BOOL ShowWindow(HWND window, int command) {
  Window* w = Find(window);
  if (!w) return FALSE;
  BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  bool topLevel = !IsChild(*w);
  if (command == SW_HIDE) {
    if (!wasVisible) return FALSE;
    Deliver(window, WM_SHOWWINDOW, FALSE, 0);
    if (!(w = Find(window))) return wasVisible;
    w->style &= ~WS_VISIBLE;
    MarkChanged(TopLevelOf(window));
    if (topLevel && Active == window) {
      // With Active empty, ActivateWindow has no former window to send WM_ACTIVATE to.
      Active = HWND();
      if (HWND next = Successor(*w)) ActivateWindow(next);
    }
    return wasVisible;
  }
  if (!wasVisible) {
    Deliver(window, WM_SHOWWINDOW, TRUE, 0);
    if (!(w = Find(window))) return FALSE;
    w->style |= WS_VISIBLE;
  }
  switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      if (topLevel) Minimize(*w);
      // SW_MINIMIZE hands activation on to the next window; SW_SHOWMINIMIZED falls through to the
      // activation below and keeps it.
      if (command == SW_MINIMIZE && Active == window) {
        Active = HWND();
        if (HWND next = Successor(*w)) ActivateWindow(next);
      }
      break;
    case SW_SHOWMAXIMIZED:
      if (topLevel) Maximize(*w);
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
      if (topLevel) Restore(*w);
      break;
    default:
      break;
  }
  if (!(w = Find(window))) return wasVisible;
  MarkChanged(TopLevelOf(window));
  bool activate = command != SW_SHOWNOACTIVATE && command != SW_SHOWNA && command != SW_SHOWMINNOACTIVE &&
                  command != SW_MINIMIZE;
  if (topLevel && activate && !(w->style & WS_DISABLED)) ActivateWindow(window);
  return wasVisible;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  Window* w = Find(window);
  if (!w) return FALSE;
  RECT r{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  if (!IsChild(*w)) r = ClampToMinMax(window, r);
  // ClampToMinMax ran the window's procedure, which may have destroyed it.
  if (!(w = Find(window))) return FALSE;
  // An icon stays where it is; the new rectangle takes effect when the window is restored.
  if (w->minimized) {
    w->normalRect = r;
    return TRUE;
  }
  w->maximized = false;
  Place(*w, r, SIZE_RESTORED);
  if (repaint && (w = Find(window))) InvalidateClient(*w, true);
  return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
  Window* w = Find(window);
  if (!w || !rect) return FALSE;
  *rect = ClientBox(*w);
  return TRUE;
}

// In screen coordinates for children too, although their record holds them relative to the
// parent's client area.
BOOL GetWindowRect(HWND window, RECT* rect) {
  Window* w = Find(window);
  if (!w || !rect) return FALSE;
  POINT o = WindowOrigin(*w);
  *rect = {o.x, o.y, o.x + w->rect.right - w->rect.left, o.y + w->rect.bottom - w->rect.top};
  return TRUE;
}

LONG GetWindowLong(HWND window, int index) {
  Window* w = Find(window);
  if (!w) return 0;
  // Being minimized is kept as a flag, not in the style, so the bit is added for the caller here
  // and removed again in SetWindowLong.
  if (index == GWL_STYLE) return static_cast<LONG>(w->style | (w->minimized ? WS_MINIMIZE : 0));
  if (index == GWL_ID) return w->id;
  return 0;
}

LONG SetWindowLong(HWND window, int index, LONG value) {
  Window* w = Find(window);
  if (!w) return 0;
  LONG old = GetWindowLong(window, index);
  if (index == GWL_STYLE) {
    // Visibility and the child bit stay as they are: ShowWindow and creation own them.
    DWORD keep = WS_VISIBLE | WS_CHILD;
    w->style = (static_cast<DWORD>(value) & ~keep & ~WS_MINIMIZE) | (w->style & keep);
    w->framePending = true;
    InvalidateClient(*w, true);
    MarkChanged(TopLevelOf(window));
  } else if (index == GWL_ID) {
    w->id = value;
  }
  return old;
}

int GetSystemMetrics(int index) {
  SIZE screen = CurrentBackend().ScreenSize();
  switch (index) {
    case SM_CXSCREEN: return screen.cx;
    case SM_CYSCREEN: return screen.cy;
    case SM_CYCAPTION: return CaptionBarHeight;
    case SM_CXBORDER:
    case SM_CYBORDER: return BorderWidth;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return DialogFrameWidth;
    case SM_CXFRAME:
    case SM_CYFRAME: return ThickFrameWidth;
    case SM_CXICON:
    case SM_CYICON: return IconSize;
    default: return 0;
  }
}

BOOL SystemParametersInfo(UINT action, UINT, void* value, UINT) {
  if (action != SPI_GETWORKAREA || !value) return FALSE;
  *static_cast<RECT*>(value) = CurrentBackend().WorkArea();
  return TRUE;
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement) {
  Window* w = Find(window);
  if (!w || !placement) return FALSE;
  placement->flags = 0;
  placement->showCmd = w->minimized ? SW_SHOWMINIMIZED : w->maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  // While minimized or maximized, w->rect is the icon's or the enlarged rectangle, so the stored
  // normal one is given.
  placement->rcNormalPosition = w->minimized || w->maximized ? w->normalRect : w->rect;
  return TRUE;
}

BOOL IsWindowVisible(HWND window) { return IsShownOnScreen(window) ? TRUE : FALSE; }

BOOL IsIconic(HWND window) {
  Window* w = Find(window);
  return w && w->minimized ? TRUE : FALSE;
}

BOOL IsZoomed(HWND window) {
  Window* w = Find(window);
  return w && w->maximized ? TRUE : FALSE;
}

HWND GetParent(HWND window) {
  Window* w = Find(window);
  if (!w) return HWND();
  return IsChild(*w) ? w->parent : w->owner;
}

int GetDlgCtrlID(HWND window) {
  Window* w = Find(window);
  return w ? w->id : 0;
}

// Goes through WM_SETTEXT, so the window's procedure decides what happens to the text, and its
// answer decides the result. Null counts as an empty text.
BOOL SetWindowText(HWND window, const char* text) {
  return Find(window) && SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE
                                                                                                         : FALSE;
}

int GetWindowText(HWND window, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  return static_cast<int>(SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

// Reads the stored text directly, whereas the overload with a buffer asks the procedure by
// WM_GETTEXT.
std::string GetWindowText(HWND window) {
  Window* w = Find(window);
  return w ? w->text : "";
}

BOOL ClientToScreen(HWND window, POINT* point) {
  Window* w = Find(window);
  if (!w || !point) return FALSE;
  POINT o = WindowOrigin(*w);
  RECT c = ClientArea(*w);
  point->x += o.x + c.left;
  point->y += o.y + c.top;
  return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point) {
  Window* w = Find(window);
  if (!w || !point) return FALSE;
  POINT o = WindowOrigin(*w);
  RECT c = ClientArea(*w);
  point->x -= o.x + c.left;
  point->y -= o.y + c.top;
  return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  Window* w = Find(window);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
  if (enable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  // True only on a real change: enabling a disabled window compares true with false, enabling an
  // enabled one false with false. Repeated calls therefore send no WM_ENABLE.
  if (bool(wasDisabled) != !enable) {
    if (!enable) ForgetInputOf(window);
    InvalidateClient(*w, true);
    Deliver(window, WM_ENABLE, enable, 0);
  }
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
  Window* w = Find(window);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

HWND GetActiveWindow() { return Active; }

// Bottom to top, as in TopLevels. Minimized windows are included, since they keep WS_VISIBLE.
std::vector<HWND> ShownTopLevels() {
  std::vector<HWND> shown;
  for (HWND t : TopLevels)
    if (Window* w = Find(t); w && (w->style & WS_VISIBLE)) shown.push_back(t);
  return shown;
}

bool TakesActivation(HWND window) {
  Window* w = Find(window);
  return w && !w->noActivate;
}

WindowKind KindOf(HWND window) {
  Window* w = Find(TopLevelOf(window));
  if (!w) return WindowKind::Main;
  // The class is checked before the owner, because menus and drop-down lists may be owned too and
  // would otherwise pass for dialogs. A dialog counts as modal while its owner is disabled.
  if (w->windowClass->name == MenuClassName) return WindowKind::PopupMenu;
  if (w->windowClass->name == ComboListClassName) return WindowKind::ComboList;
  if (Window* o = Find(w->owner)) return (o->style & WS_DISABLED) ? WindowKind::ModalDialog : WindowKind::Dialog;
  return WindowKind::Main;
}

MINMAXINFO SizeLimits(HWND window) { return QueryMinMax(window); }

HICON WindowIcon(HWND window) {
  // Goes up the owners until a class with an icon turns up, so a dialog without one shows that of
  // the window it belongs to.
  for (Window* w = Find(TopLevelOf(window)); w; w = Find(w->owner))
    if (w->windowClass->icon) return w->windowClass->icon;
  return HICON();
}

void ActivateFromDesktop(HWND window) {
  Window* w = Find(TopLevelOf(window));
  if (!w || w->noActivate) return;
  // A disabled window cannot take input, so activation goes to the topmost enabled window it owns,
  // such as the modal dialog that blocks it. If there is none, nothing changes.
  if (w->style & WS_DISABLED) {
    if (HWND popup = EnabledPopupOf(w->handle)) ActivateWindow(popup);
    return;
  }
  ActivateWindow(w->handle);
}

void MaximizeFromDesktop(HWND window, const RECT& r) {
  Window* w = Find(window);
  if (!w || IsChild(*w) || w->minimized) return;
  // The desktop may call again with another size; only the first call still sees the normal
  // rectangle.
  if (!w->maximized) w->normalRect = w->rect;
  w->maximized = true;
  Place(*w, ClampToMinMax(window, r), SIZE_MAXIMIZED);
}

void RestoreFromDesktop(HWND window) {
  Window* w = Find(window);
  if (!w || !w->maximized || w->minimized) return;
  w->maximized = false;
  Place(*w, w->normalRect, SIZE_RESTORED);
}

void DeactivateFromDesktop() {
  HWND old = Active;
  Window* o = Find(old);
  if (!o) return;
  // Cleared before WM_ACTIVATE, so the handler already sees that no window is active.
  // WM_CANCELMODE is posted rather than sent, and so arrives later through the message queue.
  Active = HWND();
  o->framePending = true;
  MarkChanged(old);
  Deliver(old, WM_ACTIVATE, WA_INACTIVE, 0);
  PostMessage(old, WM_CANCELMODE, 0, 0);
}

HWND SetActiveWindow(HWND window) {
  HWND old = Active;
  ActivateWindow(window);
  return old;
}

UserObjectCounts GetUserObjectCounts() { return {LiveWindowCount(), LiveMenuCount(), LiveTimerCount()}; }

// A null class or window name matches anything. The search runs from the bottom up, so of several
// matches the lowest in the stacking order is returned; class names ignore case, window texts do
// not.
HWND FindWindow(const char* className, const char* windowName) {
  for (HWND t : TopLevels) {
    Window* w = Find(t);
    if (className && Lower(w->windowClass->name) != Lower(className)) continue;
    if (windowName && w->text != windowName) continue;
    return t;
  }
  return HWND();
}

}  // namespace plat
