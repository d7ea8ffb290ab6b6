// The marks of the sun's and the moon's places: small discs at the points where each stands
// overhead, drawn under the observer's cross so they never hide it.
#pragma once

#include <cstdint>

#include "ephemeris/moon.h"
#include "platform/types.h"

constexpr plat::COLORREF SunMarkColour = plat::RGB(255, 255, 0);
constexpr plat::COLORREF MoonMarkColour = plat::RGB(255, 255, 255);
constexpr plat::COLORREF MarkRimColour = plat::RGB(0, 0, 0);

// A disc 7 pixels across, a black rim round a fill of the mark's colour, centred on the
// point's pixel on the map turned by rotationShift. A disc cut by one edge of the view shows
// its other part at the other edge, as the map continues there.
void DrawSkyMarks(plat::HDC frameDc, const plat::RECT& view, int16_t rotationShift, const SkyPlaces& sky);
