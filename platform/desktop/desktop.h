// The desktop backend: every visible top-level window of the platform in a borderless SDL2
// window of its own, SDL's input and clock driving the message loop. The clock installs it.
#pragma once

namespace plat::desktop {

// Opens the display and installs the backend. zoom 1 to 4 scales every window by that
// factor; 0 (or any other value) chooses it from the display's density. With no display it
// prints "lumivane: no display (set DISPLAY, or use 'lumivane snapshot')" on standard error
// and returns false: the caller ends with exit code 1.
bool Install(int zoom);
// Closes every SDL window and SDL itself; the window layer has no backend afterwards.
void Uninstall();

}  // namespace plat::desktop
