/*
 * Times the sun calculations from a single ephemeris up to the whole command on text input.
 * Starting states and input text are built outside the timed loops, and results go through
 * DoNotOptimize so that the compiler cannot drop the work.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>

#include "ephemeris/display_clock.h"
#include "ephemeris/solar_tick.h"
#include "ephemeris/sun_position.h"
#include "ephemeris/sunrise_sunset.h"
#include "shell/sun_command.h"

namespace {

SolarState DayStart(int year, int month, int day, double latitude) {
  SolarState s;
  s.year = year;
  s.month = month;
  s.day = day;
  s.latitude = latitude;
  ComputeEphemeris(s);
  return s;
}

void BM_ComputeEphemeris(benchmark::State& state) {
  SolarState s = DayStart(1994, 3, 21, 50);
  for (auto _ : state) {
    // Moves the date by under a tenth of a second, so each round has a new input.
    s.day += 1e-6;
    ComputeEphemeris(s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ComputeEphemeris);

// A tick within the same day: no rise-and-set search.
void BM_OrdinaryTick(benchmark::State& state) {
  SolarState s = FirstSolarTick(*CalendarToClock({1994, 2, 21, 0, 8, 0, 0}), LocationSettings{});
  for (auto _ : state) {
    s.displayClock += 1;
    benchmark::DoNotOptimize(UpdateSolarState(s));
  }
}
BENCHMARK(BM_OrdinaryTick);

// Taken by value: results written into `s` leave the captured starting state unchanged for the
// next run.
void BM_SunriseSunset(benchmark::State& state, SolarState s) {
  for (auto _ : state) {
    ComputeSunriseSunset(s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK_CAPTURE(BM_SunriseSunset, MidLatitude, DayStart(1994, 3, 21, 50));
BENCHMARK_CAPTURE(BM_SunriseSunset, NearPolarLimit, DayStart(2002, 11, 13, -69));
// The sun grazing the horizon.
BENCHMARK_CAPTURE(BM_SunriseSunset, Grazing, DayStart(2002, 5, 27, -69.25));

// 10,000 --stdin lines through the whole command.
void BM_StdinTenThousandLines(benchmark::State& state) {
  std::string input;
  char line[64];
  for (int i = 0; i < 10000; ++i) {
    // Days stop at 28, valid in every month; i = 13 gives "1994-02-14T12:00:00 -167 -72 1 0".
    std::snprintf(line, sizeof line, "1994-%02d-%02dT12:00:00 %d %d 1 0\n", 1 + i % 12, 1 + i % 28, i % 360 - 180,
                  i % 170 - 85);
    input += line;
  }
  for (auto _ : state) {
    // Reading uses up the stream, so each round needs a new one; its copy of the input is timed
    // too.
    std::istringstream in(input);
    std::ostringstream out, err;
    const SunCommandContext context{in, out, err, [] { return 0; }, [] { return LocationSettings{}; }};
    benchmark::DoNotOptimize(RunSunCommand({"--stdin"}, context));
    if (!err.str().empty()) state.SkipWithError(err.str().c_str());
  }
}
BENCHMARK(BM_StdinTenThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
