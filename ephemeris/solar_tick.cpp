#include "ephemeris/solar_tick.h"

#include "ephemeris/display_clock.h"
#include "ephemeris/sun_position.h"
#include "ephemeris/sunrise_sunset.h"

LocationSettings Location;
std::int16_t LastDayOfMonth = 0;
std::int16_t LocationChanged = 1;
double RotationFraction = 0;

double RotationFractionOf(double g) {
  constexpr double PerHourOfTurn = 1.0 / 24;
  return g >= 12 ? (g - 12) * PerHourOfTurn : (12 + g) * PerHourOfTurn;
}

double UpdateSolarState(SolarState& s) {
  const CalendarFields c = ClockToCalendar(s.displayClock);
  const double hours = c.minute * 0.016666666666666666 + c.second * 0.0002777777777777778 + c.hour;
  s.year = (c.year - 1900) + 1900.0;
  s.month = c.month + 1.0;
  s.day = c.day + 0.041666666666666664 * hours;

  s.longitude = Location.longitude;
  s.latitude = Location.latitude;
  s.zoneHours = Location.zoneHours;
  s.daylightSaving = Location.daylightSaving;

  ComputeEphemeris(s);
  if (LocationChanged != 0 || c.day != LastDayOfMonth) ComputeSunriseSunset(s);
  LastDayOfMonth = std::int16_t(c.day);
  LocationChanged = 0;

  RotationFraction = RotationFractionOf(s.greenwichSolarHours);
  return RotationFraction;
}

SolarState FirstSolarTick(std::int32_t displayClock, const LocationSettings& place) {
  Location = place;
  LastDayOfMonth = 0;
  LocationChanged = 1;
  SolarState state;
  state.displayClock = displayClock;
  UpdateSolarState(state);
  return state;
}
