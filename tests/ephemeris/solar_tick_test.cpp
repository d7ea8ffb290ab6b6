#include "ephemeris/solar_tick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/display_clock.h"
#include "ephemeris/zone_clock.h"

namespace {

class SolarTickTest : public ::testing::Test {
 protected:
  // SolarTick outlives a test; a date left in it could make the next test's first update keep
  // events that were never computed.
  void SetUp() override { SolarTick = {}; }
  // Takes months from 1. The date must be a possible one, because the result is dereferenced
  // unchecked; the weekday is passed as 0 for any date.
  static std::int64_t Clock(int y, int m, int d, int hh, int mm, int ss) {
    return *CalendarToClock({y, m - 1, d, 0, hh, mm, ss});
  }
  SolarState state;
};

TEST_F(SolarTickTest, CalendarFieldsFromTheClock) {
  state.displayClock = Clock(1994, 5, 17, 10, 30, 0);
  UpdateSolarState(state);
  EXPECT_EQ(state.year, 1994.0);
  EXPECT_EQ(state.month, 5.0);
  // 10:30 is 10.5 / 24 = 0.4375 of a day, which a double holds exactly.
  EXPECT_EQ(state.day, 17.4375);
  EXPECT_EQ(state.longitude, 7.1);
  EXPECT_EQ(state.latitude, 50.73);
  EXPECT_EQ(state.zoneHours, 1.0);
  EXPECT_NEAR(state.localClockHours, 10.5, 1e-7);
}

// The fraction is (hours - 12) / 24, plus 1 when negative: 6 hours gives -0.25 and so 0.75. Just
// before noon it rounds to 1.0, so callers must accept both ends of 0 to 1.
TEST(RotationFraction, FromGreenwichSolarTime) {
  const struct {
    double hours, fraction;
  } cases[] = {{12.0, 0.0}, {0.0, 0.5}, {24.0, 0.5}, {18.0, 0.25}, {6.0, 0.75}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RotationFractionOf(c.hours), c.fraction) << c.hours;
  EXPECT_EQ(RotationFractionOf(std::nextafter(12.0, 0.0)), 1.0);  // the turn that equals none
}

TEST_F(SolarTickTest, EventsAreKeptWithinTheDayAndRecomputedOnAnyOther) {
  state.displayClock = Clock(1994, 3, 21, 0, 0, 0);
  UpdateSolarState(state);
  const double sunrise = state.sunriseHours;
  ASSERT_GT(sunrise, 5.0);
  state.sunriseHours = state.sunsetHours = 99;  // markers: a recomputation would overwrite them
  state.displayClock = Clock(1994, 3, 21, 23, 59, 0);
  UpdateSolarState(state);
  EXPECT_EQ(state.sunriseHours, 99);
  // A clock changed by whole months or years lands on the same day of the month: that day's
  // events are still another day's.
  const std::int64_t sameDayOfTheMonth[] = {Clock(1994, 6, 21, 12, 0, 0), Clock(1995, 6, 21, 12, 0, 0),
                                            Clock(1995, 6, 22, 0, 0, 0)};
  // Each clock differs from the one before in a single part of the date: first the month, then the
  // year, then the day.
  for (const std::int64_t clock : sameDayOfTheMonth) {
    state.sunriseHours = state.sunsetHours = 99;
    state.displayClock = clock;
    UpdateSolarState(state);
    EXPECT_NE(state.sunriseHours, 99) << clock;
    EXPECT_NE(state.sunsetHours, 99) << clock;
  }
}

TEST_F(SolarTickTest, LocationChangeRecomputesOnceAndCancelDoesNot) {
  state.displayClock = Clock(1994, 3, 21, 8, 0, 0);
  UpdateSolarState(state);
  EXPECT_EQ(SolarTick.LocationChanged, 0);
  EXPECT_EQ(SolarTick.LastLocalDate, 19940321);

  state.sunriseHours = 99;
  SetObserverPlace(ObserverPlace(), 0);  // dialog cancelled
  UpdateSolarState(state);
  EXPECT_EQ(state.sunriseHours, 99);

  LocationSettings place = ObserverPlace();
  place.latitude = 0;
  SetObserverPlace(place, 1);  // dialog closed with OK
  UpdateSolarState(state);
  // One zone hour is added and 7.1 degrees east, at 15 degrees an hour, take off 0.473: about
  // 6.594.
  EXPECT_NEAR(state.sunriseHours, 6.067 + 1 - 7.1 / 15, 0.01);
  EXPECT_EQ(SolarTick.LocationChanged, 0);
}

TEST_F(SolarTickTest, ClocksBeforeNineteenSeventyStillCompute) {
  state.displayClock = INT32_MIN;
  const double fraction = UpdateSolarState(state);
  EXPECT_EQ(state.year, 1901.0);
  EXPECT_EQ(state.month, 12.0);
  EXPECT_GE(fraction, 0.0);
  EXPECT_LE(fraction, 1.0);
}

}  // namespace

