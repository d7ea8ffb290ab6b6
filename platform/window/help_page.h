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

// Paints the topic over the whole client rectangle; returns the links drawn.
std::vector<HelpLink> DrawHelpPage(HDC dc, const RECT& client, const HelpFile& file, std::size_t topic);

// What the help viewer shows, while it is open: the topic, the link with the keyboard focus
// (-1 for none) and the links as last drawn.
struct HelpViewState {
  std::size_t topic;
  int focused;
  std::vector<HelpLink> links;
};
std::optional<HelpViewState> ShownHelp();

}  // namespace plat::detail
