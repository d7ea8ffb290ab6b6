// Conversion factors, written out to the digits the computations rely on.
#pragma once

constexpr double DegToRad = 0.017453292519943;
constexpr double RadToDeg = 57.29577951308232;
constexpr double HoursToRad = 0.261799387799145;
constexpr double OneFifteenth = 0.06666666666666667;
constexpr double PerCentury = 2.7378507871321012e-05;  // 1 / 36525 days

// One step of 24 hours each way; 0.0 and 24.0 both stay as they are.
inline double ReduceBelowThenAbove(double hours) {
  if (hours < 0) hours += 24;
  if (hours > 24) hours -= 24;
  return hours;
}
inline double ReduceAboveThenBelow(double hours) {
  if (hours > 24) hours -= 24;
  if (hours < 0) hours += 24;
  return hours;
}
