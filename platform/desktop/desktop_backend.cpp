// The desktop backend: SDL's clock and events drive the window layer, and SdlWindows shows
// its windows. Everything runs on the program's one thread; the signal watcher only pushes
// an event, and says so on a pipe for the waits without SDL.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/desktop/desktop.h"
#include "platform/desktop/display_choice.h"
#include "platform/desktop/key_map.h"
#include "platform/desktop/quiet_wait.h"
#include "platform/desktop/sdl_windows.h"
#include "platform/desktop/signals.h"
#include "platform/desktop/x_errors.h"
#include "platform/desktop/x_resources.h"
#include "platform/desktop/x_window_hints.h"
#include "platform/window/backend.h"

namespace plat::desktop {
namespace {

const char* const NoDisplay = "lumivane: no display (set DISPLAY, or use 'lumivane snapshot')\n";
const char* const NoXWayland =
    "lumivane: no X display; under Wayland the clock runs through XWayland (set DISPLAY, or use 'lumivane snapshot')\n";
const char* const DisplayLost = "lumivane: the display went away\n";
// For measuring start-up: said on standard output once a window is on the screen.
const char* const FirstFrameLine = "lumivane: first frame";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::optional<float> DisplayDpi() {
  float diagonal = 0;
  if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0) return std::nullopt;
  return diagonal;
}

// Nothing is asked of the display when the zoom was given.
DensityHints DensityOfDesktop(std::optional<Zoom> requested, const char* driver) {
  if (requested) return {};
  bool x11 = driver && std::string(driver) == "x11";
  return {Environment("GDK_SCALE"), Environment("QT_SCALE_FACTOR"), x11 ? XftDpiResource() : "", DisplayDpi()};
}

class DesktopBackend final : public Backend {
 public:
  DesktopBackend(Zoom zoom, Uint32 signalEvent)
      : signalEvent_(signalEvent),
        windows_(zoom),
        start_(std::chrono::steady_clock::now()),
        sayFirstFrame_(Environment("LUMIVANE_SAY_FIRST_FRAME") == "1") {}

  std::int64_t NowMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
  }

  SYSTEMTIME WallClock() override { return SystemWallClock(); }

  SIZE ScreenSize() override { return windows_.ScreenSize().value_or(SIZE{640, 480}); }
  RECT WorkArea() override { return windows_.WorkArea().value_or(Backend::WorkArea()); }

