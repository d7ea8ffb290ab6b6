/*
 * Lays a help topic out from top to bottom in one pass, with a running y that starts above the
 * client when the page is scrolled. The title, then the paragraphs, then on topic 0 the links each
 * take their space and pass y on. Layout stops once y reaches the foot, and whatever is left over
 * sets the flag that lets the viewer scroll further down.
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
// end above 0 are laid out, not drawn; lines that would start below `bottom` are neither, and
// `cut` is set when words are left for them.
int DrawWrapped(HDC dc, std::string_view text, int x, int y, int right, int bottom, bool& cut) {
  TEXTMETRIC tm;
  // Line height comes from the font selected in dc, so callers select it before the call.
  GetTextMetrics(dc, &tm);
  std::string line;
  auto flush = [&] {
    if (!line.empty() && y + tm.tmHeight > 0) TextOut(dc, x, y, line.c_str(), static_cast<int>(line.size()));
    y += tm.tmHeight;
    line.clear();
  };
  constexpr std::string_view Spaces = " \t\n\v\f\r";
  std::size_t start = text.find_first_not_of(Spaces);
  for (; start != std::string_view::npos && y < bottom;) {
    const std::size_t end = std::min(text.find_first_of(Spaces, start), text.size());
    const std::string_view word = text.substr(start, end - start);
    std::string candidate = line;
    if (!candidate.empty()) candidate += ' ';
    candidate += word;
    // A word wider than the space still gets a line of its own, running past `right`, since an
    // empty line is never flushed here.
    if (!line.empty() && x + MeasureText(dc, candidate).cx > right) {
      flush();
      candidate = word;
    }
    line = std::move(candidate);
    start = text.find_first_not_of(Spaces, end);
  }
  // Empty text also flushes, so it takes one line's height.
  if (y < bottom) flush();
  else if (!line.empty() || start != std::string_view::npos) cut = true;
  return y;
}

}  // namespace

HelpPage DrawHelpPage(HDC dc, const RECT& client, const HelpFile& file, std::size_t topic, int scroll) {
  FillColor(dc, client, ColorWhite);
  // Unchecked: topic must be below topics.size().
  const HelpTopic& shown = file.topics[topic];
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorBlack);
  SelectObject(dc, SystemFont());
  HelpPage page;
  const int right = client.right - Margin, bottom = client.bottom;
  int y = DrawWrapped(dc, shown.title, Margin, 8 - scroll, right, bottom, page.more) + 6;
  SelectObject(dc, DialogFont());
  std::size_t i = 0;
  for (; i < shown.paragraphs.size() && y < bottom; ++i)
    y = DrawWrapped(dc, shown.paragraphs[i], Margin, y, right, bottom, page.more) + 6;
  page.more = page.more || i < shown.paragraphs.size();
  if (topic == 0) {
    SetTextColor(dc, LinkColour);
    std::size_t k = 1;
    for (; k < file.topics.size() && y < bottom; ++k) {
      const std::string& title = file.topics[k].title;
      SIZE s = MeasureText(dc, title);
      TextOut(dc, Margin + 8, y, title.c_str(), static_cast<int>(title.size()));
      FillColor(dc, {Margin + 8, y + s.cy - 1, Margin + 8 + s.cx, y + s.cy}, LinkColour);
      // Links scrolled above the top are kept too, so links[k - 1] stays topic k and the viewer's
      // focus index survives scrolling.
      page.links.push_back({{Margin + 8, y, Margin + 8 + s.cx, y + s.cy}, k});
      y += s.cy + 2;
    }
    page.more = page.more || k < file.topics.size();
  }
  // With a foot at 380, an end of 300 and a scroll of 100, the viewer scrolls back to 20.
  page.end = y + Margin;
  return page;
}

}  // namespace plat::detail
