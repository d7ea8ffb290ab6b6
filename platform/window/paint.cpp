// Update regions and painting: what needs drawing, WM_PAINT when nothing else waits, and the
// device contexts that draw into a window.
#include <algorithm>

#include "platform/draw/gdi.h"
#include "platform/window/rects.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

// Clips the new box to the client area and drops it when nothing is left, so a stored update is
// never empty.
void AddUpdate(Window& w, RECT r, bool erase) {
  r = Intersect(r, ClientBox(w));
  if (IsEmpty(r)) return;
  // The union may cover pixels nobody invalidated: 0,0,10,10 and 50,50,60,60 become 0,0,60,60.
  w.update = w.hasUpdate ? Union(w.update, r) : r;
  w.hasUpdate = true;
  // Once one invalidation asks for an erase, a later one without it does not cancel it.
  w.eraseUpdate = w.eraseUpdate || erase;
}

// Parents before children, windows lower in the order before higher ones.
HWND FindPaintable(HWND window, HWND filter) {
  Window* w = Find(window);
  // Stops the search for the whole subtree, so children of a hidden or minimized window get no
  // paint message.
  if (!w || !(w->style & WS_VISIBLE) || w->minimized) return HWND();
  if (w->hasUpdate && (!filter || filter == window)) return window;
  for (HWND c : w->children)
    if (HWND found = FindPaintable(c, filter)) return found;
  return HWND();
}

}  // namespace

void InvalidateClient(Window& w, bool erase) { AddUpdate(w, ClientBox(w), erase); }

// Leaves the update in place, so the same window is found again until BeginPaint or ValidateRect
// clears it.
bool FetchPaint(MSG* message, HWND filter) {
  for (HWND t : TopLevelWindows()) {
    if (HWND found = FindPaintable(t, filter)) {
      *message = MSG{};
      message->hwnd = found;
      message->message = WM_PAINT;
      return true;
    }
  }
  return false;
}

}  // namespace plat::detail

namespace plat {
using namespace detail;

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  Window* w = Find(window);
  if (!w) return FALSE;
  AddUpdate(*w, rect ? *rect : ClientBox(*w), erase);
  return TRUE;
}

BOOL ValidateRect(HWND window, const RECT* rect) {
  Window* w = Find(window);
  if (!w) return FALSE;
  // The update region is kept as one box: a rectangle that covers it clears it, one that
  // covers it across its whole width or height trims it.
  if (!rect || !w->hasUpdate) {
    w->hasUpdate = w->eraseUpdate = false;
    return TRUE;
  }
  RECT& u = w->update;
  const RECT& v = *rect;
  // With an update from top 0 to bottom 100, a full-width band 0 to 30 moves the top to 30. A band
  // 40 to 60 changes nothing, as the rest would be two boxes.
  if (v.left <= u.left && v.right >= u.right) {
    if (v.top <= u.top && v.bottom > u.top) u.top = std::min(v.bottom, u.bottom);
    else if (v.bottom >= u.bottom && v.top < u.bottom) u.bottom = std::max(v.top, u.top);
  } else if (v.top <= u.top && v.bottom >= u.bottom) {
    if (v.left <= u.left && v.right > u.left) u.left = std::min(v.right, u.right);
    else if (v.right >= u.right && v.left < u.right) u.right = std::max(v.left, u.left);
  }
  if (IsEmpty(u)) w->hasUpdate = w->eraseUpdate = false;
  return TRUE;
}

BOOL GetUpdateRect(HWND window, RECT* rect, BOOL) {
  Window* w = Find(window);
  if (!w) return FALSE;
  if (rect) *rect = w->hasUpdate ? w->update : RECT{};
  return w->hasUpdate ? TRUE : FALSE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  Window* w = Find(window);
  if (!w || !paint) return HDC();
  RECT area = w->hasUpdate ? w->update : RECT{};
  bool erase = w->hasUpdate && w->eraseUpdate;
  // Cleared before WM_ERASEBKGND is delivered, so an invalidation made while erasing or painting
  // stays for the next WM_PAINT.
  w->hasUpdate = w->eraseUpdate = false;
  // Without a pending update the area is empty, and so is the clip: drawing then has no effect.
  paint->hdc = CreateClientDC(*w, &area);
  paint->rcPaint = area;
  paint->fErase = FALSE;
  if (erase) paint->fErase = Deliver(window, WM_ERASEBKGND, paint->hdc.value, 0) ? FALSE : TRUE;
  MarkChanged(TopLevelOf(window));
  return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
  if (!paint) return FALSE;
  // Marked again because a PresentChanged since BeginPaint would have used up the first mark.
  MarkChanged(TopLevelOf(window));
  return DeleteDC(paint->hdc);
}

HDC GetDC(HWND window) {
  if (!window) return CreateCompatibleDC(HDC());
  Window* w = Find(window);
  if (!w) return HDC();
  MarkChanged(TopLevelOf(window));
  return CreateClientDC(*w, nullptr);
}

// The window serves only to mark its top-level window for presenting; the result depends on the
// device context alone.
int ReleaseDC(HWND window, HDC dc) {
  MarkChanged(TopLevelOf(window));
  return DeleteDC(dc) ? 1 : 0;
}

BOOL UpdateWindow(HWND window) {
  Window* w = Find(window);
  if (!w) return FALSE;
  // Delivered directly rather than through FetchPaint.
  if (w->hasUpdate && IsShownOnScreen(window) && !w->minimized) Deliver(window, WM_PAINT, 0, 0);
  return TRUE;
}

}  // namespace plat
