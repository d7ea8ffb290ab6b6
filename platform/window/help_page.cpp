#include "platform/window/help_page.h"

#include <sstream>

#include "platform/draw/gdi.h"
#include "platform/window/look.h"

namespace plat::detail {
namespace {

constexpr int Margin = 10;
constexpr COLORREF LinkColour = RGB(0, 128, 0);

// Draws words from (x, y) wrapped at `right`; returns the y below the last line.
int DrawWrapped(HDC dc, const std::string& text, int x, int y, int right) {
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  std::istringstream words(text);
  std::string line, word;
  auto flush = [&] {
    if (!line.empty()) TextOut(dc, x, y, line.c_str(), static_cast<int>(line.size()));
    y += tm.tmHeight;
    line.clear();
  };
  while (words >> word) {
    std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && x + MeasureText(dc, candidate).cx > right) {
      flush();
      candidate = word;
    }
    line = candidate;
  }
  flush();
  return y;
}

}  // namespace

std::vector<HelpLink> DrawHelpPage(HDC dc, const RECT& client, const HelpFile& file, std::size_t topic) {
  FillColor(dc, client, ColorWhite);
  const HelpTopic& shown = file.topics[topic];
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorBlack);
  SelectObject(dc, SystemFont());
  int y = DrawWrapped(dc, shown.title, Margin, 8, client.right - Margin) + 6;
  SelectObject(dc, DialogFont());
  for (const std::string& p : shown.paragraphs) y = DrawWrapped(dc, p, Margin, y, client.right - Margin) + 6;
  std::vector<HelpLink> links;
  if (topic != 0) return links;
  SetTextColor(dc, LinkColour);
  for (std::size_t i = 1; i < file.topics.size(); ++i) {
    const std::string& title = file.topics[i].title;
    SIZE s = MeasureText(dc, title);
    TextOut(dc, Margin + 8, y, title.c_str(), static_cast<int>(title.size()));
    FillColor(dc, {Margin + 8, y + s.cy - 1, Margin + 8 + s.cx, y + s.cy}, LinkColour);
    links.push_back({{Margin + 8, y, Margin + 8 + s.cx, y + s.cy}, i});
    y += s.cy + 2;
  }
  return links;
}

}  // namespace plat::detail
