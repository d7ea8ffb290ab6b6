// What the window layer needs from the machine it runs on. The headless backend (virtual
// screen, time and input) serves tests and snapshots; a desktop backend shows each top-level
// window in its own OS window and feeds input and time through the same calls.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/gdi.h"
#include "platform/types.h"
#include "platform/window/program.h"
#include "platform/window/user.h"

namespace plat {

class Backend {
 public:
  virtual ~Backend() = default;
  // The monotonic clock of timers and double clicks, in milliseconds.
  virtual std::int64_t NowMs() = 0;
  // The wall clock in Universal Time.
  virtual SYSTEMTIME WallClock() = 0;
  virtual SIZE ScreenSize() = 0;
  // The part of the screen that windows may cover (a desktop's panels left out).
  virtual RECT WorkArea() {
    SIZE screen = ScreenSize();
    return {0, 0, screen.cx, screen.cy};
  }
  // Nothing waits in the queue: return once input has been queued (QueueKey, QueueMouse...)
  // or the clock reaches deadlineMs (negative: no deadline). May return early.
  virtual void Wait(std::int64_t deadlineMs) = 0;
  // A top-level window's pixels, place, size or visibility changed: show it as it now is
  // (ComposeWindow gives its pixels).
  virtual void Present(HWND window) = 0;
  // The top-level window is gone.
  virtual void Forget(HWND window) = 0;
  // Brings the main window of another process (a copy of the program) to the front.
  virtual void ActivateProcessWindow(long /*processId*/) {}
  // The warning sound: input refused.
  virtual void Beep() {}
};

// The machine's wall clock in Universal Time, whatever the process's zone: what a desktop
// backend's WallClock gives.
SYSTEMTIME SystemWallClock();

// The backend in use. Whoever starts the program installs one (the clock the desktop
// backend, tests and snapshots the headless one); using windows without one is a fault
// that ends the program with a message.
Backend& CurrentBackend();
void InstallBackend(Backend* backend);

// Draws a top-level window as it shows on screen (frame, client and children, or its icon
// when minimized) into target with its top-left corner at `at`.
void ComposeWindow(HWND window, PixelRows target, POINT at);
void ComposeWindow(HWND window, HBITMAP target, POINT at);
// Draws a top-level window into `picture`, its top-left corner at the picture's, where the
// caller keeps that memory for this window from one picture to the next: a child window that
// nothing covers is placed in it (PlaceBitmap), drawing straight into the picture, so that
// its pixels need no copy at all, and the window's own pixels are copied again only when they
// may have changed. The caller writes nothing else there. Before that memory is freed or given
// to anything else, ReleasePicture.
void ComposeWindowInto(HWND window, PixelRows picture);
// Windows placed in `picture` take their pixels back into memory of their own, and none
// counts on what it holds.
void ReleasePicture(PixelRows picture);
// What part of a top-level window a screen point is on (an HT... code), for a desktop
// backend's move and size hit testing.
LRESULT HitTestWindow(HWND window, POINT screen);

// Visible top-level windows, bottom to top.
std::vector<HWND> ShownTopLevels();
// False for windows that never take activation: popup menus and dropped-down lists.
bool TakesActivation(HWND window);
// What a top-level window is to a desktop: the program's own window, a window owned by
// another (dialogs, message boxes, help; modal while its owner is disabled), a popup menu
// or a dropped-down list.
enum class WindowKind { Main, Dialog, ModalDialog, PopupMenu, ComboList };
WindowKind KindOf(HWND window);
// The window's size limits after WM_GETMINMAXINFO.
MINMAXINFO SizeLimits(HWND window);
// The icon of the window's class, else of its owner's: what a desktop shows for it.
HICON WindowIcon(HWND window);

// The desktop's own actions. The desktop gave a top-level window the keyboard: it becomes
// the active window (or, while it waits for a modal popup, the popup does).
void ActivateFromDesktop(HWND window);
// The desktop maximised a top-level window (EWMH's _NET_WM_STATE_MAXIMIZED_*) and put it at
// `r`, or moved it there while maximised: the window shows there, held to its size limits,
// maximised (IsZoomed), and keeps the place it had before as its normal one
// (GetWindowPlacement), which RestoreFromDesktop gives back when the desktop lets go.
void MaximizeFromDesktop(HWND window, const RECT& r);
void RestoreFromDesktop(HWND window);
// The keyboard went to another program: no window stays active and an open menu closes.
void DeactivateFromDesktop();
// The session ends (a signal asks the program to stop): every top-level window without an
// owner gets WM_QUERYENDSESSION, and each that consents is then closed (SC_CLOSE).
void EndSession();

// Input that a backend hands to the window layer, in screen coordinates. The layer turns it
// into window messages when the message loop fetches it.
enum class MouseButton { Left, Right };
void QueueKey(UINT virtualKey, bool down);
// A key already held when the keyboard came to the program: down from now on, but no press
// of its own (so Alt held through a change of windows makes no tap when released).
void QueueKeyHeld(UINT virtualKey);
void QueueMouseMove(POINT screen);
void QueueMouseButton(MouseButton button, bool down, POINT screen);
// A turn of the wheel, WHEEL_DELTA a notch, positive away from the user.
void QueueMouseWheel(int delta, POINT screen);

}  // namespace plat
