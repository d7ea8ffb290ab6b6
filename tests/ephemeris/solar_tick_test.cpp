/*
 * Checks the update that takes a record's display clock and fills in its date, place, clock hours,
 * sunrise and sunset, and returns the rotation fraction. Sunrise and sunset are recomputed only
 * when the local date or the place has changed, which the global SolarTick keeps track of between
 * calls.
 */
#include "ephemeris/solar_tick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/display_clock.h"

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
