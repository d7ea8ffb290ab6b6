// The long run: 100,000 one-week ticks of the started clock on the headless backend with the
// soak's disturbances between them. Reports the time per tick, the resident memory's growth
// after the first thousand ticks (an error from 1 MB on) and any drawing object, window, menu
// or timer left behind.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/draw/gdi.h"
#include "platform/headless/headless.h"
#include "platform/window/program.h"
#include "shell/startup.h"
#include "tests/soak/clock_soak.h"

using namespace plat;

namespace {

void BM_SoakTicks(benchmark::State& state) {
  const std::string profile = StartFreshClock("lumivane-soak");
  if (profile.empty()) {
    state.SkipWithError("the clock did not start");
    return;
  }
  PumpMessages();
  AccelerateByTheWeek();
  RunSoak(1000);  // the first thousand ticks
  const GdiObjectCounts gdi = GetGdiObjectCounts();
  const UserObjectCounts user = GetUserObjectCounts();
  const long before = ResidentKilobytes();
  const int ticks = int(state.range(0));
  const auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) RunSoak(ticks);
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
  const long growth = ResidentKilobytes() - before;
  state.counters["ms_per_tick"] = spent.count() / (double(ticks) * double(state.iterations()));
  state.counters["rss_kb"] = double(ResidentKilobytes());
  state.counters["rss_growth_kb"] = double(growth);
  if (growth >= 1024) state.SkipWithError("resident memory grew by 1 MB or more");
  if (!(GetGdiObjectCounts() == gdi) || !(GetUserObjectCounts() == user))
    state.SkipWithError("drawing objects, windows, menus or timers were left behind");
  std::remove(profile.c_str());
}
BENCHMARK(BM_SoakTicks)->Arg(99000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
