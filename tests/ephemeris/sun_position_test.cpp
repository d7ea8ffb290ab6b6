/*
 * Checks the sun's computed position and time scales, first against printed figures and then
 * against rules that must hold between the results. The Ephemeris helper builds a record from a
 * local clock moment and a place, runs ComputeEphemeris over it and hands the finished record to
 * the test. Times are in hours, angles in degrees and the equation of time in minutes.
 */
#include "ephemeris/sun_position.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris_fixture.h"

namespace {

// The figure as printed with `decimals` digits after the point.
void ExpectDigits(double actual, double printed, int decimals, const char* what) {
  // Half a unit of the last printed digit is allowed, so 5 decimals accept a difference of
  // 0.000005; the extra 1e-12 absorbs binary rounding right at that limit.
  EXPECT_NEAR(actual, printed, 0.5 * std::pow(10.0, -decimals) + 1e-12) << what;
}

SolarState Ephemeris(Moment m, Place p = {}) {
  SolarState s = RecordFor(m, p);
  ComputeEphemeris(s);
  return s;
}

TEST(SunPosition, J2000Noon) {
  const SolarState s = Ephemeris({2000, 1, 1, 12, 0, 0});
  ExpectDigits(s.julianDay, 2451545.0, 9, "julianDay");
  ExpectDigits(s.greenwichSiderealHours, 18.697375, 6, "greenwichSiderealHours");
  ExpectDigits(s.rightAscension, 281.27705, 5, "rightAscension");
  ExpectDigits(s.declination, -23.03289, 5, "declination");
  ExpectDigits(s.equationOfTime, -3.3302, 4, "equationOfTime");
  ExpectDigits(s.greenwichSolarHours, 11.945572, 6, "greenwichSolarHours");
  ExpectDigits(s.sunDistance, 0.98332, 5, "sunDistance");
  ExpectDigits(ComputeApparentObliquity((2451545.0 - 2415020.0) / 36525), 23.437811, 6, "obliquity");
}

struct PositionCase {
  Moment local;
  double declination, rightAscension, equationOfTime;
  int raDecimals;
};

TEST(SunPosition, DatesThroughTheYear) {
  const PositionCase cases[] = {
      {{1994, 6, 21, 12, 0, 0}, 23.43838, 89.87756, -1.6807, 5},
      {{1994, 11, 3, 12, 0, 0}, -15.07528, 218.41218, 16.4596, 5},
  };
  for (const auto& c : cases) {
    const SolarState s = Ephemeris(c.local);
    ExpectDigits(s.declination, c.declination, 5, "declination");
    ExpectDigits(s.rightAscension, c.rightAscension, c.raDecimals, "rightAscension");
    ExpectDigits(s.equationOfTime, c.equationOfTime, 4, "equationOfTime");
  }
}

TEST(SunPosition, RightAscensionTakesTheQuadrantOfTheLongitude) {
  // Apparent longitude near 128.5 degrees: the arc tangent lands in the fourth quadrant.
  ExpectDigits(Ephemeris({1994, 8, 1, 0, 0, 0}).rightAscension, 130.955, 3, "rightAscension");
  // An arc tangent alone gives -90 to 90 degrees, about -49.045 for the August date above, and
  // needs 180 added to reach 130.955. One day from each month shows that the result stays within a
  // single turn.
  for (int month = 1; month <= 12; ++month) {
    const SolarState s = Ephemeris({1994, month, 15, 6, 0, 0});
    EXPECT_GE(s.rightAscension, 0.0);
    EXPECT_LT(s.rightAscension, 360.0);
  }
}

TEST(TimeScales, WestOfGreenwich) {
  // 12:00 in zone -5 is 17:00 Universal. The longitude moves both local times by -75 / 15 = -5
  // hours, and sidereal time has to wrap: 4.931915 - 5 + 24 = 23.931915.
  const SolarState s = Ephemeris({1994, 3, 21, 12, 0, 0}, {-75, 0, -5, 0});
  ExpectDigits(s.greenwichSiderealHours, 4.931915, 6, "greenwichSiderealHours");
  ExpectDigits(s.localSiderealHours, 23.931915, 6, "localSiderealHours");
  ExpectDigits(s.greenwichSolarHours, 16.879955, 6, "greenwichSolarHours");
  ExpectDigits(s.localSolarHours, 11.879955, 6, "localSolarHours");
}

TEST(TimeScales, DateLineShiftsLocalTimesByTwelveHours) {
  const SolarState greenwich = Ephemeris({1994, 3, 21, 12, 0, 0});
  for (double longitude : {180.0, -180.0}) {
    const SolarState s = Ephemeris({1994, 3, 21, 12, 0, 0}, {longitude, 0, 0, 0});
    const double sidereal = std::fmod(greenwich.localSiderealHours + 12, 24);
    const double solar = std::fmod(greenwich.localSolarHours + 12, 24);
    EXPECT_NEAR(s.localSiderealHours, sidereal, 1e-9);
    EXPECT_NEAR(s.localSolarHours, solar, 1e-9);
    for (double h : {s.localSiderealHours, s.localSolarHours}) {
      EXPECT_GE(h, 0.0);
      EXPECT_LE(h, 24.0);
    }
  }
}

TEST(SiderealTime, RunsOnWithoutAJumpAtUniversalNoon) {
  const double noon = 2449433.0;
  const double step = 1e-6;
  const double expected = step * 86400 * 1.002737908 / 3600;  // about 0.087 s of time
  // The whole part of a Julian day changes at noon, so two of these intervals lie before that
  // change and two after it.
  for (double j : {noon - 2 * step, noon - step, noon, noon + step}) {
    const double delta = ComputeSiderealTime(j + step) - ComputeSiderealTime(j);
    EXPECT_NEAR(delta * 3600, expected * 3600, 0.001) << j;
  }
  EXPECT_NEAR(expected * 3600, 0.087, 0.0005);
}

TEST(EquationOfTime, AgreesWithTheSolarTimeOffset) {
  for (int month = 1; month <= 12; ++month) {
    const SolarState s = Ephemeris({1994, month, 10, 12, 0, 0});
    // At noon in zone 0 both times lie near 12, so the difference needs no wrap at 24.
    double offset = (s.greenwichSolarHours - s.universalHours) * 60;
    EXPECT_NEAR(offset, s.equationOfTime, 0.1) << month;  // a few seconds of time
  }
}

}  // namespace
