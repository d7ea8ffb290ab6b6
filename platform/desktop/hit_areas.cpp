/*
 * Translates a hit-test code into the SDL area that lets the window manager move or size the
 * window, with SDL_HITTEST_NORMAL for everything else, so those presses stay ordinary mouse input.
 */
#include "platform/desktop/hit_areas.h"

#include "platform/window/messages.h"

namespace plat::desktop {

SDL_HitTestResult HitArea(LRESULT hit, bool movable, bool sizable) {
  if (!movable) return SDL_HITTEST_NORMAL;
  if (hit == HTCAPTION) return SDL_HITTEST_DRAGGABLE;
  // Tested after the caption, so a window of fixed size can still be dragged.
  if (!sizable) return SDL_HITTEST_NORMAL;
  switch (hit) {
    case HTLEFT: return SDL_HITTEST_RESIZE_LEFT;
    case HTRIGHT: return SDL_HITTEST_RESIZE_RIGHT;
    case HTTOP: return SDL_HITTEST_RESIZE_TOP;
    case HTBOTTOM: return SDL_HITTEST_RESIZE_BOTTOM;
    case HTTOPLEFT: return SDL_HITTEST_RESIZE_TOPLEFT;
    case HTTOPRIGHT: return SDL_HITTEST_RESIZE_TOPRIGHT;
    case HTBOTTOMLEFT: return SDL_HITTEST_RESIZE_BOTTOMLEFT;
    case HTBOTTOMRIGHT: return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
    default: return SDL_HITTEST_NORMAL;
  }
}

}  // namespace plat::desktop
