/*
 * Xlib error handlers for the whole process: a BadWindow from SendEvent is dropped, and a lost
 * connection runs the callback, then exits.
 */
#include "platform/desktop/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <unistd.h>

namespace plat::desktop {
namespace {

XErrorHandler Former = nullptr;
void (*Ended)() = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
  return Former ? Former(display, error) : 0;
}

int OnConnectionLost(Display*) {
  if (Ended) Ended();
  _exit(1);
}

}  // namespace

void WhenConnectionLost(void (*ended)()) {
  Ended = ended;
  XSetIOErrorHandler(OnConnectionLost);
}

void IgnoreLateWakeups() {
  XErrorHandler previous = XSetErrorHandler(OnXError);
  // On a repeated call `previous` is OnXError itself; kept as Former, it would recurse endlessly.
  if (previous != OnXError) Former = previous;
}

}  // namespace plat::desktop
