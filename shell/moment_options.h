// The options that name a moment and a place, shared by the command-line tools.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ephemeris/display_clock.h"
#include "ephemeris/solar_state.h"

struct MomentOptions {
  std::optional<std::int64_t> displayClock;  // nothing: the current local time
  LocationSettings location;
  unsigned placeGiven = 0;  // one bit for each of --lon, --lat, --zone and --dst taken
};

// The place the options name: the fields they give, the rest from savedPlace. With every
// field given, savedPlace is not asked (the profile need not be read).
LocationSettings PlaceOf(const MomentOptions& options, const std::function<LocationSettings()>& savedPlace);

// Strict parsers: the whole text must be the value. Numbers must be finite.
std::optional<double> ParseNumber(std::string_view text);
std::optional<std::int64_t> ParseLocalTime(std::string_view text);  // YYYY-MM-DDTHH:MM:SS
std::optional<std::int16_t> ParseFlag(std::string_view text);       // 0 or 1

// A local time of the ephemeris's years given as option `name`; on failure, error names it.
std::optional<std::int64_t> ParseMoment(std::string_view name, std::string_view value, std::string& error);

enum class OptionResult { NotMine, Taken, Bad };

// Takes --at, --lon, --lat, --zone or --dst with its value; on Bad, error names the problem.
OptionResult TakeMomentOption(std::string_view name, std::string_view value, MomentOptions& options,
                              std::string& error);

bool IsMomentOption(std::string_view name);

// The present, as seconds since 1970 in Universal Time from the system clock.
std::int64_t UniversalNow();

// The moment the options name: --at's local clock time, or the local clock time at the place
// of the Universal `now`. Nothing, with error saying why, for a year the ephemeris does not
// compute (a system clock set far off).
std::optional<std::int64_t> DisplayClockFor(const MomentOptions& options, const LocationSettings& place,
                                            std::int64_t now, std::string& error);
