/*
 * Tests sunrise and sunset against a table, on polar days and nights, and through the search for
 * the moment when SunDepression changes sign. The searches split a Universal day starting at j0
 * into two halves and look for a crossing in each. ComputeEphemeris runs before
 * ComputeSunriseSunset on the same record throughout. Results are local clock hours, or 1 and -1
 * as a pair of codes when the sun stays up or down.
 */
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

struct RiseSetCase {
  const char* name;
  Moment local;
  Place place;
  double sunrise, sunset;
};

// Daylight saving moves both Paris times by one hour, 4.861 to 5.861 and 20.929 to 21.929. The
// tolerance of 0.0005 hours is 1.8 seconds.
TEST(SunriseSunset, TimesOfTheDay) {
  const RiseSetCase cases[] = {
      {"50N equinox", {1994, 3, 21, 0, 0, 0}, {0, 50, 0, 0}, 6.015, 18.243},
      {"equator equinox", {1994, 3, 21, 0, 0, 0}, {0, 0, 0, 0}, 6.067, 18.181},
      {"Berlin solstice", {1994, 12, 21, 0, 0, 30}, {13.4, 52.5, 1, 0}, 8.234, 15.913},
      {"Paris midsummer", {1994, 6, 21, 0, 0, 0}, {2, 48, 1, 0}, 4.861, 20.929},
      {"Paris midsummer, daylight saving", {1994, 6, 21, 0, 0, 0}, {2, 48, 1, 1}, 5.861, 21.929},
      {"date line east", {1994, 3, 21, 0, 0, 0}, {179, 10, 12, 0}, 6.125, 18.252},
      {"date line west", {1994, 3, 21, 0, 0, 0}, {-179, 10, -12, 0}, 5.982, 18.125},
  };
  for (const auto& c : cases) {
    const SolarState s = RiseAndSet(c.local, c.place);
    EXPECT_NEAR(s.sunriseHours, c.sunrise, 0.0005) << c.name;
    EXPECT_NEAR(s.sunsetHours, c.sunset, 0.0005) << c.name;
  }
}

TEST(SunriseSunset, PolarDayAndNight) {
  const struct {
    Moment local;
    double latitude;
    bool night;
  } cases[] = {
      {{1994, 6, 21, 0, 0, 0}, 80, false},
      {{1994, 6, 21, 0, 0, 0}, 66, false},
      {{1994, 12, 21, 0, 0, 0}, 80, true},
      {{1994, 6, 21, 0, 0, 0}, -80, true},
  };
  for (const auto& c : cases) {
    const SolarState s = RiseAndSet(c.local, {0, c.latitude, 0, 0});
    // Night is the pair -1 and 1, day the pair 1 and -1. A lone 1.0 could also mean one o'clock,
    // so the two fields have to be read together.
    EXPECT_EQ(s.sunriseHours, c.night ? -1.0 : 1.0) << c.latitude;
    EXPECT_EQ(s.sunsetHours, c.night ? 1.0 : -1.0) << c.latitude;
    EXPECT_EQ(IsPolarNight(s), c.night);
    EXPECT_EQ(IsPolarDay(s), !c.night);
  }
}

TEST(SunriseSunset, AfternoonWithoutSignChangeOverwritesTheSunrise) {
  // On the day polar day begins, the sun can be down at the start of the Universal day and up
  // from then on: the morning half finds a sunrise, the afternoon half no change of sign, and
  // both fields must then carry the polar code.
  bool found = false;
  for (int day = 1; day <= 31 && !found; ++day) {
    for (double latitude = 60; latitude <= 75 && !found; latitude += 0.05) {
      SolarState s = RecordFor({1994, 5, day, 0, 0, 0}, {0, latitude, 0, 0});
      ComputeEphemeris(s);
      // Julian days begin at noon, so the floor plus 0.5 is a Universal midnight: 0:00 on 1 May
      // 1994 is 2449473.5 and gives 2449473 + 0.5, the same moment.
      const double j0 = std::floor(s.julianDay) + 0.5;
      const bool morning = SunDepression(j0, latitude) * SunDepression(j0 + 0.5, latitude) <= 0;
      const bool afternoon = SunDepression(j0 + 0.5, latitude) * SunDepression(j0 + 1, latitude) <= 0;
      if (!morning || afternoon) continue;
      found = true;
      ComputeSunriseSunset(s);
      EXPECT_TRUE(std::fabs(s.sunriseHours) == 1.0 && std::fabs(s.sunsetHours) == 1.0);
      EXPECT_NE(s.sunriseHours, s.sunsetHours);
    }
  }
  // Without this check the test would pass even if the scan met no such day.
  EXPECT_TRUE(found);
}

