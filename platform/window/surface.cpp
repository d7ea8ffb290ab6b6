// Every window draws into a bitmap of its own, frame included; the screen shows a top-level
// window as its surface with its children's surfaces laid over it, each clipped to its
// parent's client area. So parents, children and siblings never draw over one another. A
// child that nothing covers has its bitmap placed in the top-level window's lasting picture,
// so that what it draws is already where it shows.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/window/backend.h"
#include "platform/window/frame_layout.h"
#include "platform/window/rects.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

// In handle order; a vector, so that marking the same few windows every frame allocates nothing.
std::vector<std::uintptr_t> Changed;

void EnsureFrames(Window& w) {
  if (w.framePending) {
    w.framePending = false;
    PaintFrame(w);
  }
  for (HWND c : w.children)
    if (Window* child = Find(c)) EnsureFrames(*child);
}

// Row by row: a plain copy needs no device contexts, and this runs for every window on every
// picture shown.
void CopySurface(const Window& w, PixelRows target, POINT at, RECT clip) {
  const PixelRows source = BitmapRows(w.surface);
  const RECT part = Intersect(clip, {at.x, at.y, at.x + source.width, at.y + source.height});
  if (IsEmpty(part)) return;
  const std::size_t bytes = std::size_t(part.right - part.left) * sizeof(COLORREF);
  for (int y = part.top; y < part.bottom; ++y)
    std::memcpy(target.Row(y) + part.left, source.Row(y - at.y) + (part.left - at.x), bytes);
}

// Whether the lasting picture still holds the window's pixels in `parts`, as the last
// composition into it left them; notes this composition either way.
bool StillInPicture(const Window& w, PixelRows picture, const std::vector<RECT>& parts) {
  Window::ComposedSurface& last = w.lastComposed;
  const std::uint64_t drawCount = BitmapDrawCount(w.surface);
  const bool same = last.picture == picture.pixels && last.surface == w.surface && last.drawCount == drawCount &&
                    last.parts == parts;
  if (!same) last = {picture.pixels, w.surface, drawCount, parts};
  return same;
}

struct ShownChild {
  const Window* window;
  PixelRows rows;  // where its surface's pixels are now
  RECT area;       // its surface in target pixels
  bool placed = false;
};

// Whether a child draws straight into a lasting picture: wholly shown in it, and nothing
// drawn over it there, neither a sibling nor a child of its own.
bool Placeable(const ShownChild& c, const std::vector<ShownChild>& shown, const RECT& childClip) {
  if (!Within(c.area, childClip)) return false;
  for (HWND g : c.window->children)
    if (const Window* grandchild = Find(g); grandchild && (grandchild->style & WS_VISIBLE)) return false;
  return std::none_of(shown.begin(), shown.end(),
                      [&](const ShownChild& o) { return &o != &c && !IsEmpty(Intersect(o.area, c.area)); });
}

PixelRows RowsAt(PixelRows picture, const RECT& area) {
  return {picture.Row(area.top) + area.left, area.right - area.left, area.bottom - area.top, picture.stride};
}

// Compared as addresses: the rows may lie in any memory at all.
bool Inside(PixelRows rows, PixelRows picture) {
  const auto at = reinterpret_cast<std::uintptr_t>(rows.pixels);
  return at >= reinterpret_cast<std::uintptr_t>(picture.pixels) &&
         at < reinterpret_cast<std::uintptr_t>(picture.Row(picture.height));
}

