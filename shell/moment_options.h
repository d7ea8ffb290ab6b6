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

// The DisplayClock of the current wall-clock reading.
std::int64_t WallClockNow();
