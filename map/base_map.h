// The unturned world map at the view's size, drawn once per size change into MapView.MapBitmap.
#pragma once

#include <cstdint>

#include "map/projection.h"
#include "platform/types.h"
#include "state/map_view_state.h"

constexpr plat::COLORREF SeaColour = plat::RGB(0, 0, 192);
constexpr plat::COLORREF LandColour = plat::RGB(0, 255, 0);
constexpr plat::COLORREF PolarColour = plat::RGB(192, 192, 192);
constexpr plat::COLORREF MeridianColour = plat::RGB(128, 0, 0);

// Replaces the base map's bitmap with one for a view of this client rectangle, compatible
// with the view's device context, and draws the base map. A view without area gets none.
void RebuildMapBitmaps(plat::HDC viewDc, const plat::RECT& client);

// All outlines, then the prime meridian, onto the bitmap selected into memoryDc.
void DrawBaseMap(plat::HDC memoryDc, const plat::RECT& client);

// Projects and fills one outline of `count` vertices at `cursor`; returns the cursor after it.
// Polar land when the middle of its latitude range lies beyond 67 degrees, land otherwise;
// an inland water when the colour already under its last vertex is land.
const int16_t* FillOutline(plat::HDC dc, const int16_t* cursor, int16_t count, const MapProjection& projection);

void FreeMapBitmaps();
