// From longitude and latitude to pixels of the map view, and the view's daily turn.
#pragma once

#include <cstdint>

#include "platform/types.h"

// Origin and scale of the map for one view size. Both scales are independent: the map is
// stretched to fill the view, 360 degrees across and from 87 north down to the southern edge.
struct MapProjection {
  double degPerPixelX = 0;
  double degPerPixelY = 0;
  int16_t meridianX = 0;  // column of longitude 0 in the unturned map
  int16_t equatorY = 0;   // row of latitude 0
  // The coastline table's steps in hundredths of a degree per pixel, rounded down, so the
  // coastlines spread a pixel or two wider toward the edges than the floating scale.
  int16_t stepX = 0;
  int16_t stepY = 0;
};

// Latitude of the map's bottom edge in whole degrees: -64, or -87 with "noclip".
constexpr int ClippedSouthernLimit = -64;
constexpr int FullSouthernLimit = -87;
// The limit the clock is set to (Shell.ClipSouth), which the map's drawing steps pass on.
int SouthernLimit();

// Whether a view of this client size can be projected at all; every drawing step skips a
// view that cannot (no width or height), rather than divide by zero.
bool IsDrawableView(const plat::RECT& view, int southernLimit);

// The projection of a view whose client rectangle is (0, 0, W, H), from 87 degrees north
// down to southernLimit. All zero unless drawable.
MapProjection ComputeProjection(const plat::RECT& view, int southernLimit);

// Floating point to a pixel coordinate: truncated toward zero, held to the signed 16-bit range.
int16_t TruncToPixel(double value);

// A point in degrees, by the floating scale (night shading, marks).
plat::POINT ProjectDegrees(const MapProjection& projection, double longitude, double latitude);
// A table vertex in hundredths of a degree, by the integer steps (coastlines).
plat::POINT ProjectVertex(const MapProjection& projection, int16_t longitude, int16_t latitude);

// Columns by which the view turns the base map left for a rotation fraction of 0 to 1:
// W - trunc(W * F), from W (no turn) down to 0 (F exactly 1, also no turn).
int16_t RotationShift(int16_t width, double fraction);
// The view column that shows unturned column x.
int TurnedColumn(int x, int16_t rotationShift, int16_t width);
