// One help topic as the viewer draws it: the title, the paragraphs wrapped to the width, and
// on the index the links to the other topics.
#pragma once

#include <optional>
#include <vector>

#include "platform/types.h"
#include "platform/window/help_file.h"

namespace plat::detail {

struct HelpLink {
  RECT area;  // client coordinates
  std::size_t topic;
};

struct HelpPage {
  std::vector<HelpLink> links;  // laid out down to the client's foot, those above it too
  bool more = false;            // the page goes on below the client's foot
  int end = 0;                  // where the page ends, its margin included (client coordinates), when it does
};

// Paints the topic over the whole client rectangle, `scroll` pixels of it above the client's
// top. Lines above the top are laid out but not drawn; lines below the foot are not laid out,
// so a long page costs what shows and what is scrolled past.
HelpPage DrawHelpPage(HDC dc, const RECT& client, const HelpFile& file, std::size_t topic, int scroll = 0);

// What the help viewer shows, while it is open: the topic, the link with the keyboard focus
// (-1 for none), the links as last drawn and the pixels of the page scrolled above the top.
struct HelpViewState {
  std::size_t topic;
  int focused;
  std::vector<HelpLink> links;
  int scroll;
};
std::optional<HelpViewState> ShownHelp();

}  // namespace plat::detail
