// SIGTERM, SIGINT and SIGHUP as an SDL event: the handler only writes to a pipe, and a
// thread turns what it reads into the event, which wakes SDL's wait, and then writes to a
// second pipe, which wakes a wait without SDL. A second signal ends the program at once.
#pragma once

#include <SDL2/SDL_stdinc.h>

namespace plat::desktop {

// Starts watching; `eventType` is the SDL user event to push. Without a pipe the signals
// keep their default action.
void WatchSignals(Uint32 eventType);
// Puts the signals' former handling back and ends the thread.
void StopWatchingSignals();
// Readable (and never blocking) once a signal's event is queued; -1 when not watching.
int SignalQueuedFd();

}  // namespace plat::desktop
