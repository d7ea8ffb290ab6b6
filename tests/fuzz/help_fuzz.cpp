// Any text as a help file: a file or none; each topic laid out in the viewer, at its usual
// width and at a narrow one, with links only to topics that exist.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/draw/gdi.h"
#include "platform/window/help_file.h"
#include "platform/window/help_page.h"

using namespace plat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto file = ParseHelpFile(text);
  if (!file) return 0;
  if (file->topics.empty() || file->Find(text.substr(0, text.find('\n'))) >= file->topics.size()) std::abort();
  HDC dc = CreateCompatibleDC(HDC());
  for (int width : {430, 40}) {
    HBITMAP page = CreateCompatibleBitmap(dc, width, 120);
    HBITMAP previous = SelectObject(dc, page);
    for (std::size_t topic = 0; topic < std::min<std::size_t>(file->topics.size(), 4); ++topic)
      for (const detail::HelpLink& link : detail::DrawHelpPage(dc, {0, 0, width, 120}, *file, topic).links)
        if (link.topic == 0 || link.topic >= file->topics.size()) std::abort();
    SelectObject(dc, previous);
    DeleteObject(page);
  }
  DeleteDC(dc);
  return 0;
}
