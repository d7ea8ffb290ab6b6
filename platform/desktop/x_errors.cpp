#include "platform/desktop/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <pthread.h>
#include <unistd.h>

namespace plat::desktop {
namespace {

XErrorHandler Former = nullptr;
void (*Ended)() = nullptr;
pthread_t EndingThread;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
  return Former ? Former(display, error) : 0;
}

int OnConnectionLost(Display*) {
  // Another thread (SDL's wakeup, sent from the signal watcher) waits here for good: the
  // program's thread meets the broken connection at its next call and ends the program, so
  // the ending never runs twice, nor is cut short by an exit from elsewhere.
  if (!pthread_equal(pthread_self(), EndingThread))
    for (;;) pause();
  if (Ended) Ended();
  _exit(1);
}

}  // namespace

void WhenConnectionLost(void (*ended)()) {
  Ended = ended;
  EndingThread = pthread_self();
  XSetIOErrorHandler(OnConnectionLost);
}

void IgnoreLateWakeups() {
  XErrorHandler previous = XSetErrorHandler(OnXError);
  // On a repeated call `previous` is OnXError itself; kept as Former, it would recurse endlessly.
  if (previous != OnXError) Former = previous;
}

}  // namespace plat::desktop
