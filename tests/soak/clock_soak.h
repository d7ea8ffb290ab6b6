// A long run of the started clock on the headless backend: one-second ticks through the real
// window procedures, with resizes, form switches, panel changes and dialog openings between
// them. Shared by the soak test and its benchmark.
#pragma once

#include <string>

// Starts the clock on a fresh headless backend on a summer morning, with a profile of its own
// named after `name` that does not exist yet (the defaults: the largest window). Returns the
// profile's path, empty when the clock did not start.
std::string StartFreshClock(const char* name);

// Runs the queued messages as the message loop would (timers not yet due stay).
void PumpMessages();

// Sets the one-week step and starts the accelerated clock through the system menu.
void AccelerateByTheWeek();

// Runs `ticks` ticks. Every 50th tick one disturbance follows, in turn: a resize, a form
// switch, a panel change, the Location dialog, the Settings dialog, the About box. After a
// whole number of 600 ticks the window is back in its form.
void RunSoak(int ticks);

// The process's resident memory in kilobytes, 0 when it cannot be read.
long ResidentKilobytes();
