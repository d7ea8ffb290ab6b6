/*
 * Turns the texts of --at, --lon, --lat, --zone and --dst into a clock value and a place, refusing
 * a value out of range instead of adjusting it. TakeMomentOption is given one option at a time and
 * gathers the values and the placeGiven bits in a MomentOptions. PlaceOf then fills the fields not
 * given from the saved place, and DisplayClockFor needs that place to turn the present into local
 * time when --at was absent. Errors go into the caller's string, which a success leaves untouched.
 */
#include "shell/moment_options.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "ephemeris/calendar.h"
#include "ephemeris/zone_clock.h"
#include "map/clock_step.h"
#include "platform/files/quoted.h"
#include "platform/window/backend.h"

std::optional<double> ParseNumber(std::string_view text) {
  // One sign at most: "+-7" is no number.
  if (!text.empty() && text.front() == '+') {
    // std::from_chars takes a leading minus but no plus, so the plus is removed by hand.
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" converts to 12 and only the
  // comparison with the end refuses it. It also accepts "inf" and "nan", which isfinite turns
  // down.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

namespace {

// MomentOptions::placeGiven's bits.
constexpr unsigned LongitudeGiven = 1, LatitudeGiven = 2, ZoneGiven = 4, DaylightSavingGiven = 8;

// Digits at [pos, pos + count) of text as a number, or -1.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
  // Nothing here checks the bounds: the caller must know that text reaches pos + count.
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<std::int64_t> ParseLocalTime(std::string_view text) {
  // The length is tested first, which makes the fixed positions here and in the Digits calls below
  // valid to read.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  CalendarFields f;
  f.year = Digits(text, 0, 4);
  // Months count from 0 in CalendarFields: "03" is stored as 2, and LocalTimeText adds the 1 back.
  f.month = Digits(text, 5, 2) - 1;
  f.day = Digits(text, 8, 2);
  f.hour = Digits(text, 11, 2);
  f.minute = Digits(text, 14, 2);
  f.second = Digits(text, 17, 2);
  if (f.year < 0) return std::nullopt;
  return CalendarToClock(f);
}

std::optional<std::int16_t> ParseFlag(std::string_view text) {
  if (text == "0") return 0;
  if (text == "1") return 1;
  return std::nullopt;
}

bool IsMomentOption(std::string_view name) {
  return name == "--at" || name == "--lon" || name == "--lat" || name == "--zone" || name == "--dst";
}

namespace {

std::string EphemerisRange() {
  return std::to_string(FirstEphemerisYear) + "-01-01T00:00:00 to " + std::to_string(LastEphemerisYear) +
         "-12-31T23:59:59";
}

// YYYY-MM-DDTHH:MM:SS, as --at takes it.
std::string LocalTimeText(std::int64_t displayClock) {
  const CalendarFields c = ClockToCalendar(displayClock);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month + 1, c.day, c.hour, c.minute,
                c.second);
  return text;
}

// The ephemeris would answer for another year under this one's label.
bool InEphemerisYears(std::int64_t displayClock) {
  // The year is taken from the clock value itself, so the same test serves a parsed --at and the
  // system clock's time.
  const int year = ClockToCalendar(displayClock).year;
  return year >= FirstEphemerisYear && year <= LastEphemerisYear;
}

}  // namespace

std::optional<std::int64_t> ParseMoment(std::string_view name, std::string_view value, std::string& error) {
  const auto quoted = [&] { return std::string(name) + " " + plat::Quoted(value); };
  const std::optional<std::int64_t> clock = ParseLocalTime(value);
  if (!clock) {
    error = quoted() + ": expected a local time YYYY-MM-DDTHH:MM:SS from " + EphemerisRange();
    return std::nullopt;
  }
  // A well-formed time outside the years gets a message of its own, so the user can tell a wrong
  // format from a wrong year.
  if (!InEphemerisYears(*clock)) {
    error = quoted() + ": the ephemeris computes local times from " + EphemerisRange() + " only";
    return std::nullopt;
  }
  return clock;
}

OptionResult TakeMomentOption(std::string_view name, std::string_view value, MomentOptions& options,
                              std::string& error) {
  if (!IsMomentOption(name)) return OptionResult::NotMine;
  // Texts for errors only: a line of `sun --stdin` takes five options.
  const auto quoted = [&] { return std::string(name) + " " + plat::Quoted(value); };
  if (name == "--at") {
    // A repeated --at replaces the earlier one, and a bad value leaves displayClock empty.
    options.displayClock = ParseMoment(name, value, error);
    return options.displayClock ? OptionResult::Taken : OptionResult::Bad;
  }
  if (name == "--dst") {
    const auto flag = ParseFlag(value);
    if (!flag) {
      error = quoted() + ": expected 0 or 1";
      return OptionResult::Bad;
    }
    options.location.daylightSaving = *flag;
    // The bit, not the value, records that the option was given: --dst 0 must still override a
    // saved 1.
    options.placeGiven |= DaylightSavingGiven;
    return OptionResult::Taken;
  }
  const auto number = ParseNumber(value);
  if (!number) {
    error = quoted() + ": expected a number";
    return OptionResult::Bad;
  }
  // The ephemeris would compute for a replacement value: say so rather than answer for another place.
  struct Range {
    const char* what;
    int low, high;
    double* target;
    unsigned given;
  };
  // Only --lon, --lat and --zone get this far, so the last case is the zone. The target pointer
  // lets one check and one store serve all three, and nothing is written to options before the
  // check passes.
  const Range range = name == "--lon"   ? Range{"a longitude", -180, 180, &options.location.longitude, LongitudeGiven}
                      : name == "--lat" ? Range{"a latitude", -90, 90, &options.location.latitude, LatitudeGiven}
                                        : Range{"a zone", int(WestmostZone), int(EastmostZone),
                                                &options.location.zoneHours, ZoneGiven};
  // Zones run in quarter hours, as every zone in use does.
  const bool offQuarter = range.given == ZoneGiven && *number * 4 != std::round(*number * 4);
  // Both ends of the range are allowed. For the quarter hours, 5.75 * 4 = 23 is whole and 5.3 * 4
  // = 21.2 is not.
  if (*number < range.low || *number > range.high || offQuarter) {
    error = quoted() + ": expected " + range.what + " from " + std::to_string(range.low) + " to " +
            std::to_string(range.high) + (range.given == ZoneGiven ? " in quarter hours" : "");
    return OptionResult::Bad;
  }
  *range.target = *number;
  options.placeGiven |= range.given;
  return OptionResult::Taken;
}

LocationSettings PlaceOf(const MomentOptions& options, const std::function<LocationSettings()>& savedPlace) {
  const unsigned given = options.placeGiven;
  if (given == (LongitudeGiven | LatitudeGiven | ZoneGiven | DaylightSavingGiven)) return options.location;
  const LocationSettings saved = savedPlace();
  const LocationSettings& taken = options.location;
  // A zone or flag given fixes the zone; the saved choice to follow the system's holds otherwise.
  const bool zoneGiven = (given & (ZoneGiven | DaylightSavingGiven)) != 0;
  // Each field is chosen on its own. With --dst 1 alone, the longitude, latitude and zone hours
  // stay the saved ones, but systemZone becomes 0, so the saved hours are used as a fixed zone.
  return {given & LongitudeGiven ? taken.longitude : saved.longitude,
          given & LatitudeGiven ? taken.latitude : saved.latitude, given & ZoneGiven ? taken.zoneHours : saved.zoneHours,
          given & DaylightSavingGiven ? taken.daylightSaving : saved.daylightSaving,
          std::int16_t(zoneGiven ? 0 : saved.systemZone)};
}

std::int64_t UniversalNow() { return SecondsOf(plat::SystemWallClock()); }

std::optional<std::int64_t> DisplayClockFor(const MomentOptions& options, const LocationSettings& place,
                                            std::int64_t now, std::string& error) {
  // No year check is needed for a value from TakeMomentOption, since ParseMoment has made it;
  // place and now are not used then.
  if (options.displayClock) return options.displayClock;
  const std::int64_t local = ZoneClock(place).LocalOf(now);
  // The local year counts, not the Universal one: around New Year the two can differ.
  if (InEphemerisYears(local)) return local;
  error = "the system clock reads " + LocalTimeText(local) + ", and the ephemeris computes local times from " +
          EphemerisRange() + " only: give the moment with --at";
  return std::nullopt;
}