// `placeChildren`: target is the window's lasting picture (ComposeWindowInto).
void ComposeTree(const Window& w, PixelRows target, POINT at, RECT clip, bool placeChildren) {
  const RECT client = ClientArea(w);
  const RECT childClip = Intersect(clip, Offset(client, at.x, at.y));
  std::vector<ShownChild> shown;
  for (HWND c : w.children) {
    const Window* child = Find(c);
    if (!child || !(child->style & WS_VISIBLE)) continue;
    const POINT childAt{at.x + client.left + child->rect.left, at.y + client.top + child->rect.top};
    const PixelRows rows = BitmapRows(child->surface);
    shown.push_back({child, rows, {childAt.x, childAt.y, childAt.x + rows.width, childAt.y + rows.height}});
  }
  // Only a lasting picture's own children are ever placed in it. One that is no longer to
  // be, or not where it shows now, takes its pixels back before anything is drawn over them.
  if (placeChildren) {
    for (ShownChild& c : shown) c.placed = Placeable(c, shown, childClip);
    for (ShownChild& c : shown)
      if (Inside(c.rows, target) && (!c.placed || c.rows.pixels != target.Row(c.area.top) + c.area.left)) {
        TakeBackBitmap(c.window->surface);
        c.rows = BitmapRows(c.window->surface);
      }
    for (HWND h : w.children)  // hidden ones
      if (const Window* child = Find(h); child && !(child->style & WS_VISIBLE) && Inside(BitmapRows(child->surface), target))
        TakeBackBitmap(child->surface);
  }
  // Where the children's surfaces go, this one's pixels are never seen: they are not copied.
  std::vector<RECT> seen{clip};
  for (const ShownChild& c : shown) Subtract(seen, Intersect(childClip, c.area));
  if (!placeChildren || !StillInPicture(w, target, seen))
    for (const RECT& part : seen) CopySurface(w, target, at, part);
  for (const ShownChild& c : shown) {
    if (!c.placed)
      ComposeTree(*c.window, target, {c.area.left, c.area.top}, childClip, false);
    else if (!Inside(c.rows, target))
      PlaceBitmap(c.window->surface, RowsAt(target, c.area));
  }
}

}  // namespace

void ResizeSurface(Window& w) {
  FreeSurface(w);
  int width = std::max(1, w.rect.right - w.rect.left), height = std::max(1, w.rect.bottom - w.rect.top);
  w.surface = CreateCompatibleBitmap(HDC(), width, height);
  w.framePending = true;
}

void FreeSurface(Window& w) {
  if (w.surface) DeleteObject(w.surface);
  w.surface = HBITMAP();
}

HDC CreateClientDC(const Window& w, const RECT* clipClient) {
  RECT client = ClientArea(w);
  RECT clip = client;
  if (clipClient) clip = Intersect(clip, Offset(*clipClient, client.left, client.top));
  return CreateSurfaceDC(w.surface, {client.left, client.top}, clip);
}

HDC CreateWindowDC(const Window& w) {
  return CreateSurfaceDC(w.surface, {0, 0}, {0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top});
}

void MarkChanged(HWND window) {
  if (!window) return;
  const auto at = std::lower_bound(Changed.begin(), Changed.end(), window.value);
  if (at == Changed.end() || *at != window.value) Changed.insert(at, window.value);
}

void PresentChanged() {
  std::vector<std::uintptr_t> now;
  now.swap(Changed);
  for (std::uintptr_t h : now)
    if (Find(HWND(h))) CurrentBackend().Present(HWND(h));
  // Its memory serves the next round, unless a window was marked meanwhile.
  now.clear();
  if (Changed.empty()) Changed.swap(now);
}

}  // namespace plat::detail

namespace plat {
using namespace detail;

namespace {

void Compose(HWND window, PixelRows target, POINT at, bool lasting) {
  Window* w = Find(window);
  if (!w || !target.pixels || target.width <= 0 || target.height <= 0 || target.stride < target.width) return;
  EnsureFrames(*w);
  ComposeTree(*w, target, at, {0, 0, target.width, target.height}, lasting);
}

}  // namespace

void ComposeWindow(HWND window, PixelRows target, POINT at) { Compose(window, target, at, false); }

void ComposeWindow(HWND window, HBITMAP target, POINT at) { Compose(window, BitmapRows(target), at, false); }

void ComposeWindowInto(HWND window, PixelRows picture) { Compose(window, picture, {0, 0}, true); }

void ReleasePicture(PixelRows picture) {
  if (!picture.pixels) return;
  for (HWND top : TopLevelWindows())
    if (const Window* w = Find(top)) {
      if (w->lastComposed.picture == picture.pixels) w->lastComposed = {};
      for (HWND c : w->children)
        if (const Window* child = Find(c); child && Inside(BitmapRows(child->surface), picture))
          TakeBackBitmap(child->surface);
    }
}

LRESULT HitTestWindow(HWND window, POINT screen) {
  Window* w = Find(window);
  if (!w) return HTNOWHERE;
  POINT o = WindowOrigin(*w);
  return FrameHitTest(*w, {screen.x - o.x, screen.y - o.y});
}

}  // namespace plat
