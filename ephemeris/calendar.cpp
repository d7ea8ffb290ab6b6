#include "ephemeris/calendar.h"

#include <cmath>

#include "ephemeris/angles.h"

double ComputeJulianDay(double year, double month, double day, double zoneHours, int daylightSaving) {
  double y = year;
  double m = month;
  if (m <= 2) {  // January and February count as months 13 and 14 of the year before
    y = y - 1;
    m = m + 12;
  }
  const double a = std::floor(0.01 * y);
  const double b = std::floor(0.25 * a) - a + 2;
  double jd = std::floor(365.25 * y) + std::floor(30.6001 * (m + 1)) + 1720994.5 + b + day;
  jd = jd + (-1.0 / 24) * zoneHours;
  if (daylightSaving != 0) jd = jd - 1.0 / 24;
  return jd;
}

namespace {
// NaN fails both comparisons and is replaced too.
void Limit(double& value, double low, double high, double replacement) {
  if (!(value >= low && value <= high)) value = replacement;
}
}  // namespace

void ApplyValidityLimits(SolarState& s) {
  Limit(s.year, FirstEphemerisYear, LastEphemerisYear, ReplacementYear);
  Limit(s.month, 1, 12, 1.0);
  Limit(s.day, 1, 32, 1.0);
  Limit(s.longitude, -180, 180, 0.0);
  Limit(s.latitude, -90, 90, 50.0);
  Limit(s.zoneHours, WestmostZone, EastmostZone, 0.0);
}

void ComputeCalendarStep(SolarState& s) {
  ApplyValidityLimits(s);
  s.julianDay = ComputeJulianDay(s.year, s.month, s.day, s.zoneHours, s.daylightSaving);
  // Signed time from the nearest Universal midnight, as a fraction of a day.
  const double f = s.julianDay - std::floor(s.julianDay) - 0.5;
  s.universalHours = ReduceBelowThenAbove(f * 24);
  double local = f * 24 + s.zoneHours;
  if (s.daylightSaving != 0) local = local + 1;
  s.localClockHours = ReduceBelowThenAbove(local);
}
