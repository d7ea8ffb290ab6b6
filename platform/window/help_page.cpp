/*
 * Lays out and paints one help topic from top to bottom, with y carrying the next free position
 * from title to paragraphs to links. Work stops once y reaches the bottom of the client area. The
 * link rectangles returned are the ones just drawn, so the viewer can use them for clicks and the
 * focus mark.
 */
#include "platform/window/help_page.h"

#include <algorithm>
#include <string_view>

#include "platform/draw/gdi.h"
#include "platform/window/look.h"

namespace plat::detail {
namespace {

constexpr int Margin = 10;
constexpr COLORREF LinkColour = RGB(0, 128, 0);

// Draws words from (x, y) wrapped at `right`; returns the y below the last line. Lines that
// would start below `bottom` are neither laid out nor drawn: a long page costs what shows.
int DrawWrapped(HDC dc, std::string_view text, int x, int y, int right, int bottom) {
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  std::string line;
  // Moves y down even when the line is empty, so an empty text still takes up one line.
  auto flush = [&] {
    if (!line.empty()) TextOut(dc, x, y, line.c_str(), static_cast<int>(line.size()));
    y += tm.tmHeight;
    line.clear();
  };
  constexpr std::string_view Spaces = " \t\n\v\f\r";
  for (std::size_t start = text.find_first_not_of(Spaces); start != std::string_view::npos && y < bottom;) {
    const std::size_t end = std::min(text.find_first_of(Spaces, start), text.size());
    const std::string_view word = text.substr(start, end - start);
    std::string candidate = line;
    if (!candidate.empty()) candidate += ' ';
    candidate += word;
    // Wrapping needs a word already on the line. A single word wider than the page therefore stays
    // alone on its line and runs past `right`, instead of causing endless empty lines.
    if (!line.empty() && x + MeasureText(dc, candidate).cx > right) {
      flush();
      candidate = word;
    }
    line = std::move(candidate);
    start = text.find_first_not_of(Spaces, end);
  }
  // Draws the last, unfinished line, unless the loop stopped because the page was full.
  if (y < bottom) flush();
  return y;
}

}  // namespace

// The topic must be a valid index into file.topics; it is not checked here.
std::vector<HelpLink> DrawHelpPage(HDC dc, const RECT& client, const HelpFile& file, std::size_t topic) {
  FillColor(dc, client, ColorWhite);
  const HelpTopic& shown = file.topics[topic];
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorBlack);
  SelectObject(dc, SystemFont());
  int y = DrawWrapped(dc, shown.title, Margin, 8, client.right - Margin, client.bottom) + 6;
  SelectObject(dc, DialogFont());
  for (std::size_t i = 0; i < shown.paragraphs.size() && y < client.bottom; ++i)
    y = DrawWrapped(dc, shown.paragraphs[i], Margin, y, client.right - Margin, client.bottom) + 6;
  std::vector<HelpLink> links;
  // Only the index, topic 0, lists links, and its loop starts at 1 so that it does not link to
  // itself.
  if (topic != 0) return links;
  SetTextColor(dc, LinkColour);
  for (std::size_t i = 1; i < file.topics.size() && y < client.bottom; ++i) {
    const std::string& title = file.topics[i].title;
    SIZE s = MeasureText(dc, title);
    TextOut(dc, Margin + 8, y, title.c_str(), static_cast<int>(title.size()));
    FillColor(dc, {Margin + 8, y + s.cy - 1, Margin + 8 + s.cx, y + s.cy}, LinkColour);
    // Links that would start below the client area are not returned, so keyboard focus cannot
    // reach them either.
    links.push_back({{Margin + 8, y, Margin + 8 + s.cx, y + s.cy}, i});
    y += s.cy + 2;
  }
  return links;
}

}  // namespace plat::detail