TEST(SunriseSunset, EverySearchEndsInRangeOverAYearOfLatitudes) {
  int worstEvaluations = 0;
  for (int latitude = -89; latitude <= 89; ++latitude) {
    for (int dayOfYear = 0; dayOfYear < 365; ++dayOfYear) {
      // The day runs on past 31 within month 1, so day 32 has to count as 1 February for the loop
      // to cover the year.
      SolarState s = RecordFor({2002, 1, 1 + dayOfYear, 0, 0, 0}, {0, double(latitude), 0, 0});
      ComputeEphemeris(s);
      const double j0 = std::floor(s.julianDay) + 0.5;
      for (double t1 : {j0, j0 + 0.5}) {
        const double y1 = SunDepression(t1, latitude), y2 = SunDepression(t1 + 0.5, latitude);
        if (y1 * y2 > 0) continue;
        const CrossingSearch r = FindCrossing(t1, y1, t1 + 0.5, y2, latitude);
        ASSERT_GE(r.moment, t1) << latitude << " " << dayOfYear;
        ASSERT_LE(r.moment, t1 + 0.5) << latitude << " " << dayOfYear;
        worstEvaluations = std::max(worstEvaluations, r.evaluations);
      }
      ComputeSunriseSunset(s);
      for (double h : {s.sunriseHours, s.sunsetHours}) {
        const bool polarCode = h == 1.0 || h == -1.0;
        ASSERT_TRUE(polarCode || (h >= 0 && h <= 24)) << latitude << " " << dayOfYear << " " << h;
      }
    }
  }
  EXPECT_LE(worstEvaluations, 2 + MaxSecantSteps + 20);
}

TEST(SunriseSunset, GrazingSearchThatWouldNeverEndFindsARealSunset) {
  // The literal secant wanders off to 0/0 on this afternoon.
  const SolarState s = RiseAndSet({2002, 11, 13, 0, 0, 0}, {0, -69, 0, 0});
  // The lower limits on sunset and sunrise together rule out both polar codes, since each code
  // puts -1 in one of the two fields.
  ASSERT_GE(s.sunsetHours, 0.0);
  ASSERT_LE(s.sunsetHours, 24.0);
  ASSERT_GE(s.sunriseHours, 0.0);
  // The sun really is at its setting altitude then, within a second of time.
  const double j0 = std::floor(s.julianDay) + 0.5;
  // Longitude and zone are 0 here, so the local hours count from the Universal midnight j0.
  const double sunset = j0 + s.sunsetHours / 24;
  const double oneSecond = 1.0 / 86400;
  EXPECT_LE(SunDepression(sunset - oneSecond, -69) * SunDepression(sunset + oneSecond, -69), 0.0);
}

TEST(ZenithDistance, SunOverheadGivesZeroNotNaN) {
  const double angle = 0.4;
  // Rounding can push a cosine just past 1, where the arc cosine is NaN. Near 1 a cosine error of
  // 1e-16 already becomes an angle of about 1.4e-8, hence the tolerance of 1e-7.
  EXPECT_NEAR(ZenithDistance(angle, angle, angle, angle), 0.0, 1e-7);
  EXPECT_FALSE(std::isnan(ZenithDistance(1.1, 0.3, 1.1, 0.3)));
}

}  // namespace
