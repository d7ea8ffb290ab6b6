// SIGTERM, SIGINT and SIGHUP as an SDL event: the handler only writes to a pipe, and a
// thread turns what it reads into the event, which wakes the message loop's wait. A second
// signal ends the program at once.
#pragma once

#include <SDL2/SDL_stdinc.h>

namespace plat::desktop {

// Starts watching; `eventType` is the SDL user event to push. False when it cannot.
bool WatchSignals(Uint32 eventType);
// Puts the signals' former handling back and ends the thread.
void StopWatchingSignals();

}  // namespace plat::desktop
