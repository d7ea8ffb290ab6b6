// Local clock time against Universal Time: a fixed zone with its daylight-saving flag, or the
// system's zone rules, which give the offset in force at each moment.
#pragma once

#include <cstdint>

#include "ephemeris/solar_state.h"

// The offset in force: standard zone hours and whether daylight saving adds an hour.
struct ZoneOffset {
  double zoneHours = 0;
  std::int16_t daylightSaving = 0;
};

// The system's rules: the offset in force at a count of Universal seconds since 1970.
using ZoneRules = ZoneOffset (*)(std::int64_t universalSeconds);

// The rules a place that follows the system's zone uses; none until installed, and then such
// a place keeps its stored zone. Installed once at start by whoever reads the system's zone.
void InstallSystemZoneRules(ZoneRules rules);

// Local clock time = Universal Time + this many hours.
double OffsetHours(const ZoneOffset& offset);

class ZoneClock {
 public:
  explicit ZoneClock(const LocationSettings& place);
  // A fixed zone; used where only the record's zone and flag are known.
  ZoneClock(double zoneHours, std::int16_t daylightSaving);

  ZoneOffset OffsetAt(std::int64_t universalSeconds) const;
  std::int64_t LocalOf(std::int64_t universalSeconds) const;
  // The Universal moment a local clock reading stands for. A reading the rules skip (the hour
  // clocks go forward) is read with the offset before the change; one they repeat, as the first.
  std::int64_t UniversalOf(std::int64_t localSeconds) const;

 private:
  ZoneOffset fixed_;
  ZoneRules rules_ = nullptr;
};
