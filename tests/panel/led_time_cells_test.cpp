// Which strip cells a figure shows for a number of hours.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ephemeris/display_clock.h"
#include "ephemeris/solar_state.h"
#include "ephemeris/solar_tick.h"
#include "panel/digit_strip.h"
#include "panel/led_time.h"
#include "state/program_records.h"

namespace {

// One input with the four strip cells it must give; the text names the case in a failure message.
struct CellsCase {
  const char* what;
  double hours;
  // When set, the sign takes the place of the tens of hours, so 13.5 shows a blank, then 3:30.
  bool signSwitch;
  LedCells expected;
};

constexpr double Second = 1.0 / 3600.0;

// The times are truncated to the minute: 13.999 hours is 839.94 minutes and shows 13:59. A time
// just short of a minute still counts as that minute, with the tolerance between 4 ms, which is
// absorbed, and 10 ms, which is not. Hours beyond two digits and not-a-number both show 99:59.
const CellsCase Cases[] = {
    {"minutes truncated, not rounded", 13.999, false, {1, 3, 5, 9}},
    {"midnight with a leading zero", 0.0, false, {0, 0, 0, 0}},
    {"half past seven", 7.5, false, {0, 7, 3, 0}},
    {"end of day", 24.0, false, {2, 4, 0, 0}},
    {"last second of the day", 23.0 + 59.0 / 60 + 59 * Second, false, {2, 3, 5, 9}},
    {"negative without sign switch shows magnitude", -7.5, false, {0, 7, 3, 0}},
    {"negative sign glyph", -14.25 / 60, true, {MinusCell, 0, 1, 4}},
    {"positive sign glyph is blank", 14.25 / 60, true, {BlankCell, 0, 1, 4}},
    {"small positive equation of time", 3.9 / 60, true, {BlankCell, 0, 0, 3}},
    {"negative zero is not negative", -0.0, true, {BlankCell, 0, 0, 0}},
    {"tens hidden by the sign", 13.5, true, {BlankCell, 3, 3, 0}},
    {"tens hidden by the minus", -13.5, true, {MinusCell, 3, 3, 0}},
    {"microseconds short of a minute", 13.0 - 4e-6 * Second, false, {1, 3, 0, 0}},
    {"4 ms short of a minute", 13.0 - 0.004 * Second, false, {1, 3, 0, 0}},
    {"10 ms short of a minute is truncated", 13.0 - 0.010 * Second, false, {1, 2, 5, 9}},
    {"beyond two digits", 150.0, false, {9, 9, 5, 9}},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), false, {9, 9, 5, 9}},
};

TEST(LedTimeCells, ShowsTheExpectedCells) {
  for (const CellsCase& c : Cases) {
    const LedCells cells = LedTimeCells(c.hours, c.signSwitch);
    EXPECT_EQ(cells.hourTens, c.expected.hourTens) << c.what;
    EXPECT_EQ(cells.hourUnits, c.expected.hourUnits) << c.what;
    EXPECT_EQ(cells.minuteTens, c.expected.minuteTens) << c.what;
    EXPECT_EQ(cells.minuteUnits, c.expected.minuteUnits) << c.what;
  }
}

// A real-time frame is composed at second 0 of each minute; the clock time derived from the
// Julian Day then lies just below the whole minute about half the time.
class LedTimeOfTicks : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramRecords(); }
  void TearDown() override { ResetProgramRecords(); }
};

// Runs clock values through UpdateSolarState, so the tolerance of LedTimeCells is tried on the
// rounding errors of real derived hours.
TEST_F(LedTimeOfTicks, EveryWholeMinuteOfADayShowsThatMinute) {
  for (const double zone : {0.0, 1.0, -5.5}) {
    SetObserverPlace({7.1, 50.73, zone, 0});
    SolarState state{};
    // Months count from 0 here, so 11 is December. The clock holds local time in seconds, which is
    // why the expected minute is the same for all three zones.
    const int32_t midnight = *CalendarToClock({2026, 11, 16, 0, 0, 0, 0});
    for (int minute = 0; minute < 24 * 60; ++minute) {
      state.displayClock = midnight + 60 * minute;
      UpdateSolarState(state);
      const LedCells cells = LedTimeCells(state.localClockHours, false);
      // Turns the cells back into minutes of the day: 1, 3, 5, 9 gives 13 * 60 + 59 = 839.
      const int shown = (cells.hourTens * 10 + cells.hourUnits) * 60 + cells.minuteTens * 10 +
                        cells.minuteUnits;
      // Local midnight may come out as 24.0 hours, which shows 24:00.
      ASSERT_EQ(shown % (24 * 60), minute) << "zone " << zone;
    }
  }
}

}  // namespace
