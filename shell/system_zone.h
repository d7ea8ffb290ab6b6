// The system's time zone for the clock: the rules a place that follows it uses, and the place
// and zone a first start begins with.
#pragma once

#include <cstdint>

#include "ephemeris/solar_state.h"
#include "ephemeris/zone_clock.h"

// The offset the system's rules give at a moment, as a zone and a daylight-saving flag.
ZoneOffset SystemZoneOffsetAt(std::int64_t universalSeconds);

// Lets a place that follows the system's zone use its rules.
void InstallSystemZone();

// The place before any is saved: the zone and flag in force on the system at `now` (Universal
// seconds), and the principal city of the system's zone where the zone database names one,
// else the built-in place.
LocationSettings FirstStartPlace(std::int64_t now);
