// The map view's clock step: the DisplayClock read from the wall clock, or advanced by the
// accelerated clock's step.
#pragma once

#include <cstdint>

#include "platform/window/program.h"

// The DisplayClock of a wall-clock reading: its fields as they stand, no zone, no summer time.
std::int64_t DisplayClockOf(const plat::SYSTEMTIME& time);

// The accelerated clock's next value: one step on, or the last moment the clock shows when
// the step would pass it.
std::int64_t AcceleratedClock(std::int64_t displayClock, std::int32_t stepSeconds);

// Runs one clock step on the map view's record: in AccelerateMode one step on, and the frame
// is due; in real time the wall clock, and the frame is due when the minute changed. Returns
// whether the frame is due.
bool StepClock();
