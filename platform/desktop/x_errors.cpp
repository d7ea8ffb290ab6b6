#include "platform/desktop/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>

namespace plat::desktop {
namespace {

void (*Ended)(const char* error) = nullptr;
pthread_t EndingThread;

int OnXError(Display* display, XErrorEvent* error) {
  if (XErrorIsOutsideOurControl(error->request_code, error->error_code)) return 0;
  char text[160] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  char line[256];
  std::snprintf(line, sizeof line, "lumivane: the X server refused request %d: %s\n", error->request_code, text);
  if (Ended) Ended(line);
  std::fputs(line, stderr);
  _exit(1);
}

int OnConnectionLost(Display*) {
  // Another thread (SDL's wakeup, sent from the signal watcher) waits here for good: the
  // program's thread meets the broken connection at its next call and ends the program, so
  // the ending never runs twice, nor is cut short by an exit from elsewhere.
  if (!pthread_equal(pthread_self(), EndingThread))
    for (;;) pause();
  if (Ended) Ended(nullptr);
  _exit(1);
}

}  // namespace

bool XErrorIsOutsideOurControl(int requestCode, int errorCode) {
  if (errorCode == BadWindow || errorCode == BadDrawable) return true;
  // SetInputFocus to a window that is not viewable (being unmapped, or not yet mapped again
  // by a window manager that reparented it), and a stacking request naming a sibling the
  // window manager has since moved into a frame of its own.
  return errorCode == BadMatch && (requestCode == X_SetInputFocus || requestCode == X_ConfigureWindow);
}

void WhenXEnds(void (*ended)(const char* error)) {
  Ended = ended;
  EndingThread = pthread_self();
  XSetIOErrorHandler(OnConnectionLost);
}

void HandleXErrors() { XSetErrorHandler(OnXError); }

}  // namespace plat::desktop
