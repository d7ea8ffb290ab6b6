// The map view's clock step: the DisplayClock read from the wall clock, or advanced by the
// accelerated clock's step.
#pragma once

#include <cstdint>

#include "platform/window/program.h"

// Seconds since 1970 of a wall-clock reading in Universal Time.
std::int64_t SecondsOf(const plat::SYSTEMTIME& time);

// The present in Universal seconds since 1970, from the platform's clock.
std::int64_t UniversalClockNow();

// The DisplayClock of a count of Universal seconds: the observer's local clock time, in the
// place's zone or by the system's rules, held to the last moment the clock shows.
std::int64_t DisplayClockAt(std::int64_t universalSeconds);

// The accelerated clock's next value: one step on, or the last moment the clock shows when
// the step would pass it.
std::int64_t AcceleratedClock(std::int64_t displayClock, std::int32_t stepSeconds);

// Runs one clock step on the map view's record: in AccelerateMode one step on, and the frame
// is due; in real time the wall clock at the observer's zone, and the frame is due when the
// minute changed. Returns
// whether the frame is due.
bool StepClock();
