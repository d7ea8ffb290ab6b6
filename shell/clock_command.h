// The clock on the desktop: the backend installed, start-up, the message loop.
#pragma once

#include "shell/clock_options.h"

// Returns the exit code: 1 when there is no display or a window cannot be created.
int RunClock(const ClockOptions& options);
