// Every window draws into a bitmap of its own, frame included; the screen shows a top-level
// window as its surface with its children's surfaces laid over it, each clipped to its
// parent's client area. So parents, children and siblings never draw over one another.
#include <algorithm>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/window/backend.h"
#include "platform/window/frame_layout.h"
#include "platform/window/rects.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

std::set<std::uintptr_t> Changed;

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
  BITMAP size;
  if (!GetObject(w.surface, &size)) return;
  const RECT part = Intersect(clip, {at.x, at.y, at.x + size.bmWidth, at.y + size.bmHeight});
  if (IsEmpty(part)) return;
  const COLORREF* source = BitmapPixels(w.surface).data();
  const std::size_t bytes = std::size_t(part.right - part.left) * sizeof(COLORREF);
  for (int y = part.top; y < part.bottom; ++y)
    std::memcpy(target.pixels + std::size_t(y) * std::size_t(target.width) + std::size_t(part.left),
                source + std::size_t(y - at.y) * std::size_t(size.bmWidth) + std::size_t(part.left - at.x), bytes);
}

void ComposeTree(const Window& w, PixelRows target, POINT at, RECT clip) {
  const RECT client = ClientArea(w);
  const RECT childClip = Intersect(clip, Offset(client, at.x, at.y));
  std::vector<std::pair<const Window*, POINT>> shown;
  for (HWND c : w.children) {
    const Window* child = Find(c);
    if (!child || !(child->style & WS_VISIBLE)) continue;
    shown.push_back({child, {at.x + client.left + child->rect.left, at.y + client.top + child->rect.top}});
  }
  // Where the children's surfaces go, this one's pixels are never seen: they are not copied.
  std::vector<RECT> seen{clip};
  for (const auto& [child, childAt] : shown) {
    BITMAP size;
    if (GetObject(child->surface, &size))
      Subtract(seen, Intersect(childClip, {childAt.x, childAt.y, childAt.x + size.bmWidth, childAt.y + size.bmHeight}));
  }
  for (const RECT& part : seen) CopySurface(w, target, at, part);
  for (const auto& [child, childAt] : shown) ComposeTree(*child, target, childAt, childClip);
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
  if (window) Changed.insert(window.value);
}

void PresentChanged() {
  std::set<std::uintptr_t> now = std::move(Changed);
  Changed.clear();
  for (std::uintptr_t h : now)
    if (Find(HWND(h))) CurrentBackend().Present(HWND(h));
}

}  // namespace plat::detail

namespace plat {
using namespace detail;

void ComposeWindow(HWND window, PixelRows target, POINT at) {
  Window* w = Find(window);
  if (!w || !target.pixels || target.width <= 0 || target.height <= 0) return;
  EnsureFrames(*w);
  ComposeTree(*w, target, at, {0, 0, target.width, target.height});
}

void ComposeWindow(HWND window, HBITMAP target, POINT at) {
  BITMAP size;
  if (GetObject(target, &size)) ComposeWindow(window, {BitmapPixels(target).data(), size.bmWidth, size.bmHeight}, at);
}

LRESULT HitTestWindow(HWND window, POINT screen) {
  Window* w = Find(window);
  if (!w) return HTNOWHERE;
  POINT o = WindowOrigin(*w);
  return FrameHitTest(*w, {screen.x - o.x, screen.y - o.y});
}

}  // namespace plat
