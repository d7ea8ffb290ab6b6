// `lumivane sun`: the solar state of the clock's first tick at a moment and place.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "ephemeris/moon.h"
#include "shell/moment_options.h"

struct SunCommandContext {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  std::function<std::int64_t()> now;             // Universal seconds since 1970
  std::function<LocationSettings()> savedPlace;  // the profile's location
};

// args are the words after "sun". Returns the exit code: 0, 1 when standard output could not
// be written (--stdin stops there), or 2 after a bad option or line.
int RunSunCommand(const std::vector<std::string>& args, const SunCommandContext& context);

// One JSON object: the record's fields in order, then rotationFraction. Each number is the
// shortest text that reads back as the same double.
std::string SolarStateJson(const SolarState& state, double rotationFraction);
void AppendSolarStateJson(std::string& out, const SolarState& state, double rotationFraction);

// The report a person reads.
std::string SolarStateReport(const SolarState& state);

// The one case's JSON object: the record's as above, then the sun's and the moon's places
// and the moon's rise and set (null on a date without one).
std::string SunJson(const SolarState& state, double rotationFraction, const SkyPlaces& sky, const MoonEvents& moon);
std::string SkyPlacesReport(const SkyPlaces& sky, const MoonEvents& moon);
