/*
 * Brings a solar record up to date for its displayClock, using the observer's place kept in
 * SolarTick. Each tick fills the calendar fields, place and zone offset, and only then runs the
 * ephemeris. Sunrise and sunset are recomputed just when the local date or the place has changed,
 * so callers should pass the same record from tick to tick.
 */
#include "ephemeris/solar_tick.h"

#include "ephemeris/display_clock.h"
#include "ephemeris/sun_position.h"
#include "ephemeris/sunrise_sunset.h"
#include "ephemeris/zone_clock.h"

SolarTickState SolarTick;

const LocationSettings& ObserverPlace() { return SolarTick.Location; }

void SetObserverPlace(const LocationSettings& place, std::int16_t changed) {
  SolarTick.Location = place;
  // Overwrites the flag, so a 0 also cancels a recompute still pending.
  SolarTick.LocationChanged = changed;
}

double RotationFractionOf(double g) {
  constexpr double PerHourOfTurn = 1.0 / 24;
  // Noon gives 0, 18 h gives 0.25 and 6 h gives 0.75.
  return g >= 12 ? (g - 12) * PerHourOfTurn : (12 + g) * PerHourOfTurn;
}

double UpdateSolarState(SolarState& s) {
  const CalendarFields c = ClockToCalendar(s.displayClock);
  const double hours = c.minute * 0.016666666666666666 + c.second * 0.0002777777777777778 + c.hour;
  s.year = (c.year - 1900) + 1900.0;
  s.month = c.month + 1.0;
  // 18:00 on the 15th becomes 15.75.
  s.day = c.day + 0.041666666666666664 * hours;

  const LocationSettings& place = ObserverPlace();
  s.longitude = place.longitude;
  s.latitude = place.latitude;
  const ZoneClock zone(place);
  // The offset in force at the displayed moment: the place's own, or the system's rules.
  const ZoneOffset offset = zone.OffsetAt(zone.UniversalOf(s.displayClock));
  s.zoneHours = offset.zoneHours;
  s.daylightSaving = offset.daylightSaving;

  ComputeEphemeris(s);
  const std::int64_t date = std::int64_t(c.year) * 10000 + (c.month + 1) * 100 + c.day;
  if (SolarTick.LocationChanged != 0 || date != SolarTick.LastLocalDate) ComputeSunriseSunset(s, zone);
  SolarTick.LastLocalDate = date;
  SolarTick.LocationChanged = 0;

  SolarTick.RotationFraction = RotationFractionOf(s.greenwichSolarHours);
  return SolarTick.RotationFraction;
}

SolarState FirstSolarTick(std::int64_t displayClock, const LocationSettings& place) {
  // The reset comes before the copy, so place must not refer to SolarTick.Location itself.
  SolarTick = {};
  SetObserverPlace(place);
  SolarState state;
  state.displayClock = displayClock;
  UpdateSolarState(state);
  return state;
}
