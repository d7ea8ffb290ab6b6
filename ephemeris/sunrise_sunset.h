// The sunrise and sunset of the observer's local calendar date, or polar day or night.
#pragma once

#include <functional>

#include "ephemeris/solar_state.h"
#include "ephemeris/zone_clock.h"

// Zenith distance (radians) for the hour angle siderealTime - rightAscension; all in radians.
double ZenithDistance(double rightAscension, double declination, double siderealTime, double latitude);

// Degrees the sun lies below its rising-and-setting altitude at the place: positive when it
// is down, 0 at rising or setting.
double SunDepression(double julianDay, double latitude, double longitude);

// Fills sunriseHours and sunsetHours with the first rise and the first set of the local date
// of julianDay, in local clock hours. Where the day has only one of them, the other is NoEvent;
// where it has neither, both carry the polar code. The record's zone and flag give local time.
void ComputeSunriseSunset(SolarState& state);
// The same with local time from the zone clock, whose offset may change within the day.
void ComputeSunriseSunset(SolarState& state, const ZoneClock& zone);

// How the day's search went; exposed so tests can bound its work.
struct DaySearch {
  double sunrise = NoEvent;  // Universal seconds since 1970 of the first rise, or NoEvent
  double sunset = NoEvent;
  bool upAtStart = false;
  int evaluations = 0;  // SunDepression calls
};

// The first rise and set between two Universal moments (seconds since 1970), each to within
// half a second.
DaySearch SearchRiseAndSet(std::int64_t start, std::int64_t end, double latitude, double longitude);

// A body that rises and sets about once a day, for the same search: how far it lies below its
// rising-and-setting altitude (degrees, positive when it is down, 0 at rising or setting) and
// its local hour angle (degrees), each at a Julian Day in Universal Time, and how many seconds
// its hour angle takes to turn by a degree.
struct RisingBody {
  std::function<double(double julianDay)> depression;
  std::function<double(double julianDay)> hourAngle;
  double secondsPerDegree;
};
DaySearch SearchRiseAndSet(std::int64_t start, std::int64_t end, const RisingBody& body);

// A body's first rise and set on the local date of julianDay, in local clock hours (NoEvent
// where the day has none), and whether it was up as the day began.
struct LocalDateEvents {
  double rise = NoEvent;
  double set = NoEvent;
  bool upAtStart = false;
};
LocalDateEvents RiseAndSetOnLocalDate(double julianDay, const ZoneClock& zone, const RisingBody& body);
