// Any text as the value of --at, --size, --zone, --step or another number: taken only when it
// means exactly one value in range, and then it reads back as written.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ephemeris/display_clock.h"
#include "map/view_limits.h"
#include "shell/moment_options.h"
#include "shell/snapshot_command.h"
#include "shell/time_lapse.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  if (auto clock = ParseLocalTime(text)) {
    const CalendarFields f = ClockToCalendar(*clock);
    char written[64];
    std::snprintf(written, sizeof written, "%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month + 1, f.day, f.hour,
                  f.minute, f.second);
    Check(text == written);
  }

  // A number is what the C library reads from the whole text, and finite.
  if (auto number = ParseNumber(text)) {
    char* end = nullptr;
    const double reference = std::strtod(text.c_str(), &end);
    Check(std::isfinite(*number) && end == text.c_str() + text.size() && reference == *number);
  }

  MomentOptions options;
  std::string error;
  const OptionResult zone = TakeMomentOption("--zone", text, options, error);
  const auto hours = ParseNumber(text);
  // Zones from -12 to +14, in quarter hours.
  const bool quarter = hours && std::round(*hours * 4) == *hours * 4;
  Check(zone == (quarter && *hours >= -12 && *hours <= 14 ? OptionResult::Taken : OptionResult::Bad));
  Check(zone == OptionResult::Taken ? error.empty() : error.rfind("--zone '", 0) == 0);

  if (auto view = ParseViewSize(text)) Check(IsPossibleMapViewSize(view->cx, view->cy));
  // A step is more than nothing and at most a century (of leap years).
  if (auto step = ParseDuration(text)) Check(*step > 0 && *step <= std::int64_t(100) * 366 * 86400);
  return 0;
}
