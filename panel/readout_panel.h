// The readout panel laid over the top-left corner of the map frame.
#pragma once

#include <cstdint>

#include "ephemeris/solar_state.h"
#include "platform/types.h"

// The panel selections run from 0 (no panel) to this.
constexpr int LastPanelMode = 6;

// Width of the label box right of each figure.
constexpr int LabelBoxWidth = 37;

// Draws the rows of `panelMode` 1 pixel in from the top-left corner of `view`, leaving the
// label colours set in the context. False, drawing nothing, for a mode outside 1 to LastPanelMode.
bool DrawReadoutPanel(plat::HDC dc, const plat::RECT& view, const SolarState& state,
                      int16_t panelMode);
