#include "platform/desktop/sdl_windows.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_timer.h>

#include <algorithm>

#include "platform/desktop/hit_areas.h"
#include "platform/draw/gdi.h"
#include "platform/window/backend.h"

namespace plat::desktop {
namespace {

// A focus request that brought no focus event in this time was refused or already true.
constexpr Uint64 FocusRequestPatienceMs = 500;
// Where menu windows wait, mapped, while no menu shows.
constexpr int ParkedAt = -10000;
constexpr int UnlimitedSize = 16384;

int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void SetIcon(SDL_Window* sdl, HWND window) {
  HICON icon = WindowIcon(window);
  if (!icon) return;
  int size = GetSystemMetrics(SM_CXICON);
  HBITMAP bitmap = CreateCompatibleBitmap(HDC(), size, size);
  HDC dc = CreateCompatibleDC(HDC());
  HBITMAP old = SelectObject(dc, bitmap);
  DrawIcon(dc, 0, 0, icon);
  SelectObject(dc, old);
  DeleteDC(dc);
  std::span<COLORREF> pixels = BitmapPixels(bitmap);
  if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * 4,
                                                                 SDL_PIXELFORMAT_RGB888)) {
    SDL_SetWindowIcon(sdl, surface);
    SDL_FreeSurface(surface);
  }
  DeleteObject(bitmap);
}

}  // namespace

SdlWindows::~SdlWindows() {
  auto destroy = [](Shown& s) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    if (s.pixels) DeleteObject(s.pixels);
  };
  for (auto& [handle, s] : byWindow_) destroy(s);
  for (Shown& s : spare_) destroy(s);
}

void SdlWindows::PrepareMenus(int count) {
  for (int i = 0; i < count; ++i) {
    Shown s;
    s.menu = true;
    s.window = Create(true);
    if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (s.window) spare_.push_back(s);
  }
}

// Without a window manager SDL gives every window it maps the keyboard, and SDL's keyboard
// resets on that focus change would reach the open menu as key strokes (an Alt press closes
// it). So menu windows are mapped once, parked off screen, and only moved in and out.
SDL_Window* SdlWindows::Create(bool menu) {
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
  if (menu) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
  SDL_Window* window = SDL_CreateWindow("", ParkedAt, ParkedAt, 1, 1, flags);
  if (window && menu) {
    SDL_ShowWindow(window);
    // Should it have taken the keyboard, it goes back.
    if (auto found = byWindow_.find(focused_.value); found != byWindow_.end())
      SDL_SetWindowInputFocus(found->second.window);
  }
  return window;
}

void SdlWindows::Hide(Shown& s) {
  if (!s.shown) return;
  s.shown = false;
  if (s.menu) {
    SDL_SetWindowPosition(s.window, ParkedAt, ParkedAt);
    s.placed = {ParkedAt, ParkedAt, ParkedAt + 1, ParkedAt + 1};
  } else {
    SDL_HideWindow(s.window);
  }
}

SdlWindows::Shown& SdlWindows::Ensure(HWND window) {
  auto found = byWindow_.find(window.value);
  if (found != byWindow_.end()) return found->second;
  bool menu = !TakesActivation(window);
  Shown s;
  auto spare = std::find_if(spare_.begin(), spare_.end(), [&](const Shown& k) { return k.menu == menu; });
  if (spare != spare_.end()) {
    s.window = spare->window;
    s.renderer = spare->renderer;
    s.placed = spare->placed;
    spare_.erase(spare);
  } else {
    s.window = Create(menu);
    if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (s.window && !menu) SDL_SetWindowHitTest(s.window, HitTest, this);
  }
  s.menu = menu;
  if (s.window) {
    bySdlId_[SDL_GetWindowID(s.window)] = window.value;
    SetIcon(s.window, window);
  }
  return byWindow_.emplace(window.value, s).first->second;
}

