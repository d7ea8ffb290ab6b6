// The desktop backend: SDL's clock and events drive the window layer, and SdlWindows shows
// its windows. Everything runs on the program's one thread; the signal watcher only pushes
// an event.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/desktop/desktop.h"
#include "platform/desktop/display_choice.h"
#include "platform/desktop/key_map.h"
#include "platform/desktop/sdl_windows.h"
#include "platform/desktop/signals.h"
#include "platform/window/backend.h"

namespace plat::desktop {
namespace {

const char* const NoDisplay = "lumivane: no display (set DISPLAY, or use 'lumivane snapshot')\n";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::optional<float> DisplayDpi() {
  float diagonal = 0;
  if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0) return std::nullopt;
  return diagonal;
}

class DesktopBackend final : public Backend {
 public:
  DesktopBackend(int zoom, Uint32 signalEvent)
      : zoom_(zoom), signalEvent_(signalEvent), windows_(zoom), start_(std::chrono::steady_clock::now()) {
    // A menu and its submenu, or a dropped-down list.
    windows_.PrepareMenus(2);
  }

  std::int64_t NowMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
  }

  SYSTEMTIME WallClock() override { return SystemWallClock(); }

  SIZE ScreenSize() override {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return {640, 480};
    return {bounds.w / zoom_, bounds.h / zoom_};
  }

  void Wait(std::int64_t deadlineMs) override {
    windows_.SyncStackingAndFocus();
    int timeout = -1;
    if (deadlineMs >= 0) timeout = static_cast<int>(std::clamp<std::int64_t>(deadlineMs - NowMs(), 0, 1 << 30));
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, timeout)) return;
    focusGained_ = HWND();
    focusLost_ = false;
    do Handle(e);
    while (SDL_PollEvent(&e));
    SettleFocus();
  }

  void Present(HWND window) override { windows_.Present(window); }
  void Forget(HWND window) override { windows_.Forget(window); }

 private:
  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        HeldModifiers held{GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
        for (KeyChange k : KeyChanges(e.key.keysym.sym, e.key.keysym.mod, e.type == SDL_KEYDOWN, held))
          QueueKey(k.virtualKey, k.down);
        break;
      }
      case SDL_MOUSEMOTION:
        QueueMouseMove(windows_.ScreenPoint(e.motion.windowID, e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
          QueueMouseButton(e.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                           e.type == SDL_MOUSEBUTTONDOWN, windows_.ScreenPoint(e.button.windowID, e.button.x, e.button.y));
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        break;
      default:
        if (e.type == signalEvent_) EndSession();
        break;
    }
  }

  // What the desktop did to a window: its own moves and sizes, minimizing, closing, focus.
  void HandleWindowEvent(const SDL_WindowEvent& e) {
    HWND window = windows_.WindowOf(e.windowID);
    if (!window) return;
    SDL_Rect placed = windows_.PlacedArea(window);
    switch (e.event) {
      case SDL_WINDOWEVENT_EXPOSED:
        windows_.Redraw(e.windowID);
        break;
      case SDL_WINDOWEVENT_MOVED:
        if (!IsIconic(window) && (e.data1 != placed.x || e.data2 != placed.y))
          MoveWindow(window, e.data1 / zoom_, e.data2 / zoom_, placed.w / zoom_, placed.h / zoom_, TRUE);
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        windows_.Redraw(e.windowID);
        if (!IsIconic(window) && (e.data1 != placed.w || e.data2 != placed.h))
          MoveWindow(window, placed.x / zoom_, placed.y / zoom_, e.data1 / zoom_, e.data2 / zoom_, TRUE);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        if (!IsIconic(window)) ShowWindow(window, SW_MINIMIZE);
        break;
      case SDL_WINDOWEVENT_RESTORED:
        if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
        break;
      case SDL_WINDOWEVENT_CLOSE:
        if (TakesActivation(window) && IsWindowEnabled(window)) PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focusGained_ = window;
        windows_.FocusArrived(window);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        focusLost_ = true;
        break;
      default:
        break;
    }
  }

  // Focus changes that were not our own requests are the desktop's: they activate a window,
  // or, when the keyboard left the program, deactivate it.
  void SettleFocus() {
    if (windows_.FocusRequestPending()) return;
    if (focusGained_ && focusGained_ != GetActiveWindow()) ActivateFromDesktop(focusGained_);
    else if (focusLost_ && !SDL_GetKeyboardFocus()) DeactivateFromDesktop();
  }

  int zoom_;
  Uint32 signalEvent_;
  SdlWindows windows_;
  std::chrono::steady_clock::time_point start_;
  HWND focusGained_;
  bool focusLost_ = false;
};

std::unique_ptr<DesktopBackend> Installed;

// Hints that must be set before SDL opens the display.
void SetHints(const std::string& driver) {
  if (!driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
  // Software drawing needs no OpenGL context, which would cost about 100 MB and 5 threads.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // A clock must not keep the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

}  // namespace

bool Install(int zoom) {
  if (Installed) return true;
  DisplayEnvironment environment{Environment("DISPLAY"), Environment("WAYLAND_DISPLAY"), Environment("SDL_VIDEODRIVER")};
  std::optional<std::string> driver = DriverToRequest(environment);
  if (!driver) {
    std::fputs(NoDisplay, stderr);
    return false;
  }
  SetHints(*driver);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fputs(NoDisplay, stderr);
    return false;
  }
  const char* opened = SDL_GetCurrentVideoDriver();
  if (!AcceptsOpenedDriver(opened ? opened : "", environment.videoDriver)) {
    SDL_Quit();
    std::fputs(NoDisplay, stderr);
    return false;
  }
  SDL_StopTextInput();
  Uint32 signalEvent = SDL_RegisterEvents(1);
  Installed = std::make_unique<DesktopBackend>(ChooseZoom(zoom, DisplayDpi()), signalEvent);
  WatchSignals(signalEvent);
  InstallBackend(Installed.get());
  return true;
}

void Uninstall() {
  if (!Installed) return;
  StopWatchingSignals();
  InstallBackend(nullptr);
  Installed.reset();
  SDL_Quit();
}

}  // namespace plat::desktop
