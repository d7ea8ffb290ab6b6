// The day's sunrise and sunset at the observer, or polar day or night.
#pragma once

#include "ephemeris/solar_state.h"

// Zenith distance (radians) on the Greenwich meridian; all arguments in radians.
double ZenithDistance(double rightAscension, double declination, double siderealTime, double latitude);

// Degrees the sun lies below its rising-and-setting altitude on the Greenwich meridian at the
// latitude: positive when it is down, 0 at rising or setting.
double SunDepression(double julianDay, double latitude);

// Fills sunriseHours and sunsetHours from julianDay and the observer's place in the record.
void ComputeSunriseSunset(SolarState& state);

// The most secant steps a search takes before it falls back to bisection.
constexpr int MaxSecantSteps = 100;

// How one half-day search ended; exposed so tests can bound its work.
struct CrossingSearch {
  double moment = 0;    // Julian Day of the crossing
  int evaluations = 0;  // SunDepression calls, both ends included
  bool bisected = false;
};

// The crossing within [t1, t2], whose end values y1 and y2 differ in sign.
CrossingSearch FindCrossing(double t1, double y1, double t2, double y2, double latitude);
