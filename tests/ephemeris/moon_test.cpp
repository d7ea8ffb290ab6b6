#include "ephemeris/moon.h"

#include <gtest/gtest.h>

#include "ephemeris/display_clock.h"
#include "ephemeris/solar_tick.h"

namespace {

// Reference values from astronomy-engine (npm, 2.1.19): the moon's geocentric place of date
// against Greenwich apparent sidereal time, and its illumination.
TEST(Moon, SublunarPointAndPhaseAgreeWithAnIndependentEphemeris) {
  struct Case {
    CalendarFields utc;
    double sublunarLongitude, sublunarLatitude, phaseAngle, illuminated;
  };
  const Case cases[] = {
      {{2000, 0, 1, 0, 12, 0, 0}, -58.0047, -10.9006, 122.666, 0.2301},
      {{2024, 5, 21, 0, 12, 0, 0}, 172.7570, -28.0418, 8.323, 0.9947},   // the night before a full moon
      {{2025, 9, 7, 0, 3, 48, 0}, -60.9263, 7.6887, 2.284, 0.9996},    // 0.2 days from a full moon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc.year);
    const SolarState state = FirstSolarTick(*CalendarToClock(c.utc), {0, 0, 0, 0});
    const SkyPlaces sky = ComputeSkyPlaces(state);
    EXPECT_NEAR(sky.sublunarLongitude, c.sublunarLongitude, 0.01);
    EXPECT_NEAR(sky.sublunarLatitude, c.sublunarLatitude, 0.01);
    EXPECT_NEAR(sky.moonPhaseAngle, c.phaseAngle, 0.05);
    EXPECT_NEAR(sky.moonIlluminatedFraction, c.illuminated, 0.001);
  }
}

// Rise and set of the moon's upper limb with 34' of refraction, from astronomy-engine's
// SearchRiseSet from the local midnight, in local clock hours.
TEST(Moon, RiseAndSetOnTheLocalDateAgreeWithAnIndependentEphemeris) {
  struct Case {
    CalendarFields localNoon;
    LocationSettings place;
    std::optional<double> rise, set;
  };
  const Case cases[] = {
      {{2024, 5, 21, 0, 12, 0, 0}, {7.1, 50.73, 1, 0}, 21.13061, 3.00391},
      {{2024, 5, 24, 0, 12, 0, 0}, {-70, -33, -4, 0}, 20.55031, 10.17894},
      {{2026, 2, 3, 0, 12, 0, 0}, {0, 0, 0, 0}, 18.40091, 6.00884},
      {{2024, 0, 3, 0, 12, 0, 0}, {7.1, 50.73, 1, 0}, std::nullopt, 11.96427},  // no moonrise that day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.localNoon.year << "-" << c.localNoon.month + 1 << "-" << c.localNoon.day);
    const MoonEvents events = ComputeMoonEvents(FirstSolarTick(*CalendarToClock(c.localNoon), c.place), ZoneClock(c.place));
    ASSERT_EQ(events.riseHours.has_value(), c.rise.has_value());
    ASSERT_EQ(events.setHours.has_value(), c.set.has_value());
    EXPECT_NEAR(events.riseHours.value_or(0), c.rise.value_or(0), 0.01);  // 36 s
    EXPECT_NEAR(events.setHours.value_or(0), c.set.value_or(0), 0.01);
  }
  // With daylight saving the same events read an hour later.
  const LocationSettings summerPlace{7.1, 50.73, 1, 1};
  const MoonEvents summer =
      ComputeMoonEvents(FirstSolarTick(*CalendarToClock({2024, 5, 21, 0, 12, 0, 0}), summerPlace), ZoneClock(summerPlace));
  ASSERT_TRUE(summer.riseHours);
  EXPECT_NEAR(*summer.riseHours, 22.13061, 0.01);
}

// The subsolar point is where the map puts the sun: on the meridian 12 hours of Greenwich
// solar time away from Greenwich, at the declination.
TEST(Moon, SubsolarPointIsTheSunsMeridianAndDeclination) {
  SolarState state;
  state.greenwichSolarHours = 11.5;
  state.declination = 12.25;
  state.julianDay = 2451545.0;
  state.sunDistance = 1;
  EXPECT_DOUBLE_EQ(ComputeSkyPlaces(state).subsolarLongitude, 7.5);
  EXPECT_DOUBLE_EQ(ComputeSkyPlaces(state).subsolarLatitude, 12.25);
  state.greenwichSolarHours = 0.5;  // just after midnight at Greenwich: the sun stands over the date line
  EXPECT_DOUBLE_EQ(ComputeSkyPlaces(state).subsolarLongitude, 172.5);
  state.greenwichSolarHours = 23.5;
  EXPECT_DOUBLE_EQ(ComputeSkyPlaces(state).subsolarLongitude, -172.5);
}

}  // namespace
