// The record of calendar fields and solar quantities for one moment, and the observer's place.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Fields in their fixed order; angles in degrees, times of day in hours (0 to 24).
struct SolarState {
  std::int64_t displayClock = 0;  // seconds since 1970-01-01 00:00 on the wall clock
  double year = 0;
  double month = 0;
  double day = 0;  // day of the month plus the local time of day as a fraction
  double localClockHours = 0;
  double localSiderealHours = 0;
  double localSolarHours = 0;
  double julianDay = 0;
  double universalHours = 0;
  double greenwichSiderealHours = 0;
  double greenwichSolarHours = 0;
  double equationOfTime = 0;  // minutes of time
  double sunDistance = 0;     // astronomical units
  double rightAscension = 0;
  double declination = 0;
  double longitude = 0;  // east positive
  double latitude = 0;   // north positive
  double zoneHours = 0;  // local standard time = Universal Time + zoneHours
  double sunsetHours = 0;   // or a polar code, see IsPolarNight / IsPolarDay, or NoEvent
  double sunriseHours = 0;
  std::int16_t daylightSaving = 0;
};

// Polar codes stored in sunriseHours / sunsetHours; only their signs carry meaning.
constexpr double PolarNegative = -1.0;
constexpr double PolarPositive = 1.0;

inline bool IsPolarNight(const SolarState& s) { return s.sunriseHours < 0; }
inline bool IsPolarDay(const SolarState& s) { return !IsPolarNight(s) && s.sunsetHours < 0; }

// A local day with a sunset but no sunrise, or the other way round, near the polar circles:
// the missing one holds this. It never reads as a polar code.
constexpr double NoEvent = std::numeric_limits<double>::quiet_NaN();
inline bool HasEvent(double hours) { return !std::isnan(hours); }

struct LocationSettings {
  double longitude = 7.1;
  double latitude = 50.73;
  double zoneHours = 1.0;
  std::int16_t daylightSaving = 0;
  // Not 0: zone and daylight saving follow the system's zone rules at the displayed moment;
  // zoneHours and daylightSaving then hold the offset last in force, as a fallback.
  std::int16_t systemZone = 0;
};
