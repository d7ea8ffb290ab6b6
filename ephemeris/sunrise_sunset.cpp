#include "ephemeris/sunrise_sunset.h"

#include <cmath>
#include <vector>

#include "ephemeris/angles.h"
#include "ephemeris/sun_position.h"

double ZenithDistance(double alpha, double delta, double g, double phi) {
  const double c = std::sin(delta) * std::sin(phi) + std::cos(phi) * std::cos(g) * std::cos(delta) * std::cos(alpha) +
                   std::sin(g) * std::sin(alpha) * std::cos(phi) * std::cos(delta);
  // Rounding can carry the cosine a hair past 1 with the sun at the zenith or nadir.
  return std::acos(std::fmax(-1.0, std::fmin(1.0, c)));
}

double SunDepression(double julianDay, double latitude, double longitude) {
  const double g = ComputeSiderealTime(julianDay);
  double distance = 0, rightAscension = 0, declination = 0;
  ComputeSunPosition(julianDay, distance, rightAscension, declination);
  const double k = 6418.145 / (149000000.0 * distance);
  // The local sidereal time: the hour angle is taken at the observer's own meridian.
  const double localSidereal = g * HoursToRad + longitude * DegToRad;
  const double z =
      ZenithDistance(rightAscension * DegToRad, declination * DegToRad, localSidereal, latitude * DegToRad) * RadToDeg;
  const double p = std::asin(std::sin(1.4617132485452262) * k) * RadToDeg;
  return p - 90.665 - 0.25 + z;
}

namespace {

constexpr double UnixEpochJulianDay = 2440587.5;
constexpr double SecondsPerDay = 86400;
constexpr double CrossingSeconds = 1.0;  // a bracket this narrow gives the event to half a second
constexpr double SecondsPerDegreeOfHourAngle = 240;  // the sun's hour angle turns 15 degrees an hour

struct Sampler {
  double origin;  // Universal seconds since 1970 that t = 0 stands for
  const RisingBody& body;
  int evaluations = 0;
  double JulianDay(double t) const { return UnixEpochJulianDay + (origin + t) / SecondsPerDay; }
  double operator()(double t) {
    ++evaluations;
    return body.depression(JulianDay(t));
  }
  double HourAngle(double t) const { return body.hourAngle(JulianDay(t)); }
};

// The sun seen from the place, for the day's search.
RisingBody TheSun(double latitude, double longitude) {
  return {[=](double julianDay) { return SunDepression(julianDay, latitude, longitude); },
          [=](double julianDay) {
            double distance = 0, rightAscension = 0, declination = 0;
            ComputeSunPosition(julianDay, distance, rightAscension, declination);
            return ComputeSiderealTime(julianDay) * 15 + longitude - rightAscension;
          },
          SecondsPerDegreeOfHourAngle};
}

// A crossing inside [a, b], whose values differ in sign: regula falsi with the Illinois
// halving, so both ends close in and the bracket is never lost.
double Crossing(Sampler& f, double a, double fa, double b, double fb) {
  int side = 0;
  for (int step = 0; step < 64 && b - a > CrossingSeconds; ++step) {
    double c = b - fb * (b - a) / (fb - fa);
    if (!(c > a && c < b)) c = a + (b - a) / 2;
    const double fc = f(c);
    if (fc == 0) return c;
    if ((fc > 0) == (fa > 0)) {
      a = c, fa = fc;
      if (side == -1) fb /= 2;
      side = -1;
    } else {
      b = c, fb = fc;
      if (side == 1) fa /= 2;
      side = 1;
    }
  }
  return a + (b - a) / 2;
}

}  // namespace

DaySearch SearchRiseAndSet(std::int64_t start, std::int64_t end, double latitude, double longitude) {
  return SearchRiseAndSet(start, end, TheSun(latitude, longitude));
}

DaySearch SearchRiseAndSet(std::int64_t start, std::int64_t end, const RisingBody& body) {
  DaySearch day;
  Sampler f{double(start), body};
  const double length = double(end - start);
  // The sun's altitude climbs from its lower culmination to its upper one and falls back: between
  // two culminations it crosses the horizon once at most. The day is cut at its culminations,
  // where the hour angle is a whole multiple of 180 degrees; each piece with a change of sign
  // holds one event. A sun that only grazes the horizon is caught at its culmination itself.
  std::vector<double> t{0};
  const double toNext = 180 - std::fmod(std::fmod(f.HourAngle(0), 180) + 180, 180);
  for (double at = toNext * body.secondsPerDegree; at < length; at += 180 * body.secondsPerDegree)
    t.push_back(at);
  t.push_back(length);
  std::vector<double> y;
  for (const double at : t) y.push_back(f(at));
  day.upAtStart = y[0] <= 0;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if ((y[i] > 0) == (y[i + 1] > 0)) continue;
    const bool rising = y[i] > 0;
    double& event = rising ? day.sunrise : day.sunset;
    if (HasEvent(event)) continue;
    const double x = Crossing(f, t[i], y[i], t[i + 1], y[i + 1]);
    if (x < length) event = f.origin + x;
  }
  day.evaluations = f.evaluations;
  return day;
}

void ComputeSunriseSunset(SolarState& s) { ComputeSunriseSunset(s, ZoneClock(s.zoneHours, s.daylightSaving)); }

LocalDateEvents RiseAndSetOnLocalDate(double julianDay, const ZoneClock& zone, const RisingBody& body) {
  // The record's moment to whole seconds, which is what the clock counts.
  const auto moment = std::int64_t(std::llround((julianDay - UnixEpochJulianDay) * SecondsPerDay));
  const std::int64_t local = zone.LocalOf(moment);
  const std::int64_t midnight = (local >= 0 ? local : local - 86399) / 86400 * 86400;
  const DaySearch day = SearchRiseAndSet(zone.UniversalOf(midnight), zone.UniversalOf(midnight + 86400), body);
  const auto localHours = [&](double event) {
    if (!HasEvent(event)) return NoEvent;
    const double offset = OffsetHours(zone.OffsetAt(std::int64_t(std::floor(event))));
    return (event - double(midnight)) / 3600 + offset;
  };
  return {localHours(day.sunrise), localHours(day.sunset), day.upAtStart};
}

void ComputeSunriseSunset(SolarState& s, const ZoneClock& zone) {
  const LocalDateEvents day = RiseAndSetOnLocalDate(s.julianDay, zone, TheSun(s.latitude, s.longitude));
  if (!HasEvent(day.rise) && !HasEvent(day.set)) {
    s.sunriseHours = day.upAtStart ? PolarPositive : PolarNegative;
    s.sunsetHours = day.upAtStart ? PolarNegative : PolarPositive;
    return;
  }
  s.sunriseHours = day.rise;
  s.sunsetHours = day.set;
}
