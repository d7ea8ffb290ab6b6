// Sidereal time, the sun's apparent place and the equation of time.
#pragma once

#include "ephemeris/solar_state.h"

// Greenwich mean sidereal time in hours (0 to 24) of a Julian Day in Universal Time.
double ComputeSiderealTime(double julianDay);

// The sun's distance (AU), apparent right ascension (0 to 360 degrees) and declination.
void ComputeSunPosition(double julianDay, double& distance, double& rightAscension, double& declination);

// Periodic corrections of the distance (AU) and the true longitude (radians), in place.
void ApplyPerturbations(double centuries, double& distance, double& trueLongitude);

// Apparent minus mean solar time, in minutes.
double ComputeEquationOfTime(double julianDay);

// Fills the calendar fields and every astronomical field of the record.
void ComputeEphemeris(SolarState& state);

// Apparent obliquity of the ecliptic in degrees, T in centuries from 1900 January 0.5.
double ComputeApparentObliquity(double centuries);
