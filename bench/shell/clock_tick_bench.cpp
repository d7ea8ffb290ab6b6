// One tick of the running clock in AccelerateMode at the largest window (zoom 1), on the
// headless backend: timer 110 dispatched to the map view (clock step, frame, status line),
// the paints it leaves queued, and the main window composed into the pixels a backend
// presents. What the desktop adds beyond that (copying the pixels to the screen) is measured
// with the real program by bench/desktop/clock.sh.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "map/map_view.h"
#include "platform/draw/gdi.h"
#include "platform/headless/headless.h"
#include "platform/window/user.h"
#include "shell/main_window.h"
#include "state/map_extras.h"
#include "state/shell_state.h"
#include "tests/soak/clock_soak.h"

namespace {

using namespace plat;

// Starts the clock once for every run of the benchmark, accelerated at the largest window;
// false when it is not.
bool StartAccelerated() {
  if (StartFreshClock("lumivane-tick-bench").empty()) return false;
  PumpMessages();
  PostMessage(Shell.MainWindow, WM_CHAR, '\t', 0);
  PumpMessages();
  RECT frame;
  GetWindowRect(Shell.MainWindow, &frame);
  return Shell.AccelerateMode == 1 && frame.right - frame.left == LargestFrame.cx &&
         frame.bottom - frame.top == LargestFrame.cy;
}

// With `extras` 1, the twilight bands and the marks of the sun and the moon are drawn too.
void BM_AcceleratedTick(benchmark::State& state, int extras) {
  static const bool started = StartAccelerated();
  if (!started) {
    state.SkipWithError("the clock did not start accelerated at the largest window");
    return;
  }
  MapExtras.Twilight = MapExtras.SunAndMoon = std::int16_t(extras);
  const HBITMAP pixels = CreateCompatibleBitmap(HDC(), LargestFrame.cx, LargestFrame.cy);
  MSG tick{};
  tick.hwnd = Shell.MapViewWindow;
  tick.message = WM_TIMER;
  tick.wParam = MapTimerId;
  for (auto _ : state) {
    DispatchMessage(&tick);
    PumpMessages();
    ComposeWindow(Shell.MainWindow, pixels, {0, 0});
    benchmark::ClobberMemory();
  }
  DeleteObject(pixels);
}
BENCHMARK_CAPTURE(BM_AcceleratedTick, Plain, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AcceleratedTick, AllExtras, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
