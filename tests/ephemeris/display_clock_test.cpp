/*
 * Checks the conversion between a clock in seconds since 1970 and calendar fields, in both
 * directions, from the year 1 to the end of 9999. Months count from 0 and weekdays from Sunday as
 * 0, while days count from 1.
 */
#include "ephemeris/display_clock.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct ClockCase {
  std::int64_t clock;
  CalendarFields fields;
};

// Clock -1 needs division that rounds down: it is the last second of 31 December 1969, not a
// negative second of 1 January. INT32_MAX + 1 shows that the clock is not limited to 32 bits.
TEST(DisplayClock, KnownMomentsBothWays) {
  const ClockCase cases[] = {
      {0, {1970, 0, 1, 4, 0, 0, 0}},
      {-1, {1969, 11, 31, 3, 23, 59, 59}},
      {INT32_MAX, {2038, 0, 19, 2, 3, 14, 7}},
      {INT32_MIN, {1901, 11, 13, 5, 20, 45, 52}},
      {769170600, {1994, 4, 17, 2, 10, 30, 0}},
      {951782400, {2000, 1, 29, 2, 0, 0, 0}},
      {std::int64_t(INT32_MAX) + 1, {2038, 0, 19, 2, 3, 14, 8}},
      {LatestDisplayClock, {9999, 11, 31, 5, 23, 59, 59}},
      {-62135596800, {1, 0, 1, 1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const CalendarFields f = ClockToCalendar(c.clock);
    EXPECT_EQ(f.year, c.fields.year) << c.clock;
    EXPECT_EQ(f.month, c.fields.month) << c.clock;
    EXPECT_EQ(f.day, c.fields.day) << c.clock;
    EXPECT_EQ(f.weekday, c.fields.weekday) << c.clock;
    EXPECT_EQ(f.hour, c.fields.hour) << c.clock;
    EXPECT_EQ(f.minute, c.fields.minute) << c.clock;
    EXPECT_EQ(f.second, c.fields.second) << c.clock;
    EXPECT_EQ(CalendarToClock(c.fields), c.clock);
  }
}

// The stride is 9002 days and 1:22:57, so the time of day shifts along with the date.
TEST(DisplayClock, RoundTripsAcrossTheWholeRange) {
  for (std::int64_t clock = -62135596800; clock <= LatestDisplayClock; clock += 777777777)
    EXPECT_EQ(CalendarToClock(ClockToCalendar(clock)), clock);
}

// Fields out of range give no value; they are not carried over into the next month or day.
TEST(DisplayClock, RejectsImpossibleOrUnrepresentableFields) {
  const CalendarFields bad[] = {
      {1995, 1, 29, 0, 0, 0, 0},    // no 29 February in 1995
      {1994, 12, 1, 0, 0, 0, 0},    // month 13
      {1994, 0, 1, 0, 24, 0, 0},    // hour 24
      {1994, 0, 1, 0, 0, 60, 0},
      {0, 0, 1, 0, 0, 0, 0},        // before the year 1
      {10000, 0, 1, 0, 0, 0, 0},    // past the four-digit years
  };
  for (const auto& f : bad) EXPECT_FALSE(CalendarToClock(f).has_value()) << f.year << "-" << f.month;
}

}  // namespace