  void Wait(std::int64_t deadlineMs) override {
    if (!menusPrepared_) {
      // A menu and its submenu, or a dropped-down list; made at the first wait for input,
      // when the first frame is up, so that they cost the start nothing.
      windows_.PrepareMenus(2);
      menusPrepared_ = true;
      quietWait_ = QuietWait::For(windows_.AnyWindow(), SignalQueuedFd());
    }
    windows_.SyncStackingAndFocus();
    auto timeout = [&] {
      return deadlineMs < 0 ? -1 : static_cast<int>(std::clamp<std::int64_t>(deadlineMs - NowMs(), 0, 1 << 30));
    };
    if (quietWait_ && quietWait_->Slept(timeout())) return;
    if (quietWait_) quietWait_->SdlWaits(NowMs());
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, timeout())) return;
    if (quietWait_) quietWait_->EventArrived(NowMs());
    focusGained_ = HWND();
    focusLost_ = false;
    do Handle(e);
    while (SDL_PollEvent(&e));
    SettleFocus();
  }

  // The display is gone: nothing is shown from now on.
  void LoseDisplay() { lost_ = true; }

  void Present(HWND window) override {
    if (lost_) return;
    windows_.Present(window);
    if (sayFirstFrame_ && IsWindowVisible(window)) {
      sayFirstFrame_ = false;
      std::puts(FirstFrameLine);
      std::fflush(stdout);
    }
  }
  void Forget(HWND window) override {
    if (!lost_) windows_.Forget(window);
  }
  void ActivateProcessWindow(long processId) override { ActivateWindowOfProcess(processId); }
  void Beep() override {
    if (!lost_) RingBell(windows_.AnyWindow());
  }

 private:
  void Handle(const SDL_Event& e) {
    bool arriving = keyboardArriving_;
    keyboardArriving_ = false;
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Right behind the keyboard's arrival SDL reports the modifiers already held as
        // presses: they are state, not keys the user pressed here.
        if (std::optional<UINT> vk = VirtualKeyOf(e.key.keysym.sym);
            arriving && e.type == SDL_KEYDOWN && vk && (*vk == VK_SHIFT || *vk == VK_CONTROL || *vk == VK_MENU)) {
          QueueKeyHeld(*vk);
          keyboardArriving_ = true;
          break;
        }
        HeldModifiers held{GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0};
        for (KeyChange k : KeyChanges(e.key.keysym.sym, e.key.keysym.mod, e.type == SDL_KEYDOWN, held))
          QueueKey(k.virtualKey, k.down);
        break;
      }
      case SDL_MOUSEMOTION:
        if (std::exchange(enteredMenu_, 0) == e.motion.windowID) break;
        QueueMouseMove(windows_.ScreenPoint(e.motion.windowID, e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT)
          QueueMouseButton(e.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                           e.type == SDL_MOUSEBUTTONDOWN, windows_.ScreenPoint(e.button.windowID, e.button.x, e.button.y));
        break;
      case SDL_MOUSEWHEEL: {
        int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (notches)
          QueueMouseWheel(notches * WHEEL_DELTA, windows_.ScreenPoint(e.wheel.windowID, e.wheel.mouseX, e.wheel.mouseY));
        break;
      }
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
    switch (e.event) {
      case SDL_WINDOWEVENT_EXPOSED:
        windows_.Exposed(window);
        windows_.Redraw(e.windowID);
        break;
      case SDL_WINDOWEVENT_SHOWN:
        FollowWindowManager(window);
        break;
      case SDL_WINDOWEVENT_MOVED:
        FollowWindowManager(window);
        if (auto moved = windows_.MovedByDesktop(window, e.data1, e.data2); moved && !IsIconic(window))
          MoveTo(window, *moved);
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        FollowWindowManager(window);
        windows_.Redraw(e.windowID);
        if (auto sized = windows_.SizedByDesktop(window, e.data1, e.data2); sized && !IsIconic(window))
          MoveTo(window, *sized);
        break;
      case SDL_WINDOWEVENT_MAXIMIZED:
        FollowWindowManager(window);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        if (!IsIconic(window)) ShowWindow(window, SW_MINIMIZE);
        break;
      case SDL_WINDOWEVENT_RESTORED:
        if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
        FollowWindowManager(window);
        break;
      case SDL_WINDOWEVENT_CLOSE:
        if (TakesActivation(window) && IsWindowEnabled(window)) PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focusGained_ = window;
        keyboardArriving_ = true;
        windows_.FocusArrived(window);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        focusLost_ = true;
        break;
      case SDL_WINDOWEVENT_ENTER:
        if (SDL_Window* w = SDL_GetWindowFromID(e.windowID); w && (SDL_GetWindowFlags(w) & SDL_WINDOW_POPUP_MENU))
          enteredMenu_ = e.windowID;
        break;
      default:
        break;
    }
  }

  // The window manager's states, asked of it before its moves are followed: a move that
  // maximises the window is not the user's choice of a place.
  void FollowWindowManager(HWND window) {
    windows_.FollowFullscreen(window);
    windows_.FollowMaximized(window);
  }

  // A maximised window stays maximised where the desktop moves it.
  static void MoveTo(HWND window, const RECT& r) {
    if (IsZoomed(window)) MaximizeFromDesktop(window, r);
    else MoveWindow(window, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  }

  // Focus changes that were not our own requests are the desktop's: they activate a window,
  // or, when the keyboard left the program, deactivate it.
  void SettleFocus() {
    if (windows_.FocusRequestPending()) return;
    if (focusGained_ && focusGained_ != GetActiveWindow()) {
      ActivateFromDesktop(focusGained_);
      if (TakesActivation(focusGained_) && GetActiveWindow() != focusGained_) windows_.Refocus();
    } else if (focusLost_ && !SDL_GetKeyboardFocus()) DeactivateFromDesktop();
  }

  Uint32 signalEvent_;
  SdlWindows windows_;
  std::chrono::steady_clock::time_point start_;
  HWND focusGained_;
  bool focusLost_ = false;
  // The place reported as the pointer enters a menu (one shown under a resting pointer, too)
  // is no move: XWayland under weston maps one place to different screen points for a managed
  // window and for a menu, so it would not match where the pointer was last seen.
  Uint32 enteredMenu_ = 0;
  bool keyboardArriving_ = false;  // the event before was the keyboard's arrival
  bool sayFirstFrame_;
  bool lost_ = false;
  bool menusPrepared_ = false;
  std::unique_ptr<QuietWait> quietWait_;  // where the display allows one
};

