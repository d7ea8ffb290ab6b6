// The readout panel in its fullest mode, drawn into a map-sized off-screen frame.
#include <benchmark/benchmark.h>

#include "panel/digit_strip.h"
#include "panel/readout_panel.h"
#include "platform/draw/gdi.h"
#include "platform/window/program.h"

using namespace plat;

namespace {

void BM_DrawReadoutPanelMode6(benchmark::State& bench) {
  // Loaded once, outside the timed loop, and freed at the end.
  LoadDigitStrip(ProgramInstance());
  HDC frame = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(frame, 481, 281);
  HBITMAP previous = SelectObject(frame, bitmap);
  SolarState state{};
  // Hours with a decimal fraction: 13.5 is 13:30, 6.76 is 06:45:36 and 20.51 is 20:30:36.
  state.localClockHours = 13.5;
  state.sunriseHours = 6.76;
  state.sunsetHours = 20.51;
  const RECT view{0, 0, 480, 280};
  for (auto _ : bench) benchmark::DoNotOptimize(DrawReadoutPanel(frame, view, state, 6));
  // The bitmap must leave the device context before it is deleted: GDI does not delete a selected
  // one.
  SelectObject(frame, previous);
  DeleteObject(bitmap);
  DeleteDC(frame);
  FreeDigitStrip();
}
BENCHMARK(BM_DrawReadoutPanelMode6)->Unit(benchmark::kMicrosecond);

}  // namespace