namespace {

// Central European rules for 2026: +1, and +2 from 29 March to 25 October (01:00 UT each).
ZoneOffset CentralEurope2026(std::int64_t universal) {
  const std::int64_t summerFrom = 1774746000, summerTo = 1792890000;
  return {1.0, std::int16_t(universal >= summerFrom && universal < summerTo ? 1 : 0)};
}

class SystemZoneTickTest : public SolarTickTest {
 protected:
  void SetUp() override {
    SolarTickTest::SetUp();
    InstallSystemZoneRules(CentralEurope2026);
  }
  void TearDown() override { InstallSystemZoneRules(nullptr); }
  // The tick's record for a local clock time with the place following the system's zone, or
  // fixed at the given zone and flag.
  SolarState Tick(std::int64_t local, std::int16_t systemZone, double zone = 0, std::int16_t saving = 0) {
    SolarTick = {};
    SetObserverPlace({13.4, 52.5, zone, saving, systemZone});
    SolarState s;
    s.displayClock = local;
    UpdateSolarState(s);
    return s;
  }
};

TEST_F(SystemZoneTickTest, TheOffsetInForceAtTheDisplayedMomentIsUsed) {
  const struct {
    std::int64_t local;
    std::int16_t saving;
    std::int16_t savingAtSunrise;
  } cases[] = {
      {Clock(2026, 3, 28, 12, 0, 0), 0, 0},
      {Clock(2026, 3, 29, 1, 59, 59), 0, 1},  // the last second before clocks go forward
      {Clock(2026, 3, 29, 3, 0, 0), 1, 1},
      {Clock(2026, 7, 1, 12, 0, 0), 1, 1},
      {Clock(2026, 10, 25, 4, 0, 0), 0, 0},
  };
  for (const auto& c : cases) {
    const SolarState followed = Tick(c.local, 1);
    EXPECT_EQ(followed.zoneHours, 1.0) << c.local;
    EXPECT_EQ(followed.daylightSaving, c.saving) << c.local;
    // The same as the fixed zone with the flag in force then, and at sunrise.
    EXPECT_EQ(followed.universalHours, Tick(c.local, 0, 1.0, c.saving).universalHours) << c.local;
    // Searched from another Universal midnight on the day clocks change, to within a second.
    EXPECT_NEAR(followed.sunriseHours, Tick(c.local, 0, 1.0, c.savingAtSunrise).sunriseHours, 1.0 / 3600) << c.local;
  }
  // Without the system's rules a place that follows them keeps its stored zone.
  InstallSystemZoneRules(nullptr);
  EXPECT_EQ(Tick(Clock(2026, 7, 1, 12, 0, 0), 1, 3.0, 0).zoneHours, 3.0);
}

TEST_F(SystemZoneTickTest, OnTheDayClocksGoForwardEachEventIsShownInTheOffsetThenInForce) {
  // Sunrise in Berlin on 29 March comes after the change at 02:00: an hour later on the clock
  // than the day before, less the few minutes the days lengthen.
  const double before = Tick(Clock(2026, 3, 28, 12, 0, 0), 1).sunriseHours;
  const double changeDay = Tick(Clock(2026, 3, 29, 0, 30, 0), 1).sunriseHours;
  EXPECT_NEAR(changeDay - before, 1.0 - 2.0 / 60, 1.0 / 60);
}

}  // namespace