void SdlWindows::Place(Shown& s, HWND window, RECT r) {
  UpdateLimits(s, window);
  if (SameRect(r, s.placed)) return;
  bool sized = r.right - r.left != s.placed.right - s.placed.left || r.bottom - r.top != s.placed.bottom - s.placed.top;
  s.placed = r;
  if (sized) SDL_SetWindowSize(s.window, (r.right - r.left) * zoom_, (r.bottom - r.top) * zoom_);
  SDL_SetWindowPosition(s.window, r.left * zoom_, r.top * zoom_);
}

void SdlWindows::UpdateLimits(Shown& s, HWND window) {
  bool sizable = !s.menu && (GetWindowLong(window, GWL_STYLE) & WS_THICKFRAME) && !IsIconic(window);
  if (sizable != s.sizable) {
    s.sizable = sizable;
    SDL_SetWindowResizable(s.window, sizable ? SDL_TRUE : SDL_FALSE);
  }
  // SDL holds every size it is given to these limits, so a window that does not size has
  // none (a minimized window is its icon's size).
  POINT least{1, 1}, most{UnlimitedSize, UnlimitedSize};
  if (sizable) {
    MINMAXINFO mm = SizeLimits(window);
    least = {std::max(1, mm.ptMinTrackSize.x * zoom_), std::max(1, mm.ptMinTrackSize.y * zoom_)};
    most = {std::max(1, mm.ptMaxTrackSize.x * zoom_), std::max(1, mm.ptMaxTrackSize.y * zoom_)};
  }
  if (least.x != s.minSize.x || least.y != s.minSize.y) {
    s.minSize = least;
    SDL_SetWindowMinimumSize(s.window, least.x, least.y);
  }
  if (most.x != s.maxSize.x || most.y != s.maxSize.y) {
    s.maxSize = most;
    SDL_SetWindowMaximumSize(s.window, most.x, most.y);
  }
}

void SdlWindows::Draw(Shown& s, HWND window) {
  int width = s.placed.right - s.placed.left, height = s.placed.bottom - s.placed.top;
  BITMAP size;
  if (!s.pixels || !GetObject(s.pixels, &size) || size.bmWidth != width || size.bmHeight != height) {
    if (s.pixels) DeleteObject(s.pixels);
    if (s.texture) SDL_DestroyTexture(s.texture);
    s.pixels = CreateCompatibleBitmap(HDC(), width, height);
    s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  }
  if (!s.pixels || !s.texture) return;
  ComposeWindow(window, s.pixels, {0, 0});
  SDL_UpdateTexture(s.texture, nullptr, BitmapPixels(s.pixels).data(), width * 4);
  Render(s);
}

void SdlWindows::Render(Shown& s) {
  if (!s.texture) return;
  SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
  SDL_RenderPresent(s.renderer);
}

void SdlWindows::Present(HWND window) {
  if (!IsWindowVisible(window)) {
    auto found = byWindow_.find(window.value);
    if (found == byWindow_.end() || !found->second.shown) return;
    Hide(found->second);
    if (focused_ == window) focused_ = HWND();
    return;
  }
  Shown& s = Ensure(window);
  if (!s.window || !s.renderer) return;
  std::string title = GetWindowText(window);
  if (title != s.title) {
    s.title = title;
    SDL_SetWindowTitle(s.window, title.c_str());
  }
  RECT r;
  GetWindowRect(window, &r);
  Place(s, window, r);
  if (!s.shown) {
    if (!s.menu) SDL_ShowWindow(s.window);
    s.shown = true;
  }
  bool minimized = IsIconic(window);
  if (minimized && !s.minimized) SDL_MinimizeWindow(s.window);
  if (!minimized && (SDL_GetWindowFlags(s.window) & SDL_WINDOW_MINIMIZED)) SDL_RestoreWindow(s.window);
  s.minimized = minimized;
  Draw(s, window);
}

