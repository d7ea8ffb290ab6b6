// Frame composition beside a plain copy of the frame's bytes, the base-map rebuild, and the
// snapshot command as a whole process.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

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
constexpr std::size_t FrameBytes = std::size_t(LargestMapView.cx + 1) * (LargestMapView.cy + 1) * sizeof(COLORREF);

void BM_MemcpyFrameBytes(benchmark::State& state) {
  std::vector<char> from(FrameBytes, 1), to(FrameBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), FrameBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyFrameBytes)->Unit(benchmark::kMicrosecond);

void BM_ComposeFrame(benchmark::State& state) {
  const HDC screen = CreateCompatibleDC(nullptr);
  RebuildMapBitmaps(screen, Largest);
  const HBITMAP target = CreateCompatibleBitmap(screen, Largest.right, Largest.bottom);
  const HBITMAP previous = SelectObject(screen, target);
  SolarTick.Location = {7.1, 50.73, 1, 0};
  SolarState solar;
  solar.displayClock = 1718971200;  // 2024-06-21 12:00: a long terminator
  for (auto _ : state) {
    ComposeFrame(Largest, screen, solar);
    benchmark::ClobberMemory();
  }
  SelectObject(screen, previous);
  DeleteObject(target);
  DeleteDC(screen);
  FreeMapBitmaps();
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMicrosecond);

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