std::unique_ptr<DesktopBackend> Installed;
void (*SaveWhenDisplayLost)() = nullptr;

// Ends the program in order once the display is gone, or refused a request that no retry
// mends (`error` says which), on the program's thread: the program saves, and no exit handler
// runs (they would talk to the display, dead or inside Xlib's error handler). The signal
// watcher is not joined: it may be waiting for good where it met the broken connection.
void EndWithoutDisplay(const char* error) {
  static bool ending = false;
  if (!ending) {
    ending = true;
    if (Installed) Installed->LoseDisplay();
    if (SaveWhenDisplayLost) SaveWhenDisplayLost();
    std::fputs(error ? error : DisplayLost, stderr);
  }
  std::fflush(nullptr);
  _exit(1);
}

// The zoom held to the largest at which the program's main window fits the work area; a zoom
// asked for that does not fit is said in one line.
Zoom ZoomThatFits(std::optional<Zoom> requested, Zoom chosen, SIZE mainWindow) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return chosen;
  const Zoom fitting = FittingZoom(chosen, mainWindow, {usable.w, usable.h});
  if (requested && fitting != chosen)
    std::fprintf(stderr, "lumivane: at zoom %d the window (%dx%d) is larger than the work area (%dx%d); zoom %d instead\n",
                 chosen.Factor(), chosen.Real(mainWindow.cx), chosen.Real(mainWindow.cy), usable.w, usable.h,
                 fitting.Factor());
  return fitting;
}

// Hints that must be set before SDL opens the display.
void SetHints(const std::string& driver) {
  // Over SDL_VIDEODRIVER itself, which SDL would otherwise prefer.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  // Window surfaces in memory need no OpenGL context, which would cost about 100 MB and 5
  // threads.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A clock must not keep the screen awake.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The pointer stays captured while a button is down, also outside the window.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Keys reach the program as key events, never as composed text, so the locale's compose
  // table is never used; reading it was the larger part of opening the display.
  setenv("XCOMPOSEFILE", "/dev/null", 1);
}

}  // namespace

bool Install(std::optional<Zoom> zoom, SIZE mainWindow) {
  if (Installed) return true;
  DisplayEnvironment environment{Environment("DISPLAY"), Environment("WAYLAND_DISPLAY"), Environment("SDL_VIDEODRIVER")};
  std::optional<std::string> driver = DriverToRequest(environment);
  if (!driver) {
    std::fputs(environment.waylandDisplay.empty() ? NoDisplay : NoXWayland, stderr);
    return false;
  }
  SetHints(*driver);
  HandleXErrors();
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
  WhenXEnds(EndWithoutDisplay);
  SDL_StopTextInput();
  Uint32 signalEvent = SDL_RegisterEvents(1);
  const Zoom chosen = ChooseZoom(zoom, DensityOfDesktop(zoom, opened));
  Installed = std::make_unique<DesktopBackend>(ZoomThatFits(zoom, chosen, mainWindow), signalEvent);
  WatchSignals(signalEvent);
  InstallBackend(Installed.get());
  return true;
}

void WhenDisplayLost(void (*save)()) { SaveWhenDisplayLost = save; }

void Uninstall() {
  if (!Installed) return;
  StopWatchingSignals();
  InstallBackend(nullptr);
  Installed.reset();
  SDL_Quit();
}

}  // namespace plat::desktop
