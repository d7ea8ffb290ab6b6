// Whether the clock runs accelerated: 0 at every start, never stored. The map view steps the
// clock by it and marks the frame; the main window's commands switch it.
#pragma once

#include <cstdint>

extern int16_t AccelerateMode;
