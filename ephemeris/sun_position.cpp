// Newcomb's solar elements from the epoch 1900 January 0.5, with the short periodic terms,
// nutation and aberration; sidereal time after the 1982 expression. Operations keep the
// written order, so results are reproducible to the last digit.
#include "ephemeris/sun_position.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/calendar.h"

namespace {

constexpr double Epoch1900 = 2415020.0;

double CenturiesSince1900(double julianDay) { return (julianDay - Epoch1900) * PerCentury; }

// Longitude of the Moon's ascending node; the 3600 keeps the argument positive.
double MoonNodeLongitude(double t) { return std::fmod(-1934.142 * t + 3600 + 259.18, 360); }

// The polynomial gives the mean obliquity; the cosine term adds the nutation that follows the
// Moon's node.
double ApparentObliquity(double t, double omega) {
  return 23.452294 - 0.0130125 * t - 1.64e-06 * t * t + 5.03e-07 * t * t * t + 0.00256 * std::cos(omega * DegToRad);
}

}  // namespace

double ComputeSiderealTime(double julianDay) {
  // Julian Days change at noon, so midnight has the fraction .5. A fraction of .75 gives f = 0.25,
  // 6 hours after midnight, and .25 gives -0.25, 6 hours before the next one.
  const double f = julianDay - std::floor(julianDay) - 0.5;
  const double j0 = julianDay - f;  // a Universal midnight
  const double h = f * 24;
  const double t = (j0 - 2451545.0) * PerCentury;
  const double s = ((8640184.812866 - 6.2e-06 * t * t) * t + 0.093104 * t * t + 24110.54841);
  const double d = s * 1.1574074074074073e-05;
  // Taking off the floor, not the truncated value, leaves a fraction from 0 to 1 even when s is
  // negative, as it is for dates well before 2000.
  const double g0 = (d - std::floor(d)) * 24;
  // Solar hours since midnight are stretched to sidereal hours. With h between -12 and 12 and g0
  // between 0 and 24, one step of 24 hours is enough to reduce the sum.
  return ReduceBelowThenAbove(1.002737908 * h + g0);
}

void ApplyPerturbations(double t, double& distance, double& trueLongitude) {
  const double a1 = (153.23 + 22518.7541 * t) * DegToRad;
  const double a2 = (216.57 + 45037.5082 * t) * DegToRad;
  const double a3 = (312.69 + 32964.3577 * t) * DegToRad;
  const double a4 = (350.74 + 445267.1142 * t - 0.00144 * t * t) * DegToRad;
  const double a5 = (231.19 + 20.2 * t) * DegToRad;
  const double a6 = (353.4 + 65928.7155 * t) * DegToRad;
  const double dl = 0.00134 * std::cos(a1) + 0.00154 * std::cos(a2) + 0.002 * std::cos(a3) +
                    0.00179 * std::sin(a4) + 0.00178 * std::sin(a5);
  // The sum dl is in degrees while the longitude is in radians, so it is converted before it is
  // added.
  trueLongitude = trueLongitude + dl * DegToRad;
  distance = distance + (5.43e-06 * std::sin(a1) + 1.575e-05 * std::sin(a2) + 1.627e-05 * std::sin(a3) +
                         3.076e-05 * std::cos(a4) + 9.27e-06 * std::sin(a6));
}

double ComputeApparentObliquity(double t) { return ApparentObliquity(t, MoonNodeLongitude(t)); }

