// The record of calendar fields and solar quantities for one moment, and the observer's place.
#pragma once

#include <cstdint>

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
  double sunsetHours = 0;   // or a polar code, see IsPolarNight / IsPolarDay
  double sunriseHours = 0;
  std::int16_t daylightSaving = 0;
};

// Polar codes stored in sunriseHours / sunsetHours; only their signs carry meaning.
constexpr double PolarNegative = -1.0;
constexpr double PolarPositive = 1.0;

inline bool IsPolarNight(const SolarState& s) { return s.sunriseHours < 0; }
inline bool IsPolarDay(const SolarState& s) { return !IsPolarNight(s) && s.sunsetHours < 0; }

struct LocationSettings {
  double longitude = 7.1;
  double latitude = 50.73;
  double zoneHours = 1.0;
  std::int16_t daylightSaving = 0;
};
