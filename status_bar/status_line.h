// The status line: the displayed date and time, the zone, and the day's sunrise and sunset or
// its polar state, as far as they fit in the status bar.
#pragma once

#include "ephemeris/solar_state.h"
#include "platform/types.h"

// Builds the line from the record and sends it to the status bar (also while it is hidden).
void ComposeStatusLine(const SolarState& state);

// Whether piece may be appended to line: both measured in the bar's own font fit its width.
bool FitsStatusBar(plat::HWND bar, const char* line, const char* piece);
