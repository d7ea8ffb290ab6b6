/*
 * Writes MapView.Solar.displayClock from local time or by a fixed step, holding accelerated values
 * at LatestDisplayClock, and tells the caller whether to draw.
 */
#include "map/clock_step.h"

#include "ephemeris/display_clock.h"
#include "state/map_view_state.h"
#include "state/shell_state.h"
#include "state/step_table.h"

std::int64_t DisplayClockOf(const plat::SYSTEMTIME& t) {
  const CalendarFields fields{t.wYear, t.wMonth - 1, t.wDay, t.wDayOfWeek, t.wHour, t.wMinute, t.wSecond};
  return CalendarToClock(fields).value_or(LatestDisplayClock);
}

std::int64_t AcceleratedClock(std::int64_t displayClock, std::int32_t stepSeconds) {
  // Compares before adding, so a sum past the limit is never formed.
  return displayClock > LatestDisplayClock - stepSeconds ? LatestDisplayClock : displayClock + stepSeconds;
}

bool StepClock() {
  std::int64_t& clock = MapView.Solar.displayClock;
  if (Shell.AccelerateMode) {
    clock = AcceleratedClock(clock, Step.StepSeconds);
    return true;
  }
  plat::SYSTEMTIME now;
  plat::GetLocalTime(&now);
  clock = DisplayClockOf(now);
  // Whole minutes by division: clocks 119 and 120 give 1 and 2, so a frame is due. The clock is
  // stored even when none is.
  const std::int64_t minute = clock / 60;
  if (minute == MapView.LastMinute) return false;
  MapView.LastMinute = minute;
  return true;
}
