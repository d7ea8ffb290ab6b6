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

// Defined for every signed 32-bit value, negative ones included.
CalendarFields ClockToCalendar(std::int32_t displayClock);

// The DisplayClock of the given fields (weekday ignored); nothing when the fields are not a
// real date and time or the moment lies outside the signed 32-bit range.
std::optional<std::int32_t> CalendarToClock(const CalendarFields& fields);
