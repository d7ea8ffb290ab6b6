// The DisplayClock and its calendar fields: a plain proleptic Gregorian conversion of a
// count of seconds since 1970-01-01 00:00, with no zone and no summer-time rule.
#pragma once

#include <cstdint>
#include <optional>

struct CalendarFields {
  int year = 1970;
  int month = 0;    // 0 to 11
  int day = 1;      // 1 to 31
  int weekday = 4;  // 0 = Sunday
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The last moment the clock shows, 9999-12-31 23:59:59: four-digit years end there.
constexpr std::int64_t LatestDisplayClock = 253402300799;

// Defined for the years 1 to 9999 and for negative counts as well.
CalendarFields ClockToCalendar(std::int64_t displayClock);

// The DisplayClock of the given fields (weekday ignored); nothing when the fields are not a
// real date and time of the years 1 to 9999.
std::optional<std::int64_t> CalendarToClock(const CalendarFields& fields);
