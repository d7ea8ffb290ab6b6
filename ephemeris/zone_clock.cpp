#include "ephemeris/zone_clock.h"

#include <cmath>

#include "ephemeris/calendar.h"

namespace {
ZoneRules SystemRules = nullptr;

std::int64_t OffsetSeconds(const ZoneOffset& offset) { return std::llround(OffsetHours(offset) * 3600); }

// A zone out of range (a hand-edited profile) counts as 0, as the ephemeris replaces it.
double ZoneInRange(double zoneHours) {
  return zoneHours >= WestmostZone && zoneHours <= EastmostZone ? zoneHours : 0;
}
}  // namespace

void InstallSystemZoneRules(ZoneRules rules) { SystemRules = rules; }

double OffsetHours(const ZoneOffset& offset) { return offset.zoneHours + (offset.daylightSaving != 0 ? 1 : 0); }

ZoneClock::ZoneClock(const LocationSettings& place)
    : fixed_{ZoneInRange(place.zoneHours), place.daylightSaving},
      rules_(place.systemZone != 0 ? SystemRules : nullptr) {}

ZoneClock::ZoneClock(double zoneHours, std::int16_t daylightSaving)
    : fixed_{ZoneInRange(zoneHours), daylightSaving} {}

ZoneOffset ZoneClock::OffsetAt(std::int64_t universalSeconds) const {
  return rules_ ? rules_(universalSeconds) : fixed_;
}

std::int64_t ZoneClock::LocalOf(std::int64_t universalSeconds) const {
  return universalSeconds + OffsetSeconds(OffsetAt(universalSeconds));
}

std::int64_t ZoneClock::UniversalOf(std::int64_t localSeconds) const {
  if (!rules_) return localSeconds - OffsetSeconds(fixed_);
  // The offset a few hours before the reading is the one before any change near it.
  const std::int64_t before = localSeconds - OffsetSeconds(OffsetAt(localSeconds - 86400));
  const std::int64_t after = localSeconds - OffsetSeconds(OffsetAt(before));
  if (LocalOf(before) == localSeconds) return before;
  if (LocalOf(after) == localSeconds) return after;
  return before;
}
