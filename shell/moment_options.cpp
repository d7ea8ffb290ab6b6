#include "shell/moment_options.h"

#include <charconv>
#include <cmath>

#include "ephemeris/calendar.h"
#include "map/clock_step.h"
#include "platform/window/backend.h"
#include "shell/quoted.h"

std::optional<double> ParseNumber(std::string_view text) {
  // One sign at most: "+-7" is no number.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

namespace {

// MomentOptions::placeGiven's bits.
constexpr unsigned LongitudeGiven = 1, LatitudeGiven = 2, ZoneGiven = 4, DaylightSavingGiven = 8;

// Digits at [pos, pos + count) of text as a number, or -1.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<std::int64_t> ParseLocalTime(std::string_view text) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  CalendarFields f;
  f.year = Digits(text, 0, 4);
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

std::optional<std::int64_t> ParseMoment(std::string_view name, std::string_view value, std::string& error) {
  const auto quoted = [&] { return std::string(name) + " " + Quoted(value); };
  const auto range = [] {
    return std::to_string(FirstEphemerisYear) + "-01-01T00:00:00 to " + std::to_string(LastEphemerisYear) +
           "-12-31T23:59:59";
  };
  const std::optional<std::int64_t> clock = ParseLocalTime(value);
  if (!clock) {
    error = quoted() + ": expected a local time YYYY-MM-DDTHH:MM:SS from " + range();
    return std::nullopt;
  }
  // The ephemeris would answer for another year under this one's label.
  const int year = ClockToCalendar(*clock).year;
  if (year < FirstEphemerisYear || year > LastEphemerisYear) {
    error = quoted() + ": the ephemeris computes local times from " + range() + " only";
    return std::nullopt;
  }
  return clock;
}

bool IsMomentOption(std::string_view name) {
  return name == "--at" || name == "--lon" || name == "--lat" || name == "--zone" || name == "--dst";
}

OptionResult TakeMomentOption(std::string_view name, std::string_view value, MomentOptions& options,
                              std::string& error) {
  if (!IsMomentOption(name)) return OptionResult::NotMine;
  // Texts for errors only: a line of `sun --stdin` takes five options.
  const auto quoted = [&] { return std::string(name) + " " + Quoted(value); };
  if (name == "--at") {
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
    int limit;
    double* target;
    unsigned given;
  };
  const Range range = name == "--lon"   ? Range{"a longitude", 180, &options.location.longitude, LongitudeGiven}
                      : name == "--lat" ? Range{"a latitude", 90, &options.location.latitude, LatitudeGiven}
                                        : Range{"a zone", 12, &options.location.zoneHours, ZoneGiven};
  if (*number < -range.limit || *number > range.limit) {
    error = quoted() + ": expected " + range.what + " from " + std::to_string(-range.limit) + " to " +
            std::to_string(range.limit);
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
  return {given & LongitudeGiven ? taken.longitude : saved.longitude,
          given & LatitudeGiven ? taken.latitude : saved.latitude, given & ZoneGiven ? taken.zoneHours : saved.zoneHours,
          given & DaylightSavingGiven ? taken.daylightSaving : saved.daylightSaving};
}

std::int64_t WallClockNow() { return DisplayClockOf(plat::SystemWallClock()); }
