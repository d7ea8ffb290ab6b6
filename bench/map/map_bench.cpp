// Frame composition beside a plain copy of the frame's bytes, the base-map rebuild, and the
// snapshot command as a whole process.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ephemeris/solar_tick.h"
#include "map/base_map.h"
#include "map/frame.h"
#include "map/view_limits.h"
#include "platform/draw/gdi.h"

extern char** environ;

namespace {

using namespace plat;

constexpr RECT Largest{0, 0, LargestMapView.cx, LargestMapView.cy};
// The frame's pixels at the largest view.
constexpr std::size_t FrameBytes = std::size_t(LargestMapView.cx) * LargestMapView.cy * sizeof(COLORREF);

void BM_MemcpyFrameBytes(benchmark::State& state) {
  std::vector<char> from(FrameBytes, 1), to(FrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), FrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyFrameBytes)->Unit(benchmark::kMicrosecond);

// This thread's CPU time: a loaded machine disturbs it less than the real time.
std::int64_t CpuNs() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// CPU nanoseconds of one memcpy of the frame's bytes, the mean of a few hundred.
double MemcpyFloorNs() {
  constexpr int Rounds = 300;
  std::vector<char> from(FrameBytes, 1), to(FrameBytes);
  const std::int64_t begin = CpuNs();
  for (int round = 0; round < Rounds; ++round) {
    std::memcpy(to.data(), from.data(), FrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  return double(CpuNs() - begin) / Rounds;
}

// Frames at the largest view onto a target of the view's size, the clock stepping by
// `seconds` per frame: 0 is one moment redrawn (paints), 60 real time, 86400 a day a frame.
// The memcpys counter is the frame's CPU time over a memcpy of the frame's bytes measured
// beside it (target: at most 4).
void BM_ComposeFrame(benchmark::State& state, int seconds) {
  const HDC screen = CreateCompatibleDC(nullptr);
  RebuildMapBitmaps(screen, Largest);
  const HBITMAP target = CreateCompatibleBitmap(screen, Largest.right, Largest.bottom);
  const HBITMAP previous = SelectObject(screen, target);
  SetObserverPlace({7.1, 50.73, 1, 0});
  SolarState solar;
  solar.displayClock = 1718971200;  // 2024-06-21 12:00: a long terminator
  const double floorBefore = MemcpyFloorNs();
  // Timed as a whole: reading the thread's CPU clock is a system call, as dear as a tenth of a
  // frame on some machines.
  const std::int64_t begin = CpuNs();
  for (auto _ : state) {
    ComposeFrame(Largest, screen, solar, 0);
    benchmark::ClobberMemory();
    solar.displayClock += seconds;
  }
  const std::int64_t spent = CpuNs() - begin;
  const double floorNs = (floorBefore + MemcpyFloorNs()) / 2;
  state.counters["memcpys"] = double(spent) / double(state.iterations()) / floorNs;
  SelectObject(screen, previous);
  DeleteObject(target);
  DeleteDC(screen);
  FreeMapBitmaps();
}
BENCHMARK_CAPTURE(BM_ComposeFrame, OneMoment, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComposeFrame, RealTime, 60)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComposeFrame, DayAFrame, 86400)->Unit(benchmark::kMicrosecond);

void BM_RebuildMapBitmaps(benchmark::State& state) {
  const HDC screen = CreateCompatibleDC(nullptr);
  for (auto _ : state) {
    RebuildMapBitmaps(screen, Largest);
    benchmark::ClobberMemory();
  }
  FreeMapBitmaps();
  DeleteDC(screen);
}
BENCHMARK(BM_RebuildMapBitmaps)->Unit(benchmark::kMillisecond);

void BM_SnapshotProcess(benchmark::State& state) {
  const std::string picture = (std::filesystem::temp_directory_path() / "lumivane_bench_snapshot.png").string();
  const char* argv[] = {LUMIVANE_BINARY, "snapshot", "--at", "2024-06-21T12:00:00", "-o", picture.c_str(), nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      state.SkipWithError("cannot start lumivane");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("lumivane snapshot failed");
  }
  std::filesystem::remove(picture);
}
BENCHMARK(BM_SnapshotProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
