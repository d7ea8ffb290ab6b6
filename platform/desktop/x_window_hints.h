// What an X window manager is told of a window beyond what SDL says, and what the X server
// knows of it better than SDL's reports. On other video drivers these do nothing.
#pragma once

#include <SDL2/SDL_video.h>

#include <optional>

#include "platform/window/backend.h"

namespace plat::desktop {

// Before the window is mapped: its owner (WM_TRANSIENT_FOR, none for the program's own
// window), its _NET_WM_WINDOW_TYPE, and its _NET_WM_STATE (owned windows skip the task bar
// and pager; a modal dialog says so).
void DescribeWindow(SDL_Window* window, SDL_Window* owner, WindowKind kind);
// Where the window's top-left corner is on the screen now, asked of the X server: SDL's
// move reports under a reparenting window manager can be the frame's place, or doubled.
std::optional<SDL_Point> ActualPosition(SDL_Window* window);
// Whether the window manager shows the window fullscreen (_NET_WM_STATE_FULLSCREEN).
bool FullscreenByWindowManager(SDL_Window* window);
// Whether the window manager holds the window maximised, either way or both
// (_NET_WM_STATE_MAXIMIZED_HORZ, _VERT).
bool MaximizedByWindowManager(SDL_Window* window);
// Whether a window manager runs on the window's screen (_NET_SUPPORTING_WM_CHECK).
bool WindowManagerRuns(SDL_Window* window);
// Asks the window manager to bring the window of process `pid` to the front
// (_NET_ACTIVE_WINDOW); without one, raises it and gives it the keyboard.
void ActivateWindowOfProcess(long pid);
// Rings the display's bell (the desktop's warning sound) through the window's connection.
void RingBell(SDL_Window* window);

}  // namespace plat::desktop