void SdlWindows::Forget(HWND window) {
  auto found = byWindow_.find(window.value);
  if (found == byWindow_.end()) return;
  Shown s = found->second;
  byWindow_.erase(found);
  if (s.window) {
    bySdlId_.erase(SDL_GetWindowID(s.window));
    Hide(s);
  }
  if (s.texture) SDL_DestroyTexture(s.texture);
  if (s.pixels) DeleteObject(s.pixels);
  if (focused_ == window) focused_ = HWND();
  if (focusRequested_ == window) focusRequested_ = HWND();
  if (!s.window) return;
  Shown spare;
  spare.window = s.window;
  spare.renderer = s.renderer;
  spare.menu = s.menu;
  spare.placed = s.placed;
  spare_.push_back(spare);
}

void SdlWindows::Redraw(Uint32 sdlWindowId) {
  auto found = byWindow_.find(WindowOf(sdlWindowId).value);
  if (found != byWindow_.end() && found->second.shown) Render(found->second);
}

void SdlWindows::SyncStackingAndFocus() {
  std::vector<HWND> order;
  for (HWND t : ShownTopLevels())
    if (auto found = byWindow_.find(t.value); found != byWindow_.end() && found->second.shown) order.push_back(t);
  if (order != stacked_) {
    // Without a window manager nothing else raises a window; with one, this asks it to.
    for (HWND t : order) SDL_RaiseWindow(byWindow_[t.value].window);
    stacked_ = order;
  }
  HWND active = GetActiveWindow();
  auto found = byWindow_.find(active.value);
  if (!active || active == focused_ || found == byWindow_.end() || !found->second.shown || found->second.menu) return;
  focused_ = active;
  if (SDL_GetKeyboardFocus() == found->second.window) return;
  SDL_SetWindowInputFocus(found->second.window);
  focusRequested_ = active;
  focusRequestedAt_ = static_cast<std::int64_t>(SDL_GetTicks64());
}

bool SdlWindows::FocusRequestPending() const {
  return focusRequested_ && SDL_GetTicks64() - static_cast<Uint64>(focusRequestedAt_) < FocusRequestPatienceMs;
}

void SdlWindows::FocusArrived(HWND window) {
  if (window == focusRequested_) focusRequested_ = HWND();
}

HWND SdlWindows::WindowOf(Uint32 sdlWindowId) const {
  auto found = bySdlId_.find(sdlWindowId);
  return found == bySdlId_.end() ? HWND() : HWND(found->second);
}

POINT SdlWindows::ScreenPoint(Uint32 sdlWindowId, int x, int y) const {
  auto found = byWindow_.find(WindowOf(sdlWindowId).value);
  RECT at = found == byWindow_.end() ? RECT{} : found->second.placed;
  return {at.left + FloorDiv(x, zoom_), at.top + FloorDiv(y, zoom_)};
}

SDL_Rect SdlWindows::PlacedArea(HWND window) const {
  auto found = byWindow_.find(window.value);
  if (found == byWindow_.end()) return {};
  const RECT& r = found->second.placed;
  return {r.left * zoom_, r.top * zoom_, (r.right - r.left) * zoom_, (r.bottom - r.top) * zoom_};
}

SDL_HitTestResult SdlWindows::HitTest(SDL_Window* sdl, const SDL_Point* area, void* self) {
  auto* windows = static_cast<SdlWindows*>(self);
  Uint32 id = SDL_GetWindowID(sdl);
  HWND window = windows->WindowOf(id);
  if (!window) return SDL_HITTEST_NORMAL;
  bool movable = window == GetActiveWindow() && IsWindowEnabled(window) && !IsIconic(window);
  bool sizable = GetWindowLong(window, GWL_STYLE) & WS_THICKFRAME;
  return HitArea(HitTestWindow(window, windows->ScreenPoint(id, area->x, area->y)), movable, sizable);
}

}  // namespace plat::desktop
