// The observer's place as the profile holds it.
#pragma once

#include "ephemeris/solar_state.h"

// The "Location" key of the section "Lumivane": fields that are missing or do not convert keep
// their defaults, and so do all fields behind them.
LocationSettings ReadSavedLocation();
