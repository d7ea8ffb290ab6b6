// One frame of the map view: the base map turned so the sun's meridian stands in the middle,
// the night darkened, the marks and the readout panel drawn, straight onto the target.
#pragma once

#include <cstdint>

#include "ephemeris/solar_state.h"
#include "map/night_shading.h"
#include "platform/types.h"
#include "state/map_extras.h"

// Composes the frame for state.displayClock in a view with this client rectangle (left and top
// 0) onto target, with the readout panel's selection panelMode and the extras chosen,
// touching no pixel outside the rectangle. Runs the solar tick on the record first. Does
// nothing while the base map is missing.
void ComposeFrame(const plat::RECT& client, plat::HDC target, SolarState& state, std::int16_t panelMode,
                  const MapExtrasState& extras = {});

// Copies the W x H base map into the frame turned left by rotationShift columns, darkening
// the night's pixels on the way: base columns rotationShift to W - 1 go to columns 0 onward,
// columns 0 to rotationShift - 1 follow them; a shift of W or 0 leaves the map unturned.
// Each pixel is written once, and only inside frameDc's clip.
void TurnMapIntoFrame(plat::HDC frameDc, plat::HBITMAP map, int w, int h, int16_t rotationShift, const Night& night);
