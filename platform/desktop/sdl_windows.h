// The SDL windows that show the platform's top-level windows: one borderless SDL window per
// visible top-level window at its screen place times the zoom. The window is composed into a
// picture of its logical size in memory shared with the X server, which scales it by the zoom
// (XScaledPicture); where the server cannot, into a bitmap that SDL scales (nearest
// neighbour) onto the SDL window's own surface. An SDL window the desktop made larger shows
// the picture at a whole scale, centred on black, and the windows it owns show beside the
// picture at that scale (PicturePlacement).
// Windows that go away are hidden, once the keyboard has moved on, and kept for the next
// one: destroying a just-closed SDL window has crashed X clients here (BadWindow). Menu
// windows are parked off screen instead of hidden (see Create).
#pragma once

#include <SDL2/SDL_surface.h>
#include <SDL2/SDL_video.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/picture_placement.h"
#include "platform/desktop/x_scaled_picture.h"
#include "platform/desktop/zoom.h"
#include "platform/types.h"

namespace plat::desktop {

class SdlWindows {
 public:
  explicit SdlWindows(Zoom zoom) : zoom_(zoom) {}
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
  // Raises the SDL windows in the platform's order, gives the active one the keyboard where
  // that changed, then hides the windows that went away.
  void SyncStackingAndFocus();

  // The platform window an SDL window shows, or 0.
  HWND WindowOf(Uint32 sdlWindowId) const;
  // One of the SDL windows, for what belongs to the display rather than a window; null
  // while there is none.
  SDL_Window* AnyWindow() const;
  // The screen's size in logical pixels, or nothing when SDL cannot tell.
  std::optional<SIZE> ScreenSize() const;
  // A point of an SDL window (real pixels) on the platform's screen (logical pixels).
  POINT ScreenPoint(Uint32 sdlWindowId, int x, int y) const;
  // The screen's part for windows (_NET_WORKAREA where the window manager gives one, which
  // SDL reads), whole logical pixels inside it; nothing when SDL cannot tell.
  std::optional<RECT> WorkArea() const;
  // The window's logical rectangle after SDL reported it at a new position (or size) in real
  // pixels, when that is the user's doing through the desktop, for the window to follow.
  // Nothing for our own requests reported late (answering one would move the window back),
  // nor for the window manager's placing of a window it has just mapped, which is undone:
  // windows open where the program puts them. The position is asked of the X server: SDL's
  // report can be the frame's place, or doubled.
  std::optional<RECT> MovedByDesktop(HWND window, int x, int y);
  std::optional<RECT> SizedByDesktop(HWND window, int width, int height);
  // The window is on the screen: from now on changes can be the user's.
  void Exposed(HWND window);
  // Follows the window manager's fullscreen state of the window, asked of it after each of
  // its changes: fullscreen, the window has no size limits, so that it fills the screen with
  // its picture centred (PlacePicture), and keeps its own place and size for the time after.
  void FollowFullscreen(HWND window);
  // Follows the window manager's maximised state of the window, asked of it after each of its
  // changes: the platform's window is maximised (MaximizeFromDesktop) where it shows now, and
  // the desktop's moves follow it there; when the window manager lets go, the window goes back
  // to its normal place (RestoreFromDesktop).
  void FollowMaximized(HWND window);
  // The desktop gave the keyboard to a window that may not have it (a disabled owner): the
  // windows are raised again in the platform's order and the active one gets the keyboard.
  void Refocus();
  // A focus request of ours is on its way: focus events before it lands are its doing.
  bool FocusRequestPending() const;
  void FocusArrived(HWND window);

 private:
  template <typename T, void (*Destroy)(T*)>
  struct Destroyer {
    void operator()(T* object) const { Destroy(object); }
  };
  template <typename T, void (*Destroy)(T*)>
  using Owned = std::unique_ptr<T, Destroyer<T, Destroy>>;
  struct BitmapDeleter {
    using pointer = HBITMAP;
    void operator()(HBITMAP bitmap) const;
  };

  // One SDL window and what draws into it, released together when the record goes (the
  // members in reverse order).
  struct Shown {
    Owned<SDL_Window, SDL_DestroyWindow> window;
    SIZE picture{};                                // the window's logical size, as last drawn
    PicturePlacement shownAs;  // where the picture last showed on the SDL window,
    SIZE shownIn{};            // whose real size was this then: what a click lands on
    std::unique_ptr<XScaledPicture> scaled;        // its pixels, scaled by the X server
    std::unique_ptr<void, BitmapDeleter> pixels;   // else its pixels here,
    Owned<SDL_Surface, SDL_FreeSurface> source;    // as SDL sees them
    bool menu = false;      // a popup menu or dropped-down list: never takes the keyboard
    RECT placed{};          // logical screen rectangle last given to SDL,
    ScreenScale at;         // in real pixels by this (ScaleFor)
    bool shown = false;
    bool minimized = false;
    std::string title;
    POINT minSize{}, maxSize{};  // real pixels, as SDL holds them
    std::deque<SDL_Point> asked, askedSizes;  // positions and sizes given to SDL, not yet reported
    bool sizable = false;
    bool fullscreen = false;  // by the window manager
    bool maximized = false;   // by the window manager
    bool mapping = false;  // shown, not yet exposed: moves are the window manager's placing
    int corrections = 0;   // of the window manager's placing, since shown
  };

  // The record of a window about to show at `r` (logical screen pixels), made if missing.
  Shown& Ensure(HWND window, const RECT& r);
  void FocusActive();
  // A new SDL window, hidden, at `at` (real pixels) with the title.
  Shown Create(bool menu, SDL_Rect at, bool sizable, const std::string& title);
  void Hide(Shown& s);
  void Place(Shown& s, HWND window, RECT r);
  // How the window shows its logical screen rectangle: beside its owner's picture as the
  // owner shows it, wherever its SDL window is and at whatever scale (fullscreen, tiled);
  // a window of nobody's at the zoom.
  ScreenScale ScaleFor(HWND window) const;
  void UpdateLimits(Shown& s, HWND window);
  static bool Reported(std::deque<SDL_Point>& asked, SDL_Point now);
  // Whether the window follows a size (real pixels) the desktop gave it: not in fullscreen,
  // where the window keeps its own place and size for the time after, nor a size beyond a
  // sizable window's limits (a window manager that ignores them). The picture then shows
  // centred in the larger window (PlacePicture).
  bool Follows(const Shown& s, SDL_Point size) const;
  // Whether a reported position or size (`now`, real pixels) is the user's; `placed` is ours;
  // `undo` asks for ours again.
  static bool UserChanged(Shown& s, std::deque<SDL_Point>& asked, SDL_Point now, SDL_Point placed,
                          void (*undo)(SDL_Window*, SDL_Point));
  void Draw(Shown& s, HWND window);
  // Puts the window's pixels, scaled by the zoom, on its SDL window.
  void Render(Shown& s);
  static SDL_HitTestResult HitTest(SDL_Window* sdl, const SDL_Point* area, void* self);

  Zoom zoom_;
  std::unordered_map<std::uintptr_t, Shown> byWindow_;
  std::unordered_map<Uint32, std::uintptr_t> bySdlId_;
  std::vector<Shown> spare_;
  std::vector<SDL_Window*> hiding_;  // hidden by the platform, still mapped until the next sync
  std::vector<HWND> stacked_;  // the order last raised, bottom to top
  HWND focused_;               // the window last given the keyboard
  HWND focusRequested_;
  std::int64_t focusRequestedAt_ = 0;
};

}  // namespace plat::desktop
