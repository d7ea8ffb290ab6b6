// One tick of the solar ephemeris: calendar fields, ephemeris, and the day's events when due.
#pragma once

#include <cstdint>

#include "ephemeris/solar_state.h"

// What the solar tick keeps from call to call.
struct SolarTickState {
  // The observer's place, copied into the record on every tick.
  LocationSettings Location;
  // Local date seen by the previous tick, as YYYYMMDD; 0 before the first. The whole date, so
  // that a clock changed by whole months still gets the new day's events.
  std::int64_t LastLocalDate = 0;
  // Set when the observer's place changed, so the next tick recomputes sunrise and sunset.
  std::int16_t LocationChanged = 1;
  // Fraction of a full turn (0 to 1) by which the map is rotated: the sun's Greenwich hour angle.
  double RotationFraction = 0;
};
extern SolarTickState SolarTick;

// The observer's place, which every tick copies into its record.
const LocationSettings& ObserverPlace();
// The place's one writer. `changed` goes to LocationChanged: not 0 makes the next tick
// recompute sunrise and sunset; the Location dialog's result is stored there as it is.
void SetObserverPlace(const LocationSettings& place, std::int16_t changed = 1);

// Fills the record for its displayClock and returns the rotation fraction.
double UpdateSolarState(SolarState& state);

// The rotation fraction for a Greenwich apparent solar time in hours.
double RotationFractionOf(double greenwichSolarHours);

// The program's first tick at a moment and place: sunrise and sunset are computed.
SolarState FirstSolarTick(std::int64_t displayClock, const LocationSettings& place);
