// One repaint of the help viewer's page: the shipped index (the floor) against a page of the
// largest help file read, one paragraph of a megabyte. Only what shows is laid out, so the
// two should cost about the same.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "platform/draw/gdi.h"
#include "platform/headless/headless.h"
#include "platform/window/help_file.h"
#include "platform/window/help_page.h"

namespace {

using namespace plat;

void Repaint(benchmark::State& state, const HelpFile& file) {
  headless::Reset();
  const RECT client{0, 0, 440, 380};
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  const HBITMAP previous = SelectObject(dc, bitmap);
  for (auto _ : state) benchmark::DoNotOptimize(detail::DrawHelpPage(dc, client, file, 0));
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

void ShippedIndex(benchmark::State& state) {
  std::ifstream in(LUMIVANE_HELP_FILE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  Repaint(state, *ParseHelpFile(text.str()));
}
BENCHMARK(ShippedIndex);

void LargestPage(benchmark::State& state) {
  std::string text = "title: Big Help\n== Contents\n";
  while (text.size() + 5 <= LargestHelpFile) text += "word ";
  Repaint(state, *ParseHelpFile(text));
}
BENCHMARK(LargestPage);

}  // namespace
