// What the ephemeris makes of a saved place it cannot compute for.
#pragma once

#include <string>

#include "ephemeris/solar_state.h"

// One line naming the profile and the place's values the ephemeris replaces, with their
// replacements ("longitude 400 as 0, latitude 95 as 50"); empty when it replaces none. A
// place that follows the system's zone has no fixed zone to replace.
std::string ReplacedPlaceNote(const LocationSettings& place);
