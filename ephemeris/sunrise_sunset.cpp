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
// The altitude is sampled hourly; the sun never crosses its horizon twice within an hour
// except where it grazes it, which the extremum check below finds.
constexpr double SampleSeconds = 3600;
// Near a culmination the sampled altitude can lie this far from the true extreme at most (at
// 30 minutes from it, 1 - cos 7.5 degrees of a great circle): closer to the horizon than this,
// the extreme itself is found.
constexpr double GrazingDegrees = 0.6;
constexpr double CrossingSeconds = 1.0;  // a bracket this narrow gives the event to half a second
constexpr double ExtremeSeconds = 30.0;

struct Sampler {
  double origin;  // Universal seconds since 1970 that t = 0 stands for
  const Depression& depression;
  int evaluations = 0;
  double operator()(double t) {
    ++evaluations;
    return depression(UnixEpochJulianDay + (origin + t) / SecondsPerDay);
  }
};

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

// Where in [a, b] the sun comes nearest the horizon from the side of `down`: the highest point
// of a sun that is down, the lowest of one that is up. Golden-section search.
double NearestApproach(Sampler& f, double a, double b, bool down, double& value) {
  const double r = 0.6180339887498949;
  const auto key = [down](double v) { return down ? v : -v; };  // smaller is nearer
  double c = b - r * (b - a), d = a + r * (b - a);
  double fc = f(c), fd = f(d);
  while (b - a > ExtremeSeconds) {
    if (key(fc) < key(fd)) {
      b = d, d = c, fd = fc;
      c = b - r * (b - a), fc = f(c);
    } else {
      a = c, c = d, fc = fd;
      d = a + r * (b - a), fd = f(d);
    }
  }
  value = key(fc) < key(fd) ? fc : fd;
  return key(fc) < key(fd) ? c : d;
}

}  // namespace

DaySearch SearchRiseAndSet(std::int64_t start, std::int64_t end, double latitude, double longitude) {
  return SearchRiseAndSet(start, end, [=](double julianDay) { return SunDepression(julianDay, latitude, longitude); });
}

DaySearch SearchRiseAndSet(std::int64_t start, std::int64_t end, const Depression& depression) {
  DaySearch day;
  Sampler f{double(start), depression};
  const double length = double(end - start);
  // One sample before and one after the day, so that an extreme near either end is seen too.
  std::vector<double> t, y;
  for (double at = -SampleSeconds;; at += SampleSeconds) {
    const double clipped = std::fmin(at, length + SampleSeconds);
    t.push_back(clipped);
    y.push_back(f(clipped));
    if (clipped >= length + SampleSeconds) break;
  }
  // Brackets in time order: where the sampled sign changes, and around a grazing extreme.
  struct Bracket {
    double a, fa, b, fb;
  };
  std::vector<Bracket> brackets;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if ((y[i] > 0) != (y[i + 1] > 0)) {
      brackets.push_back({t[i], y[i], t[i + 1], y[i + 1]});
      continue;
    }
    // Extreme at sample i + 1 with the same sign on both sides: does the sun touch the horizon?
    if (i + 2 >= t.size() || (y[i + 2] > 0) != (y[i + 1] > 0)) continue;
    const bool down = y[i + 1] > 0;
    const bool extreme = down ? (y[i + 1] <= y[i] && y[i + 1] <= y[i + 2]) : (y[i + 1] >= y[i] && y[i + 1] >= y[i + 2]);
    if (!extreme || std::fabs(y[i + 1]) > GrazingDegrees) continue;
    double nearest = 0;
    const double at = NearestApproach(f, t[i], t[i + 2], down, nearest);
    if ((nearest > 0) == down) continue;
    brackets.push_back({t[i], y[i], at, nearest});
    brackets.push_back({at, nearest, t[i + 2], y[i + 2]});
    ++i;  // the second bracket ends at sample i + 2
  }
  day.upAtStart = f(0) <= 0;
  for (const Bracket& k : brackets) {
    const bool rising = k.fa > 0;
    double& event = rising ? day.sunrise : day.sunset;
    if (HasEvent(event)) continue;
    // A bracket reaching past either end may hold a crossing of the day before or after.
    if (k.b < 0 || k.a >= length) continue;
    const double x = Crossing(f, k.a, k.fa, k.b, k.fb);
    if (x >= 0 && x < length) event = f.origin + x;
  }
  day.evaluations = f.evaluations;
  return day;
}

void ComputeSunriseSunset(SolarState& s) { ComputeSunriseSunset(s, ZoneClock(s.zoneHours, s.daylightSaving)); }

LocalDateEvents RiseAndSetOnLocalDate(double julianDay, const ZoneClock& zone, const Depression& depression) {
  // The record's moment to whole seconds, which is what the clock counts.
  const auto moment = std::int64_t(std::llround((julianDay - UnixEpochJulianDay) * SecondsPerDay));
  const std::int64_t local = zone.LocalOf(moment);
  const std::int64_t midnight = (local >= 0 ? local : local - 86399) / 86400 * 86400;
  const DaySearch day = SearchRiseAndSet(zone.UniversalOf(midnight), zone.UniversalOf(midnight + 86400), depression);
  const auto localHours = [&](double event) {
    if (!HasEvent(event)) return NoEvent;
    const double offset = OffsetHours(zone.OffsetAt(std::int64_t(std::floor(event))));
    return (event - double(midnight)) / 3600 + offset;
  };
  return {localHours(day.sunrise), localHours(day.sunset), day.upAtStart};
}

void ComputeSunriseSunset(SolarState& s, const ZoneClock& zone) {
  const LocalDateEvents day = RiseAndSetOnLocalDate(
      s.julianDay, zone, [&](double julianDay) { return SunDepression(julianDay, s.latitude, s.longitude); });
  if (!HasEvent(day.rise) && !HasEvent(day.set)) {
    s.sunriseHours = day.upAtStart ? PolarPositive : PolarNegative;
    s.sunsetHours = day.upAtStart ? PolarNegative : PolarPositive;
    return;
  }
  s.sunriseHours = day.rise;
  s.sunsetHours = day.set;
}
