#include "platform/desktop/quiet_wait.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

namespace plat::desktop {

std::unique_ptr<QuietWait> QuietWait::For(SDL_Window* window, int wakeFd) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  // Every X event then comes through SDL, also those it answers itself: they end the quiet.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  return std::unique_ptr<QuietWait>(new QuietWait(info.info.x11.display, wakeFd));
}

bool QuietWait::Slept(int timeoutMs) {
  // Our requests go out first, and events already read from the connection count as arrived.
  if (timeoutMs <= 0 || !spell_.Quiet() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) ||
      XEventsQueued(display_, QueuedAfterFlush) > 0)
    return false;
  pollfd watched[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  if (poll(watched, wakeFd_ >= 0 ? 2 : 1, timeoutMs) == 0) return true;
  if (watched[1].revents & POLLIN) {
    char drained[16];
    while (read(wakeFd_, drained, sizeof drained) > 0) {
    }
  }
  return false;
}

}  // namespace plat::desktop
