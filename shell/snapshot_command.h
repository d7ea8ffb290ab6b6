// `lumivane snapshot`: the map view's frame for a moment and place, written as a PNG, or the
// frames of a span of time as an animated GIF or numbered PNGs.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/solar_state.h"
#include "platform/types.h"

struct SnapshotCommandContext {
  std::ostream& out;
  std::ostream& err;
  std::function<std::int64_t()> now;             // Universal seconds since 1970
  std::function<LocationSettings()> savedPlace;  // the profile's location
  bool outIsTerminal = false;                    // "-o -" refuses to write the picture there
  bool errIsTerminal = false;                    // a time-lapse shows its progress on err
};

// The --size value "WxH", both numbers a size the map view can have.
std::optional<plat::SIZE> ParseViewSize(std::string_view text);

// args are the words after "snapshot". Returns the exit code: 0; 2 after a bad option or
// value; 1 when the file cannot be written. A file that cannot be written whole is not left.
// "-o -" writes the picture to out, unless that is a terminal.
int RunSnapshotCommand(const std::vector<std::string>& args, const SnapshotCommandContext& context);
