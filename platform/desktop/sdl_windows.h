// The SDL windows that show the platform's top-level windows: one borderless SDL window per
// visible top-level window at its screen place times the zoom, its pixels streamed into a
// texture of the window's logical size that SDL scales by the zoom (nearest neighbour).
// Windows that go away are hidden and kept for the next one: destroying a just-closed SDL
// window has crashed X clients here (BadWindow). Menu windows are parked off screen instead
// of hidden (see Create).
#pragma once

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/types.h"

namespace plat::desktop {

class SdlWindows {
 public:
  explicit SdlWindows(int zoom) : zoom_(zoom) {}
  ~SdlWindows();
  SdlWindows(const SdlWindows&) = delete;
  SdlWindows& operator=(const SdlWindows&) = delete;

  // Makes `count` menu windows ahead, before any window shows (see Create).
  void PrepareMenus(int count);
  // Shows the top-level window as it now is: pixels, place, size, title, visibility.
  void Present(HWND window);
  // The top-level window is gone: its SDL window is hidden and kept for reuse.
  void Forget(HWND window);
  // Shows the last pixels again (the display lost them, or the size changed).
  void Redraw(Uint32 sdlWindowId);
  // Raises the SDL windows in the platform's order and gives the active one the keyboard,
  // where that changed.
  void SyncStackingAndFocus();

  // The platform window an SDL window shows, or 0.
  HWND WindowOf(Uint32 sdlWindowId) const;
  // A point of an SDL window (real pixels) on the platform's screen (logical pixels).
  POINT ScreenPoint(Uint32 sdlWindowId, int x, int y) const;
  // Where the window was last put, in real pixels: a window event elsewhere is the desktop's.
  SDL_Rect PlacedArea(HWND window) const;
  // A focus request of ours is on its way: focus events before it lands are its doing.
  bool FocusRequestPending() const;
  void FocusArrived(HWND window);

 private:
  struct Shown {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool menu = false;      // a popup menu or dropped-down list: never takes the keyboard
    HBITMAP pixels;         // the window's logical pixels
    RECT placed{};          // logical screen rectangle last given to SDL
    bool shown = false;
    bool minimized = false;
    std::string title;
    POINT minSize{}, maxSize{};  // real pixels, as SDL holds them
    bool sizable = false;
  };

  Shown& Ensure(HWND window);
  SDL_Window* Create(bool menu);
  void Hide(Shown& s);
  void Place(Shown& s, HWND window, RECT r);
  void UpdateLimits(Shown& s, HWND window);
  void Draw(Shown& s, HWND window);
  void Render(Shown& s);
  static SDL_HitTestResult HitTest(SDL_Window* sdl, const SDL_Point* area, void* self);

  int zoom_;
  std::unordered_map<std::uintptr_t, Shown> byWindow_;
  std::unordered_map<Uint32, std::uintptr_t> bySdlId_;
  std::vector<Shown> spare_;
  std::vector<HWND> stacked_;  // the order last raised, bottom to top
  HWND focused_;               // the window last given the keyboard
  HWND focusRequested_;
  std::int64_t focusRequestedAt_ = 0;
};

}  // namespace plat::desktop
