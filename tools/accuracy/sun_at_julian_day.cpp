// Prints the clock's sun and sidereal time for any Julian Day, past the years `sun --at` accepts,
// so that measure.mjs can find the span over which they stay accurate. One Julian Day (Universal
// Time) a line in; "julianDay rightAscension declination greenwichSiderealHours" a line out.
// measure.mjs builds it against the ephemeris library of a build; the build itself never does.
#include <cstdio>

#include "ephemeris/sun_position.h"

int main() {
  double julianDay = 0;
  while (std::scanf("%lf", &julianDay) == 1) {
    double distance = 0, rightAscension = 0, declination = 0;
    ComputeSunPosition(julianDay, distance, rightAscension, declination);
    std::printf("%.9f %.12g %.12g %.12g\n", julianDay, rightAscension, declination, ComputeSiderealTime(julianDay));
  }
  return 0;
}
