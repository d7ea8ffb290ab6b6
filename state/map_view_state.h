// The map view's own state: its bitmaps, its timer and clock, and the SolarState it draws.
#pragma once

#include <cstdint>
#include <vector>

#include "ephemeris/solar_state.h"
#include "platform/types.h"

struct MapViewState {
  // Base map, W + 1 by H + 1 for a W x H view (the spare column and row are sea and never
  // shown); 0 while none exists. Frames are composed straight onto the view.
  plat::HBITMAP MapBitmap;
  // Projected points of one outline, or of the terminator polygon.
  std::vector<plat::POINT> PolygonPoints;
  std::int16_t TimerArmed = 0;  // timer 110 is set
  std::int64_t LastMinute = 0;  // minute number of the last real-time frame
  SolarState Solar;             // its displayClock is the DisplayClock
  std::int16_t BlinkPhase = 0;  // whether the accelerate mark shows in the current frame
};
// Owner: map/ (the map view, its clock step, bitmaps and marks).
inline MapViewState MapView;
