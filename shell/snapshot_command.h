// `lumivane snapshot`: the map view's frame for a moment and place, written as a PNG.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "ephemeris/solar_state.h"

struct SnapshotCommandContext {
  std::ostream& out;
  std::ostream& err;
  std::function<std::int64_t()> now;             // the wall clock
  std::function<LocationSettings()> savedPlace;  // the profile's location
};

// args are the words after "snapshot". Returns the exit code: 0; 2 after a bad option or
// value; 1 when the file cannot be written. A file that cannot be written whole is not left.
int RunSnapshotCommand(const std::vector<std::string>& args, const SnapshotCommandContext& context);
