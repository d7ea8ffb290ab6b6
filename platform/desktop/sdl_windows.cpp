#include "platform/desktop/sdl_windows.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_timer.h>

#include <algorithm>

#include "platform/desktop/desktop_icon.h"
#include "platform/desktop/hit_areas.h"
#include "platform/desktop/x_window_hints.h"
#include "platform/draw/gdi.h"
#include "platform/window/backend.h"

namespace plat::desktop {
namespace {

// A focus request that brought no focus event in this time was refused or already true.
constexpr Uint64 FocusRequestPatienceMs = 500;
// Where menu windows wait, mapped, while no menu shows.
constexpr int ParkedAt = -10000;
constexpr int UnlimitedSize = 16384;
// Requests kept to recognise their late reports.
constexpr std::size_t AskedKept = 16;
// A window manager that keeps moving a window it maps is let be after this many corrections.
constexpr int WindowManagerCorrections = 3;
// Where a click on the black around a picture goes: off every screen, onto no window.
constexpr POINT OffEveryScreen{-32768, -32768};

void Remember(std::deque<SDL_Point>& asked, SDL_Point p) {
  asked.push_back(p);
  if (asked.size() > AskedKept) asked.pop_front();
}

// Whether the user may size the window now: a menu and a minimized window never.
bool Sizable(bool menu, HWND window) {
  return !menu && (GetWindowLong(window, GWL_STYLE) & WS_THICKFRAME) && !IsIconic(window);
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

SDL_Rect SdlRect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

void SetIcon(SDL_Window* sdl, HWND window) {
  HICON icon = WindowIcon(window);
  if (!icon || SetDesktopIcon(sdl, int(icon.value))) return;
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

void SdlWindows::BitmapDeleter::operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }

void SdlWindows::PrepareMenus(int count) {
  for (int i = 0; i < count; ++i)
    if (Shown s = Create(true, {ParkedAt, ParkedAt, 1, 1}, false, ""); s.window) spare_.push_back(std::move(s));
}

SDL_Window* SdlWindows::AnyWindow() const {
  if (!spare_.empty()) return spare_.front().window.get();
  return byWindow_.empty() ? nullptr : byWindow_.begin()->second.window.get();
}

// Without a window manager SDL gives every window it maps the keyboard, and SDL's keyboard
// resets on that focus change would reach the open menu as key strokes (an Alt press closes
// it). So menu windows are mapped once, parked off screen, and only moved in and out.
SdlWindows::Shown SdlWindows::Create(bool menu, SDL_Rect at, bool sizable, const std::string& title) {
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
  if (menu) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
  if (sizable) flags |= SDL_WINDOW_RESIZABLE;
  Shown s;
  s.menu = menu;
  s.sizable = sizable;
  s.title = title;
  s.window.reset(SDL_CreateWindow(title.c_str(), at.x, at.y, at.w, at.h, flags));
  if (!s.window) return s;
  if (menu) {
    SDL_ShowWindow(s.window.get());
    // Should it have taken the keyboard, it goes back.
    if (auto found = byWindow_.find(focused_.value); found != byWindow_.end())
      SDL_SetWindowInputFocus(found->second.window.get());
  } else {
    SDL_SetWindowHitTest(s.window.get(), HitTest, this);
  }
  return s;
}

void SdlWindows::Hide(Shown& s) {
  if (!s.shown) return;
  s.shown = false;
  if (s.menu) {
    SDL_SetWindowPosition(s.window.get(), ParkedAt, ParkedAt);
    s.placed = {ParkedAt, ParkedAt, ParkedAt + 1, ParkedAt + 1};
  } else {
    hiding_.push_back(s.window.get());
  }
}

SdlWindows::Shown& SdlWindows::Ensure(HWND window, const RECT& r) {
  auto found = byWindow_.find(window.value);
  if (found != byWindow_.end()) return found->second;
  bool menu = !TakesActivation(window);
  Shown s;
  auto spare = std::find_if(spare_.begin(), spare_.end(), [&](const Shown& k) { return k.menu == menu; });
  if (spare != spare_.end()) {
    s = std::move(*spare);
    spare_.erase(spare);
    // A reused window keeps no title of its last use, an empty one included.
    s.title = GetWindowText(window);
    if (s.window) SDL_SetWindowTitle(s.window.get(), s.title.c_str());
  } else if (menu) {
    s = Create(true, {ParkedAt, ParkedAt, 1, 1}, false, GetWindowText(window));
  } else {
    // Made where it shows: every later move or size of an SDL window waits for the X
    // server's answer, several round trips each.
    const ScreenScale at = ScaleFor(window);
    const SDL_Rect area = SdlRect(RealRect(at, r));
    s = Create(false, area, Sizable(false, window), GetWindowText(window));
    s.placed = r;
    s.at = at;
    Remember(s.asked, {area.x, area.y});
    Remember(s.askedSizes, {area.w, area.h});
  }
  if (s.window) {
    bySdlId_[SDL_GetWindowID(s.window.get())] = window.value;
    SetIcon(s.window.get(), window);
  }
  return byWindow_.emplace(window.value, std::move(s)).first->second;
}

void SdlWindows::Place(Shown& s, HWND window, RECT r) {
  const bool changed = !SameRect(r, s.placed);
  bool sized = false;
  if (changed) {
    // Asked only on a change: it can cost a round trip to the X server.
    const ScreenScale at = ScaleFor(window);
    sized = r.right - r.left != s.placed.right - s.placed.left || r.bottom - r.top != s.placed.bottom - s.placed.top ||
            at.scale != s.at.scale;
    s.placed = r;
    s.at = at;
  }
  // Before the size: SDL holds the size to the limits.
  UpdateLimits(s, window);
  // The window manager holds a fullscreen window; it goes to `placed` when that ends.
  if (!changed || s.fullscreen) return;
  SDL_Rect area = SdlRect(RealRect(s.at, r));
  if (s.menu) {
    // Parked menus keep their last size; nobody else sizes a menu.
    SDL_Point now{};
    SDL_GetWindowSize(s.window.get(), &now.x, &now.y);
    sized = now.x != area.w || now.y != area.h;
  }
  if (sized) {
    Remember(s.askedSizes, {area.w, area.h});
    SDL_SetWindowSize(s.window.get(), area.w, area.h);
  }
  Remember(s.asked, {area.x, area.y});
  SDL_SetWindowPosition(s.window.get(), area.x, area.y);
}

void SdlWindows::UpdateLimits(Shown& s, HWND window) {
  bool sizable = Sizable(s.menu, window);
  if (sizable != s.sizable) {
    s.sizable = sizable;
    SDL_SetWindowResizable(s.window.get(), sizable ? SDL_TRUE : SDL_FALSE);
  }
  // SDL holds every size it is given to these limits, so a window that does not size has
  // none (a minimized window is its icon's size).
  POINT least{1, 1}, most{UnlimitedSize, UnlimitedSize};
  if (sizable && !s.fullscreen) {
    MINMAXINFO mm = SizeLimits(window);
    const int scale = s.at.scale;
    least = {std::max(1, mm.ptMinTrackSize.x * scale), std::max(1, mm.ptMinTrackSize.y * scale)};
    most = {std::max(1, mm.ptMaxTrackSize.x * scale), std::max(1, mm.ptMaxTrackSize.y * scale)};
  }
  if (least.x != s.minSize.x || least.y != s.minSize.y) {
    s.minSize = least;
    SDL_SetWindowMinimumSize(s.window.get(), least.x, least.y);
  }
  if (most.x != s.maxSize.x || most.y != s.maxSize.y) {
    s.maxSize = most;
    SDL_SetWindowMaximumSize(s.window.get(), most.x, most.y);
  }
}

void SdlWindows::Draw(Shown& s, HWND window) {
  const SIZE picture{s.placed.right - s.placed.left, s.placed.bottom - s.placed.top};
  if (picture.cx != s.picture.cx || picture.cy != s.picture.cy || (!s.scaled && !s.source)) {
    s.scaled.reset();
    s.source.reset();
    s.pixels.reset();
    s.picture = {};
    // Scaled by the X server where it can, so that no picture of the window's real size is held.
    s.scaled = XScaledPicture::For(s.window.get(), picture.cx, picture.cy);
    if (!s.scaled) {
      s.pixels.reset(CreateCompatibleBitmap(HDC(), picture.cx, picture.cy));
      if (!s.pixels) return;
      s.source.reset(SDL_CreateRGBSurfaceWithFormatFrom(BitmapPixels(s.pixels.get()).data(), picture.cx, picture.cy,
                                                        32, picture.cx * 4, SDL_PIXELFORMAT_RGB888));
      if (!s.source) return;
      SDL_SetSurfaceBlendMode(s.source.get(), SDL_BLENDMODE_NONE);
    }
    s.picture = picture;
  }
  if (s.scaled)
    ComposeWindowInto(window, s.scaled->Pixels());
  else
    ComposeWindow(window, s.pixels.get(), {0, 0});
  Render(s);
}

void SdlWindows::Render(Shown& s) {
  if (s.scaled) {
    s.shownIn = s.scaled->WindowSize().value_or(s.shownIn);
    s.shownAs = PlacePicture(s.picture, s.shownIn, zoom_.Factor());
    s.scaled->Show(s.shownAs.origin, s.shownAs.scale, s.shownIn);
    return;
  }
  SDL_Surface* screen = SDL_GetWindowSurface(s.window.get());
  if (!s.source || !screen) return;
  s.shownIn = {screen->w, screen->h};
  s.shownAs = PlacePicture(s.picture, s.shownIn, zoom_.Factor());
  const PicturePlacement& p = s.shownAs;
  SDL_Rect to{p.origin.x, p.origin.y, s.picture.cx * p.scale, s.picture.cy * p.scale};
  if (to.x > 0 || to.y > 0 || to.w < screen->w || to.h < screen->h) SDL_FillRect(screen, nullptr, 0);
  SDL_BlitScaled(s.source.get(), nullptr, screen, &to);
  SDL_UpdateWindowSurface(s.window.get());
}

void SdlWindows::Present(HWND window) {
  if (!IsWindowVisible(window)) {
    auto found = byWindow_.find(window.value);
    if (found == byWindow_.end() || !found->second.shown) return;
    Hide(found->second);
    if (focused_ == window) focused_ = HWND();
    return;
  }
  RECT r;
  GetWindowRect(window, &r);
  Shown& s = Ensure(window, r);
  if (!s.window) return;
  std::string title = GetWindowText(window);
  if (title != s.title) {
    s.title = title;
    SDL_SetWindowTitle(s.window.get(), title.c_str());
  }
  Place(s, window, r);
  if (!s.shown) {
    // Hidden and shown again (or reused) before the hide was carried out: it stays.
    std::erase(hiding_, s.window.get());
    // Told before mapping: a window manager reads it then.
    auto owner = byWindow_.find(GetParent(window).value);
    DescribeWindow(s.window.get(), owner == byWindow_.end() ? nullptr : owner->second.window.get(), KindOf(window));
    if (!s.menu) SDL_ShowWindow(s.window.get());
    s.shown = true;
    s.mapping = !s.menu;
    s.corrections = 0;
  }
  bool minimized = IsIconic(window);
  if (minimized && !s.minimized) SDL_MinimizeWindow(s.window.get());
  if (!minimized && (SDL_GetWindowFlags(s.window.get()) & SDL_WINDOW_MINIMIZED)) SDL_RestoreWindow(s.window.get());
  s.minimized = minimized;
  Draw(s, window);
}

void SdlWindows::Forget(HWND window) {
  auto found = byWindow_.find(window.value);
  if (found == byWindow_.end()) return;
  Shown s = std::move(found->second);
  byWindow_.erase(found);
  if (focused_ == window) focused_ = HWND();
  if (focusRequested_ == window) focusRequested_ = HWND();
  if (!s.window) return;
  bySdlId_.erase(SDL_GetWindowID(s.window.get()));
  Hide(s);
  // Only the SDL window is kept for the next one.
  Shown spare;
  spare.window = std::move(s.window);
  spare.menu = s.menu;
  spare.placed = s.placed;
  spare.at = s.at;
  spare_.push_back(std::move(spare));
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
    for (HWND t : order) SDL_RaiseWindow(byWindow_[t.value].window.get());
    stacked_ = order;
  }
  FocusActive();
  // Only now, with the keyboard elsewhere: the X server drops the keys that reach an
  // unmapped focus before our request moves it.
  for (SDL_Window* w : hiding_) SDL_HideWindow(w);
  hiding_.clear();
}

void SdlWindows::FocusActive() {
  HWND active = GetActiveWindow();
  auto found = byWindow_.find(active.value);
  if (!active || active == focused_ || found == byWindow_.end() || !found->second.shown || found->second.menu) return;
  focused_ = active;
  if (SDL_GetKeyboardFocus() == found->second.window.get()) return;
  SDL_SetWindowInputFocus(found->second.window.get());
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

std::optional<SIZE> SdlWindows::ScreenSize() const {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return std::nullopt;
  return SIZE{zoom_.Logical(bounds.w), zoom_.Logical(bounds.h)};
}

POINT SdlWindows::ScreenPoint(Uint32 sdlWindowId, int x, int y) const {
  auto found = byWindow_.find(WindowOf(sdlWindowId).value);
  if (found == byWindow_.end() || !found->second.window) return {zoom_.Logical(x), zoom_.Logical(y)};
  const Shown& s = found->second;
  std::optional<POINT> on = PicturePoint(s.shownAs, s.picture, s.shownIn, x, y);
  return on ? POINT{s.placed.left + on->x, s.placed.top + on->y} : OffEveryScreen;
}

std::optional<RECT> SdlWindows::WorkArea() const {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::nullopt;
  int f = zoom_.Factor();
  return RECT{(usable.x + f - 1) / f, (usable.y + f - 1) / f, (usable.x + usable.w) / f, (usable.y + usable.h) / f};
}

ScreenScale SdlWindows::ScaleFor(HWND window) const {
  for (HWND owner = GetParent(window); owner; owner = GetParent(owner)) {
    auto found = byWindow_.find(owner.value);
    if (found == byWindow_.end() || !found->second.shown || found->second.minimized) continue;
    const Shown& o = found->second;
    const RECT asked = RealRect(o.at, o.placed);
    const SDL_Point at = ActualPosition(o.window.get()).value_or(SDL_Point{asked.left, asked.top});
    return ScaleAround({o.placed.left, o.placed.top}, {at.x, at.y}, o.shownAs);
  }
  return {{0, 0}, {0, 0}, zoom_.Factor()};
}

bool SdlWindows::Reported(std::deque<SDL_Point>& asked, SDL_Point now) {
  auto found = std::find_if(asked.begin(), asked.end(), [&](SDL_Point p) { return p.x == now.x && p.y == now.y; });
  if (found == asked.end()) return false;
  asked.erase(asked.begin(), found + 1);
  return true;
}

bool SdlWindows::UserChanged(Shown& s, std::deque<SDL_Point>& asked, SDL_Point now, SDL_Point placed,
                             void (*undo)(SDL_Window*, SDL_Point)) {
  if (now.x == placed.x && now.y == placed.y) {
    asked.clear();  // every earlier request is carried out or overtaken
    return false;
  }
  if (s.mapping) {
    if (s.corrections < WindowManagerCorrections) {
      ++s.corrections;
      undo(s.window.get(), placed);
    }
    return false;
  }
  if (Reported(asked, now)) return false;
  asked.clear();
  return true;
}

bool SdlWindows::Follows(const Shown& s, SDL_Point size) const {
  if (s.fullscreen) return false;
  return !s.sizable ||
         (size.x >= s.minSize.x && size.y >= s.minSize.y && size.x <= s.maxSize.x && size.y <= s.maxSize.y);
}

std::optional<RECT> SdlWindows::MovedByDesktop(HWND window, int x, int y) {
  auto found = byWindow_.find(window.value);
  if (found == byWindow_.end()) return std::nullopt;
  Shown& s = found->second;
  if (s.fullscreen) return std::nullopt;
  SDL_Point now = ActualPosition(s.window.get()).value_or(SDL_Point{x, y});
  SDL_Rect placed = SdlRect(RealRect(s.at, s.placed));
  if (!UserChanged(s, s.asked, now, {placed.x, placed.y},
                   [](SDL_Window* w, SDL_Point p) { SDL_SetWindowPosition(w, p.x, p.y); }))
    return std::nullopt;
  POINT at = LogicalPoint(s.at, {now.x, now.y});
  return RECT{at.x, at.y, at.x + s.placed.right - s.placed.left, at.y + s.placed.bottom - s.placed.top};
}

std::optional<RECT> SdlWindows::SizedByDesktop(HWND window, int width, int height) {
  auto found = byWindow_.find(window.value);
  if (found == byWindow_.end()) return std::nullopt;
  Shown& s = found->second;
  SDL_Rect placed = SdlRect(RealRect(s.at, s.placed));
  if (!Follows(s, {width, height})) return std::nullopt;
  if (!UserChanged(s, s.askedSizes, {width, height}, {placed.w, placed.h},
                   [](SDL_Window* w, SDL_Point p) { SDL_SetWindowSize(w, p.x, p.y); }))
    return std::nullopt;
  return RECT{s.placed.left, s.placed.top, s.placed.left + width / s.at.scale, s.placed.top + height / s.at.scale};
}

void SdlWindows::Exposed(HWND window) {
  if (auto found = byWindow_.find(window.value); found != byWindow_.end()) found->second.mapping = false;
}

void SdlWindows::FollowFullscreen(HWND window) {
  auto found = byWindow_.find(window.value);
  if (found == byWindow_.end() || found->second.menu) return;
  Shown& s = found->second;
  bool fullscreen = FullscreenByWindowManager(s.window.get());
  if (fullscreen == s.fullscreen) return;
  s.fullscreen = fullscreen;
  UpdateLimits(s, window);
  if (fullscreen) return;
  // The window manager puts the window back where it was before; the program may have moved or
  // sized it since. Its reports until the window shows again are undone, as at mapping.
  s.mapping = true;
  s.corrections = 0;
  SDL_Rect area = SdlRect(RealRect(s.at, s.placed));
  Remember(s.askedSizes, {area.w, area.h});
  SDL_SetWindowSize(s.window.get(), area.w, area.h);
  Remember(s.asked, {area.x, area.y});
  SDL_SetWindowPosition(s.window.get(), area.x, area.y);
}

void SdlWindows::FollowMaximized(HWND window) {
  auto found = byWindow_.find(window.value);
  if (found == byWindow_.end() || found->second.menu) return;
  Shown& s = found->second;
  const bool maximized = MaximizedByWindowManager(s.window.get());
  const bool released = s.maximized && !maximized;
  s.maximized = maximized;
  if (IsIconic(window)) return;
  // Also after a minimised window comes back: the window manager still holds it maximised.
  if (maximized && !IsZoomed(window)) MaximizeFromDesktop(window, s.placed);
  if (released && IsZoomed(window)) RestoreFromDesktop(window);
}

void SdlWindows::Refocus() {
  stacked_.clear();
  focused_ = HWND();
}

SDL_HitTestResult SdlWindows::HitTest(SDL_Window* sdl, const SDL_Point* area, void* self) {
  auto* windows = static_cast<SdlWindows*>(self);
  Uint32 id = SDL_GetWindowID(sdl);
  HWND window = windows->WindowOf(id);
  if (!window) return SDL_HITTEST_NORMAL;
  // A window manager moves an inactive window too (and activates it); without one the click
  // must reach the platform to activate the window.
  bool movable = IsWindowEnabled(window) && !IsIconic(window) && (window == GetActiveWindow() || WindowManagerRuns(sdl));
  bool sizable = GetWindowLong(window, GWL_STYLE) & WS_THICKFRAME;
  return HitArea(HitTestWindow(window, windows->ScreenPoint(id, area->x, area->y)), movable, sizable);
}

}  // namespace plat::desktop
