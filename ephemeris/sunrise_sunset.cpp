#include "ephemeris/sunrise_sunset.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/sun_position.h"

double ZenithDistance(double alpha, double delta, double g, double phi) {
  const double c = std::sin(delta) * std::sin(phi) + std::cos(phi) * std::cos(g) * std::cos(delta) * std::cos(alpha) +
                   std::sin(g) * std::sin(alpha) * std::cos(phi) * std::cos(delta);
  // Rounding can carry the cosine a hair past 1 with the sun at the zenith or nadir.
  return std::acos(std::fmax(-1.0, std::fmin(1.0, c)));
}

double SunDepression(double julianDay, double latitude) {
  const double g = ComputeSiderealTime(julianDay);
  double distance = 0, rightAscension = 0, declination = 0;
  ComputeSunPosition(julianDay, distance, rightAscension, declination);
  const double k = 6418.145 / (149000000.0 * distance);
  const double z = ZenithDistance(rightAscension * DegToRad, declination * DegToRad, g * HoursToRad,
                                  latitude * DegToRad) *
                   RadToDeg;
  const double p = std::asin(std::sin(1.4617132485452262) * k) * RadToDeg;
  return p - 90.665 - 0.25 + z;
}

namespace {

constexpr double DepressionTolerance = 0.1;           // degrees
constexpr double BisectionWidth = 0.5 / 86400;        // days: half a second

// Bisection inside a bracket whose ends differ in sign, to better than a second of time.
CrossingSearch Bisect(double t1, double y1, double t2, double latitude, int evaluations) {
  double lo = t1, hi = t2;
  const bool downAtLo = y1 > 0;
  while (hi - lo > BisectionWidth) {
    const double mid = lo + (hi - lo) / 2;
    const double y = SunDepression(mid, latitude);
    ++evaluations;
    if (y == 0) return {mid, evaluations, true};
    if ((y > 0) == downAtLo)
      lo = mid;
    else
      hi = mid;
  }
  return {lo + (hi - lo) / 2, evaluations, true};
}

}  // namespace

CrossingSearch FindCrossing(double t1, double y1, double t2, double y2, double latitude) {
  // Secant method, starting from the end nearer the crossing (t2 on a tie).
  double x = t2, y = y2, xp = t1, yp = y1;
  if (std::fabs(y1) < std::fabs(y2)) {
    x = t1, y = y1, xp = t2, yp = y2;
  }
  int evaluations = 2;
  for (int step = 0; step < MaxSecantSteps; ++step) {
    const double d = (xp - x) / (y - yp) * y;
    xp = x;
    x = x + d;
    yp = y;
    y = SunDepression(x, latitude);
    ++evaluations;
    if (!std::isfinite(x) || !std::isfinite(y)) break;
    if (std::fabs(y) <= DepressionTolerance) {
      if (x >= t1 && x <= t2) return {x, evaluations, false};
      break;  // a crossing of another day, or a grazing point far off
    }
  }
  return Bisect(t1, y1, t2, latitude, evaluations);
}

void ComputeSunriseSunset(SolarState& s) {
  const double j0 = std::floor(s.julianDay) + 0.5;  // the Universal midnight nearest the tick
  double events[2] = {0, 0};
  double y1 = SunDepression(j0, s.latitude);
  for (int half = 0; half < 2; ++half) {
    const double t1 = j0 + 0.5 * half;
    const double t2 = t1 + 0.5;
    const double y2 = SunDepression(t2, s.latitude);
    if (y1 * y2 > 0) {
      const bool night = y2 > 0;
      s.sunriseHours = night ? PolarNegative : PolarPositive;
      s.sunsetHours = night ? PolarPositive : PolarNegative;
      return;
    }
    const double x = FindCrossing(t1, y1, t2, y2, s.latitude).moment;
    double u = (x - std::floor(x) - 0.5) * 24 + s.zoneHours;
    if (s.daylightSaving != 0) u = u + 1;
    u = ReduceBelowThenAbove(u);
    events[half] = u + s.longitude * -OneFifteenth;  // to the observer's meridian
    y1 = y2;  // the second half starts at noon, where the first ends
  }
  s.sunriseHours = ReduceBelowThenAbove(events[0]);
  s.sunsetHours = ReduceBelowThenAbove(events[1]);
}
