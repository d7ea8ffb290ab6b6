// The marks drawn over the shaded frame: the observer's cross, the equator ticks and, while
// the clock runs accelerated, a blinking mark in the top-right corner.
#pragma once

#include <cstdint>

#include "ephemeris/solar_state.h"
#include "platform/types.h"

constexpr plat::COLORREF ObserverColour = plat::RGB(255, 0, 0);
constexpr plat::COLORREF EquatorTickColour = plat::RGB(0, 0, 0);
constexpr plat::COLORREF AccelerateMarkColour = plat::RGB(255, 0, 0);

// The cross at the record's place on the map turned by rotationShift, and the ticks at both
// edges on the equator's row.
void DrawOverlays(plat::HDC frameDc, const plat::RECT& view, int16_t rotationShift, const SolarState& state);

// Advances MapView.BlinkPhase and draws the mark on every second frame while the clock runs
// accelerated.
void DrawAccelerateMark(plat::HDC frameDc, const plat::RECT& view);
