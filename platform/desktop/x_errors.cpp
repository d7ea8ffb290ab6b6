#include "platform/desktop/x_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace plat::desktop {
namespace {

XErrorHandler Former = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
  return Former ? Former(display, error) : 0;
}

}  // namespace

void IgnoreLateWakeups() {
  XErrorHandler previous = XSetErrorHandler(OnXError);
  if (previous != OnXError) Former = previous;
}

}  // namespace plat::desktop
