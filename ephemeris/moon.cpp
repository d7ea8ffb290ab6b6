#include "ephemeris/moon.h"

#include <erfa.h>

#include <cmath>

#include "ephemeris/angles.h"

namespace {

constexpr double KilometresPerAu = 149597870.7;
constexpr double TtMinusTai = 32.184;  // seconds

// Terrestrial Time minus Universal Time in days, from the leap seconds of the day's UTC; near
// enough for the moon, which moves half a degree an hour, outside the years they cover.
double TtMinusUt(double julianDay) {
  int year = 0, month = 0, day = 0;
  double fraction = 0;
  double taiMinusUtc = 0;
  if (eraJd2cal(julianDay, 0, &year, &month, &day, &fraction) != 0 ||
      eraDat(year, month, day, fraction, &taiMinusUtc) < 0)
    taiMinusUtc = 0;
  return (taiMinusUtc + TtMinusTai) / 86400;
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
