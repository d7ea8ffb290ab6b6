/*
 * Converts between a count of seconds and calendar fields in integer arithmetic, using 400-year
 * eras of 146097 days. ClockToCalendar splits the count into days and seconds of the day, then
 * turns the days into a date; CalendarToClock validates its fields before going the other way.
 * Both directions count years from March, which puts the leap day at the end of the year.
 */
#include "ephemeris/display_clock.h"

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Days before a month counted from March: May is month 2, and (153 * 2 + 2) / 5 = 61, the 31
  // days of March plus the 30 of April.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Rounds down where plain division rounds toward zero. A clock of -1 thus gives day -1 and second
// 86399, not a negative time of day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month0) {
  static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month0 == 1 && IsLeapYear(year) ? 29 : Days[month0];
}

}  // namespace

CalendarFields ClockToCalendar(std::int64_t displayClock) {
  const std::int64_t days = FloorDiv(displayClock, SecondsPerDay);
  const std::int64_t secs = displayClock - days * SecondsPerDay;

  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365. Day 1460, the leap day closing the fourth
  // year, gives 1459 / 365 = 3 and so stays in that year.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = int(doy - (153 * mp + 2) / 5 + 1);
  const int m = int(mp < 10 ? mp + 3 : mp - 9);

  CalendarFields f;
  f.year = int(yoe + era * 400 + (m <= 2));
  f.month = m - 1;
  f.day = d;
  f.weekday = int(FloorDiv(days + 4, 7) * -7 + days + 4);  // 1970-01-01 was a Thursday
  f.hour = int(secs / 3600);
  f.minute = int(secs / 60 % 60);
  f.second = int(secs % 60);
  return f;
}

std::optional<std::int64_t> CalendarToClock(const CalendarFields& f) {
  // The month is tested before DaysInMonth is called, because it indexes a table of twelve
  // entries.
  if (f.year < 1 || f.year > 9999 || f.month < 0 || f.month > 11 || f.day < 1 || f.day > DaysInMonth(f.year, f.month) || f.hour < 0 ||
      f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59)
    return std::nullopt;
  const std::int64_t seconds =
      DaysFromCivil(f.year, f.month + 1, f.day) * SecondsPerDay + f.hour * 3600 + f.minute * 60 + f.second;
  return seconds;
}
