// Speed of the drawing layer on the map's frame size, against a memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/draw/gdi.h"

namespace {

using namespace plat;

constexpr int kWidth = 481;
constexpr int kHeight = 281;

// A memory device context holding a bitmap of the frame's size.
struct Frame {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
  HBITMAP previous = SelectObject(dc, bitmap);
  ~Frame() {
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
};

void Memcpy(benchmark::State& state) {
  std::vector<COLORREF> from(std::size_t(kWidth) * kHeight, RGB(0, 0, 192)), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(COLORREF));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Memcpy);

void BitBltFrame(benchmark::State& state) {
  Frame map, frame;
  for (auto _ : state) {
    BitBlt(frame.dc, 0, 0, kWidth, kHeight, map.dc, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BitBltFrame);

// A terminator-like polygon over the lower half: a cosine curve sampled every second
// column, closed along the bottom edge.
std::vector<POINT> HalfPolygon() {
  std::vector<POINT> points{{0, kHeight}};
  for (int x = 0; x <= kWidth + 1; x += 2)
    points.push_back({x, int(kHeight / 2 + 40 * std::cos(x * 6.283185307179586 / kWidth))});
  points.push_back({kWidth, kHeight});
  return points;
}

void HalfFill(benchmark::State& state) {
  Frame frame;
  const std::vector<POINT> points = HalfPolygon();
  SetROP2(frame.dc, int(state.range(0)));
  for (auto _ : state) {
    HBRUSH brush = CreateSolidBrush(RGB(128, 128, 128));
    HRGN region = CreatePolygonRgn(points.data(), int(points.size()), ALTERNATE);
    FillRgn(frame.dc, region, brush);
    DeleteObject(region);
    DeleteObject(brush);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(HalfFill)->Arg(R2_MASKPEN)->Arg(R2_COPYPEN)->Arg(R2_NOTMERGEPEN);

// A panel label: a 37-pixel opaque box and its text.
void TextLabel(benchmark::State& state) {
  Frame frame;
  SetTextColor(frame.dc, RGB(192, 192, 192));
  SetBkColor(frame.dc, RGB(0, 0, 0));
  const RECT box{45, 1, 82, 17};
  for (auto _ : state) {
    ExtTextOut(frame.dc, 45, 1, ETO_OPAQUE, &box, " LMT", 4, nullptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(TextLabel);

}  // namespace
