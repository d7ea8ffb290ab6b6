/*
 * Builds records with RecordFor and runs the calendar step on them. The step writes the Julian Day
 * and the Universal and local clock hours back into the same record. It also replaces out-of-range
 * inputs there, so the fields read afterwards are the ones used.
 */
#include "ephemeris/calendar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris_fixture.h"

namespace {

struct CalendarCase {
  const char* name;
  Moment local;
  Place place;
  double julianDay, universalHours, localClockHours;
};

TEST(CalendarStep, JulianDayAndClockHours) {
  // Universal time is clock time less zone and daylight saving: 14:00 - 1 - 1 gives 12:00.
  const CalendarCase cases[] = {
      {"J2000 noon", {2000, 1, 1, 12, 0, 0}, {}, 2451545.0, 12.0, 12.0},
      {"equinox 1994", {1994, 3, 21, 12, 0, 0}, {}, 2449433.0, 12.0, 12.0},
      {"zone and daylight saving", {1994, 3, 21, 14, 0, 0}, {0, 0, 1.0, 1}, 2449433.0, 12.0, 14.0},
      {"leap day as month 14", {1996, 2, 29, 0, 0, 0}, {}, 2450142.5, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SolarState s = RecordFor(c.local, c.place);
    ComputeCalendarStep(s);
    EXPECT_NEAR(s.julianDay, c.julianDay, 1e-9) << c.name;
    EXPECT_NEAR(s.universalHours, c.universalHours, 1e-6) << c.name;
    EXPECT_NEAR(s.localClockHours, c.localClockHours, 1e-6) << c.name;
  }
}

TEST(CalendarStep, HalfPastMidnightEastOfGreenwichIsThePreviousUniversalDay) {
  // 00:30 less one hour is -0.5, which wraps to 23.5 on 20 March.
  SolarState s = RecordFor({1994, 3, 21, 0, 30, 0}, {0, 0, 1.0, 0});
  ComputeCalendarStep(s);
  EXPECT_NEAR(s.universalHours, 23.5, 1e-6);
  EXPECT_NEAR(s.localClockHours, 0.5, 1e-6);
}

TEST(CalendarStep, OutOfRangeValuesAreReplacedInTheRecordOnly) {
  SolarState s = RecordFor({9000, 5, 17, 10, 30, 0}, {200, 95, 14.25, 0});
  // Its zone is 0, which 14.25 also becomes, so the Julian Days match exactly.
  SolarState same1994 = RecordFor({1994, 5, 17, 10, 30, 0});
  ComputeCalendarStep(s);
  ComputeCalendarStep(same1994);
  EXPECT_EQ(s.year, 1994.0);
  EXPECT_EQ(s.longitude, 0.0);
  EXPECT_EQ(s.latitude, 50.0);
  EXPECT_EQ(s.zoneHours, 0.0);
  EXPECT_EQ(s.julianDay, same1994.julianDay);
}

TEST(CalendarStep, ZonesRunFromMinusTwelveToPlusFourteen) {
  // Both limits are kept; beyond them the zone becomes 0, not the nearest limit.
  const struct {
    double zone, kept;
  } cases[] = {{-12.25, 0}, {-12, -12}, {13, 13}, {13.75, 13.75}, {14, 14}, {14.25, 0}};
  for (const auto& c : cases) {
    SolarState s = RecordFor({2026, 1, 1, 12, 0, 0}, {0, 0, c.zone, 0});
    ComputeCalendarStep(s);
    EXPECT_EQ(s.zoneHours, c.kept) << c.zone;
  }
}

TEST(CalendarStep, NotANumberIsReplacedToo) {
  SolarState s = RecordFor({1994, 5, 17, 0, 0, 0});
  // Ordered comparisons with NaN are false, so checking only for too small or too large would miss
  // it.
  s.month = std::nan("");
  s.day = 33;
  s.latitude = std::nan("");
  ApplyValidityLimits(s);
  EXPECT_EQ(s.month, 1.0);
  EXPECT_EQ(s.day, 1.0);
  EXPECT_EQ(s.latitude, 50.0);
}

}  // namespace
