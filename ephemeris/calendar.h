// Julian Day of a local date and the calendar step of the ephemeris.
#pragma once

#include "ephemeris/solar_state.h"

// Gregorian Julian Day of a local date (day carries the time of day), shifted to Universal Time.
double ComputeJulianDay(double year, double month, double day, double zoneHours, int daylightSaving);

// The years the ephemeris computes for; a year outside is computed as ReplacementYear.
constexpr int FirstEphemerisYear = 1100;
constexpr int LastEphemerisYear = 2299;
constexpr int ReplacementYear = 1994;

// The zones in use, in hours east of Greenwich: from Baker Island to the Line Islands.
constexpr double WestmostZone = -12;
constexpr double EastmostZone = 14;

// Replaces out-of-range year, month, day, longitude, latitude and zone by fixed defaults.
void ApplyValidityLimits(SolarState& state);

// Validity limits, then julianDay, universalHours and localClockHours.
void ComputeCalendarStep(SolarState& state);