// Goes from mean longitude l and mean anomaly m through the equation of the centre q to the true
// longitude and distance. The perturbations follow, then nutation and aberration, and last the
// turn from ecliptic to equatorial coordinates. Each stage uses the result of the one before, so
// their order matters.
void ComputeSunPosition(double julianDay, double& distance, double& rightAscension, double& declination) {
  const double t = CenturiesSince1900(julianDay);
  const double l = std::fmod(0.0003025 * t * t + 36000.76892 * t + 279.69668, 360);
  const double m = std::fmod(-3.3e-06 * t * t * t - 0.00015 * t * t + 35999.04975 * t + 358.47583, 360);
  // Sines of m, 2m and 3m; each factor combines the multiple with the conversion from degrees, so
  // 0.0349 is twice DegToRad.
  const double q = (1.91946 - 0.004789 * t - 1.4e-05 * t * t) * std::sin(m * 0.017453292519943) +
                   (0.020094 - 0.0001 * t) * std::sin(m * 0.034906585039886) +
                   0.000293 * std::sin(m * 0.052359877559829);
  double theta = (l + q) * DegToRad;
  const double e = 0.01675104 - 4.18e-05 * t - 1.26e-07 * t * t;
  double r = (1 - e * e) / (1 + e * std::cos((m + q) * DegToRad)) * 1.0000002;
  ApplyPerturbations(t, r, theta);

  const double omega = MoonNodeLongitude(t);
  const double epsilon = ApparentObliquity(t, omega) * DegToRad;
  const double lambda = theta - (0.00569 + 0.00479 * std::sin(omega * DegToRad)) * DegToRad;

  declination = std::asin(std::sin(lambda) * std::sin(epsilon)) * RadToDeg;
  // The arctangent covers only -90 to 90 degrees, so the quadrant is lost here and must be
  // restored below.
  double alpha = std::atan(std::tan(lambda) * std::cos(epsilon)) * RadToDeg;
  // Bring alpha into lambda's quadrant; whole half turns keep its tangent.
  const double ld = std::fmod(lambda * RadToDeg + 720, 360);
  // The lower edge of lambda's quadrant. For lambda = 200 it is 180, and an alpha of about 18.5
  // rises in two steps of 90 to 198.5.
  const double quadrant = std::floor(ld * 0.011111111111111112) * 90;
  while (quadrant > alpha) alpha += 90;
  distance = r;
  rightAscension = alpha;
}

// Evaluates a separate series in the mean longitude and takes nothing from ComputeSunPosition. The
// coefficients are seconds of time, and the final factor of 1/60 makes them minutes.
double ComputeEquationOfTime(double julianDay) {
  const double t = CenturiesSince1900(julianDay);
  const double l = (279.69668 + 36000.76892 * t + 0.0003025 * t * t) * DegToRad;
  const double e = 4.4 * std::sin(3 * l) - 12.7 * std::sin(4 * l) - 2.1 * std::cos(2 * l) - 105.7 * std::sin(l) +
                   19.3 * std::cos(3 * l) + 596.2 * std::sin(2 * l) - 429.1 * std::cos(l);
  return e * 0.016666666666666666;
}

void ComputeEphemeris(SolarState& s) {
  // Must run first: it limits the input fields and sets the julianDay that the following calls
  // read.
  ComputeCalendarStep(s);
  s.greenwichSiderealHours = ComputeSiderealTime(s.julianDay);
  // The added 24 keeps the sum positive for western longitudes, which take off up to 12 hours;
  // fmod would keep a negative sign.
  s.localSiderealHours = std::fmod(s.longitude * OneFifteenth + s.greenwichSiderealHours + 24, 24);
  ComputeSunPosition(s.julianDay, s.sunDistance, s.rightAscension, s.declination);
  s.equationOfTime = ComputeEquationOfTime(s.julianDay);
  // The sun's Greenwich hour angle plus 12 hours, not yet reduced.
  const double g = s.rightAscension * -OneFifteenth + s.greenwichSiderealHours + 12;
  // Here g lies between -12 and 36, and longitude adds at most 12 hours either way, so a single
  // step of 24 suffices. Right ascension 90 with sidereal time 20 gives g = 26, reduced to 2.
  s.localSolarHours = ReduceAboveThenBelow(s.longitude * OneFifteenth + g);
  s.greenwichSolarHours = ReduceAboveThenBelow(g);
}
