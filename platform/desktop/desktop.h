// The desktop backend: every visible top-level window of the platform in a borderless SDL2
// window of its own, SDL's input and clock driving the message loop. The clock installs it.
#pragma once

#include <optional>

#include "platform/desktop/zoom.h"
#include "platform/types.h"

namespace plat::desktop {

// Opens the display and installs the backend. The zoom scales every window; without one it
// is chosen from the display's density. Either is held to the largest at which a window of
// `mainWindow` logical pixels (the program's main window at its largest) fits the work area;
// a zoom asked for that has to be lowered is said in one line on standard error. With no
// display it prints "lumivane: no display (set DISPLAY, or use 'lumivane snapshot')" on
// standard error and returns false: the caller ends with exit code 1. With
// LUMIVANE_SAY_FIRST_FRAME=1 in the environment, the first window put on the screen (with
// everything painted in it so far) prints "lumivane: first frame" on standard output.
bool Install(std::optional<Zoom> zoom, SIZE mainWindow);
// What the program does when its display goes away for good (the X server ended, the
// connection dropped): save what must not be lost. It runs once, on the program's thread,
// with no window shown any more; then the backend prints "lumivane: the display went away"
// on standard error and the program ends with exit code 1. Set it before Install.
void WhenDisplayLost(void (*save)());
// Closes every SDL window and SDL itself; the window layer has no backend afterwards, so
// call it once the message loop has ended.
void Uninstall();

}  // namespace plat::desktop
