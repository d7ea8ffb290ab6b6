#include "ephemeris/sunrise_sunset.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/sun_position.h"
#include "ephemeris_fixture.h"

namespace {

SolarState RiseAndSet(Moment m, Place p) {
  SolarState s = RecordFor(m, p);
  ComputeEphemeris(s);
  ComputeSunriseSunset(s);
  return s;
}

constexpr double Second = 1.0 / 3600;  // in hours
constexpr double UnixEpoch = 2440587.5;

// Julian Day of a local clock time on the record's local date.
double JulianDayAtLocalHours(const SolarState& s, double localHours) {
  const double offset = s.zoneHours + (s.daylightSaving ? 1 : 0);
  const double localMidnight = std::floor(s.julianDay + offset / 24 + 0.5) - 0.5;
  return localMidnight + (localHours - offset) / 24;
}

struct RiseSetCase {
  const char* name;
  Moment local;
  Place place;
  double sunrise, sunset;  // local clock hours; NAN: none that day
};

// The first rise and set inside the local date, from local midnight to local midnight, with the
// sun's centre 0.915 degrees below the horizon. The expected times come from an independent
// ephemeris (astronomy-engine 2.1, SearchAltitude for the Sun at -0.915 degrees, searching
// forward from local midnight for one day); the program's own sun differs from it by a few
// seconds, hence the tolerance.
TEST(SunriseSunset, FirstRiseAndSetOfTheLocalDate) {
  const RiseSetCase cases[] = {
      // At 20:00 in summer the Universal date is already tomorrow's: the local day still counts.
      {"New York at 20:00", {2026, 6, 21, 20, 0, 0}, {-74.006, 40.713, -5, 1}, 5.40852, 20.52085},
      {"Tromso, 26 November", {2026, 11, 26, 12, 0, 0}, {18.955, 69.649, 1, 0}, 10.84875, 12.18697},
      {"Apia, east of the date line", {2026, 3, 15, 12, 0, 0}, {-171.75, -13.83, 13, 0}, 6.50058, 18.69678},
      {"Fiji, west of it", {2026, 3, 15, 23, 59, 59}, {179.5, -16.5, 12, 0}, 6.07542, 18.28770},
      {"Berlin at midwinter", {1994, 12, 21, 0, 0, 30}, {13.4, 52.5, 1, 0}, 8.23467, 15.91194},
      {"equator, equinox", {1994, 3, 21, 0, 0, 0}, {0, 0, 0, 0}, 6.06123, 18.18039},
      // The sun sets at 00:09 on the next date: this date has its rise alone.
      {"Tromso, 16 May", {2026, 5, 16, 9, 0, 0}, {18.955, 69.649, 1, 1}, 1.45435, NAN},
      // Its set of 00:09 is this date's first, before the rise.
      {"Tromso, 17 May", {2026, 5, 17, 9, 0, 0}, {18.955, 69.649, 1, 1}, 1.17992, 0.15699},
  };
  for (const auto& c : cases) {
    const SolarState s = RiseAndSet(c.local, c.place);
    EXPECT_NEAR(s.sunriseHours, c.sunrise, 5 * Second) << c.name;
    if (std::isnan(c.sunset))
      EXPECT_FALSE(HasEvent(s.sunsetHours)) << c.name << ": " << s.sunsetHours;
    else
      EXPECT_NEAR(s.sunsetHours, c.sunset, 5 * Second) << c.name;
    EXPECT_FALSE(IsPolarDay(s) || IsPolarNight(s)) << c.name;
  }
}

TEST(SunriseSunset, PolarDayAndNightAreJudgedForTheLocalDate) {
  const struct {
    Moment local;
    double latitude;
    bool night;
  } cases[] = {
      {{1994, 6, 21, 0, 0, 0}, 80, false},
      {{1994, 6, 21, 0, 0, 0}, 67, false},
      {{1994, 12, 21, 0, 0, 0}, 80, true},
      {{1994, 6, 21, 0, 0, 0}, -80, true},
      {{2026, 5, 18, 12, 0, 0}, 69.649, false},  // Tromso's first day without a sunset
  };
  for (const auto& c : cases) {
    const SolarState s = RiseAndSet(c.local, {18.955, c.latitude, 1, 0});
    EXPECT_EQ(s.sunriseHours, c.night ? -1.0 : 1.0) << c.latitude;
    EXPECT_EQ(s.sunsetHours, c.night ? 1.0 : -1.0) << c.latitude;
    EXPECT_EQ(IsPolarNight(s), c.night);
    EXPECT_EQ(IsPolarDay(s), !c.night);
  }
}

// Over a year of latitudes, each event found is a crossing of the sun's own altitude to within
// a second, no crossing comes earlier in the local day, and a polar day holds no crossing at
// all: checked by stepping through the day minute by minute.
TEST(SunriseSunset, EveryEventIsTheDaysFirstCrossingToASecond) {
  for (int latitude = -89; latitude <= 89; latitude += 4) {
    for (int dayOfYear = 0; dayOfYear < 365; dayOfYear += 9) {
      const Place place{-100.0 + latitude, double(latitude), -7, 0};
      const SolarState s = RiseAndSet({2002, 1, 1 + dayOfYear, 12, 0, 0}, place);
      const auto down = [&](double hours) {
        return SunDepression(JulianDayAtLocalHours(s, hours), latitude, place.longitude) > 0;
      };
      const auto first = [&](bool rising) {
        for (int minute = 0; minute < 24 * 60; ++minute)
          if (down(minute / 60.0) == rising && down((minute + 1) / 60.0) != rising) return minute;
        return -1;
      };
      const std::string where = std::to_string(latitude) + " on day " + std::to_string(dayOfYear);
      if (IsPolarDay(s) || IsPolarNight(s)) {
        EXPECT_EQ(first(true), -1) << where;
        EXPECT_EQ(first(false), -1) << where;
        EXPECT_EQ(down(12), IsPolarNight(s)) << where;
        continue;
      }
      for (const bool rising : {true, false}) {
        const double event = rising ? s.sunriseHours : s.sunsetHours;
        const int minute = first(rising);
        if (!HasEvent(event)) {
          EXPECT_EQ(minute, -1) << where;
          continue;
        }
        ASSERT_GE(event, 0.0) << where;
        ASSERT_LT(event, 24.0) << where;
        EXPECT_EQ(down(event - Second), rising) << where;
        EXPECT_NE(down(event + Second), rising) << where;
        // A crossing the minute steps miss (a graze) may come first; none they see may.
        if (minute >= 0) {
          EXPECT_LE(event, (minute + 1) / 60.0 + Second) << where;
        }
      }
    }
  }
}

TEST(SunriseSunset, ADaySearchTakesFewEvaluations) {
  int worst = 0;
  for (int latitude = -89; latitude <= 89; latitude += 2)
    for (int day = 0; day < 365; day += 5) {
      const std::int64_t start = std::int64_t(day) * 86400 + 1000000000;
      worst = std::max(worst, SearchRiseAndSet(start, start + 86400, latitude, 30).evaluations);
    }
  // The day's ends and its two or three culminations, and a short refinement of each event.
  EXPECT_LE(worst, 40);
}

TEST(SunriseSunset, ASunThatBarelyDipsBelowTheHorizonIsSeen) {
  // Midsummer night near the polar circle at longitude 7.5: the sun is lowest near 23:30 UT.
  // At the latitudes where its lowest point lies just below the setting altitude, the day
  // holds a brief set and rise, minutes apart.
  const std::int64_t start = 1781913600;  // 2026-06-20 00:00 UT
  const double longitude = 7.5;
  int found = 0;
  for (double latitude = 65.0; latitude < 66.5; latitude += 0.005) {
    double lowest = -90;
    for (int second = 84600; second <= 86400; second += 10)
      lowest = std::max(lowest, SunDepression(UnixEpoch + (double(start) + second) / 86400, latitude, longitude));
    if (lowest <= 0 || lowest > 0.02) continue;
    const DaySearch day = SearchRiseAndSet(start, start + 86400, latitude, longitude);
    // The morning's sunrise belongs to the night before: the first rise is this night's too.
    for (const double event : {day.sunset, day.sunrise}) {
      EXPECT_GT(event, double(start) + 82800) << latitude;
      EXPECT_LT(event, double(start) + 86400) << latitude;
    }
    EXPECT_LT(day.sunset, day.sunrise) << latitude;
    ++found;
  }
  EXPECT_GT(found, 0);
}

TEST(ZenithDistance, SunOverheadGivesZeroNotNaN) {
  const double angle = 0.4;
  // Rounding can push a cosine just past 1, where the arc cosine is NaN. Near 1 a cosine error of
  // 1e-16 already becomes an angle of about 1.4e-8, hence the tolerance of 1e-7.
  EXPECT_NEAR(ZenithDistance(angle, angle, angle, angle), 0.0, 1e-7);
  EXPECT_FALSE(std::isnan(ZenithDistance(1.1, 0.3, 1.1, 0.3)));
}

}  // namespace
