/*
 * Turns platform time into the observer's clock and moves the map record along it, stopping at the
 * last displayable moment and telling the caller whether to draw.
 */
#include "map/clock_step.h"

#include <algorithm>

#include "ephemeris/display_clock.h"
#include "ephemeris/solar_tick.h"
#include "ephemeris/zone_clock.h"
#include "state/map_view_state.h"
#include "state/shell_state.h"
#include "state/step_table.h"

std::int64_t SecondsOf(const plat::SYSTEMTIME& t) {
  const CalendarFields fields{t.wYear, t.wMonth - 1, t.wDay, t.wDayOfWeek, t.wHour, t.wMinute, t.wSecond};
  return CalendarToClock(fields).value_or(LatestDisplayClock);
}

std::int64_t UniversalClockNow() {
  plat::SYSTEMTIME now;
  plat::GetSystemTime(&now);
  return SecondsOf(now);
}

std::int64_t DisplayClockAt(std::int64_t universalSeconds) {
  return std::min(ZoneClock(ObserverPlace()).LocalOf(universalSeconds), LatestDisplayClock);
}

std::int64_t AcceleratedClock(std::int64_t displayClock, std::int32_t stepSeconds) {
  // The step is taken off the limit before comparing, so the sum never passes it: 10 seconds
  // short, a 60-second step lands on the limit.
  return displayClock > LatestDisplayClock - stepSeconds ? LatestDisplayClock : displayClock + stepSeconds;
}

bool StepClock() {
  std::int64_t& clock = MapView.Solar.displayClock;
  if (Shell.AccelerateMode) {
    clock = AcceleratedClock(clock, Step.StepSeconds);
    return true;
  }
  clock = DisplayClockAt(UniversalClockNow());
  const std::int64_t minute = clock / 60;
  // The record's clock is already updated, so false skips only the drawing; 119 to 120 seconds
  // goes from minute 1 to 2.
  if (minute == MapView.LastMinute) return false;
  MapView.LastMinute = minute;
  return true;
}
