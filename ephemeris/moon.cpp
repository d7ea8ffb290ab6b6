#include "ephemeris/moon.h"

#include <erfa.h>

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/sunrise_sunset.h"

namespace {

constexpr double KilometresPerAu = 149597870.7;
constexpr double EarthRadius = 6378.14;  // kilometres, equatorial
constexpr double MoonRadius = 1737.4;
constexpr double HorizonRefraction = 34.0 / 60;  // degrees
// The moon's hour angle turns once in a lunar day of about 24 h 50 min.
constexpr double SecondsPerDegreeOfMoonHourAngle = 89400.0 / 360;
constexpr double TtMinusTai = 32.184;  // seconds

// Terrestrial Time minus Universal Time in seconds where no leap seconds tell it: the
// long-term parabola of Morrison and Stephenson, with Espenak and Meeus's pieces for this
// century and the next. The moon moves half a degree an hour, so a minute off is 0.01 degree.
double ModelledTtMinusUt(double year) {
  const double u = (year - 1820) / 100, t = year - 2000;
  if (year >= 2005 && year < 2050) return 62.92 + 0.32217 * t + 0.005589 * t * t;
  if (year >= 2050 && year < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - year);
  return -20 + 32 * u * u;
}

// Terrestrial Time minus Universal Time in days: from the leap seconds of the day's UTC where
// they are known, else modelled.
double TtMinusUt(double julianDay) {
  int year = 0, month = 0, day = 0;
  double fraction = 0;
  double taiMinusUtc = 0;
  if (eraJd2cal(julianDay, 0, &year, &month, &day, &fraction) != 0) return 0;
  if (eraDat(year, month, day, fraction, &taiMinusUtc) == 0) return (taiMinusUtc + TtMinusTai) / 86400;
  return ModelledTtMinusUt(year + (month - 0.5) / 12) / 86400;
}

// -180 to 180.
double Signed(double degrees) {
  degrees = std::fmod(degrees, 360);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

}  // namespace

MoonPlace ComputeMoonPlace(double julianDay) {
  const double tt = julianDay + TtMinusUt(julianDay);
  double pv[2][3];
  eraMoon98(tt, 0, pv);
  // From the celestial reference frame to the true equator and equinox of date.
  double rbpn[3][3];
  eraPnm00b(tt, 0, rbpn);
  double ofDate[3];
  eraRxp(rbpn, pv[0], ofDate);
  double alpha = 0, delta = 0;
  eraC2s(ofDate, &alpha, &delta);
  MoonPlace place;
  place.rightAscension = eraAnp(alpha) * RadToDeg;
  place.declination = delta * RadToDeg;
  place.distance = eraPm(ofDate) * KilometresPerAu;
  place.greenwichHourAngle = eraAnp(eraGst00b(julianDay, 0) - alpha) * RadToDeg;
  return place;
}

SkyPlaces ComputeSkyPlaces(const SolarState& state) {
  SkyPlaces sky;
  // The map turns so that the sun's meridian, 12 hours of Greenwich solar time from
  // Greenwich, stands in the middle.
  sky.subsolarLongitude = Signed((12 - state.greenwichSolarHours) * 15);
  sky.subsolarLatitude = state.declination;
  const MoonPlace moon = ComputeMoonPlace(state.julianDay);
  sky.sublunarLongitude = Signed(-moon.greenwichHourAngle);
  sky.sublunarLatitude = moon.declination;
  // The phase angle is the angle at the moon between the sun and the earth, from both places
  // of date in kilometres.
  double sun[3], toMoon[3];
  eraS2c(state.rightAscension * DegToRad, state.declination * DegToRad, sun);
  eraSxp(state.sunDistance * KilometresPerAu, sun, sun);
  eraS2c(moon.rightAscension * DegToRad, moon.declination * DegToRad, toMoon);
  eraSxp(moon.distance, toMoon, toMoon);
  double moonToSun[3], moonToEarth[3];
  eraPmp(sun, toMoon, moonToSun);
  eraSxp(-1, toMoon, moonToEarth);
  sky.moonPhaseAngle = eraSepp(moonToSun, moonToEarth) * RadToDeg;
  sky.moonIlluminatedFraction = (1 + std::cos(sky.moonPhaseAngle * DegToRad)) / 2;
  return sky;
}

namespace {

// Degrees by which the top of the moon's disc, seen from the place and lifted by refraction,
// stands above the horizon at a Julian Day.
double MoonLimbAltitude(double julianDay, double longitude, double latitude) {
  const MoonPlace moon = ComputeMoonPlace(julianDay);
  const double hourAngle = (moon.greenwichHourAngle + longitude) * DegToRad;
  const double phi = latitude * DegToRad, delta = moon.declination * DegToRad;
  const double sine = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(hourAngle);
  const double altitude = std::asin(std::fmax(-1.0, std::fmin(1.0, sine)));
  const double parallax = std::asin(EarthRadius / moon.distance);
  const double semidiameter = std::asin(MoonRadius / moon.distance);
  return (altitude - parallax * std::cos(altitude) + semidiameter) * RadToDeg + HorizonRefraction;
}

}  // namespace

MoonEvents ComputeMoonEvents(const SolarState& state, const ZoneClock& zone) {
  const double latitude = state.latitude, longitude = state.longitude;
  const RisingBody moon{
      [=](double julianDay) { return -MoonLimbAltitude(julianDay, longitude, latitude); },
      [=](double julianDay) { return ComputeMoonPlace(julianDay).greenwichHourAngle + longitude; },
      SecondsPerDegreeOfMoonHourAngle};
  const LocalDateEvents day = RiseAndSetOnLocalDate(state.julianDay, zone, moon);
  MoonEvents events;
  if (HasEvent(day.rise)) events.riseHours = day.rise;
  if (HasEvent(day.set)) events.setHours = day.set;
  return events;
}
