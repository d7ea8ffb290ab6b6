// The moon's place from ERFA (the IAU's standard routines: its lunar theory, precession,
// nutation and sidereal time), and the points where the sun and the moon stand overhead.
#pragma once

#include <optional>

#include "ephemeris/solar_state.h"
#include "ephemeris/zone_clock.h"

// The moon seen from the earth's centre at a moment given as a Julian Day in Universal Time.
struct MoonPlace {
  double rightAscension = 0;  // degrees, 0 to 360, true equator and equinox of date
  double declination = 0;     // degrees
  double distance = 0;        // kilometres
  double greenwichHourAngle = 0;  // degrees, 0 to 360, westward from Greenwich
};
MoonPlace ComputeMoonPlace(double julianDay);

struct SkyPlaces {
  double subsolarLongitude = 0;  // degrees, east positive, -180 to 180
  double subsolarLatitude = 0;
  double sublunarLongitude = 0;
  double sublunarLatitude = 0;
  double moonPhaseAngle = 0;          // degrees at the moon between sun and earth: 0 full, 180 new
  double moonIlluminatedFraction = 0;  // of the disc, 0 to 1
};
// For the record's moment (julianDay) and its sun: the subsolar point is where the map puts
// the sun, on the meridian of the record's Greenwich solar time, at its declination.
SkyPlaces ComputeSkyPlaces(const SolarState& state);

// The moon's rise and set on the record's local date (by the zone clock) at the record's
// place: the first moments when the top of its disc, lifted by refraction, crosses the horizon
// seen from the surface (parallax included), in local clock hours, found by the same search
// as the sun's. Nothing for an event the date lacks.
struct MoonEvents {
  std::optional<double> riseHours;
  std::optional<double> setHours;
};
MoonEvents ComputeMoonEvents(const SolarState& state, const ZoneClock& zone);
