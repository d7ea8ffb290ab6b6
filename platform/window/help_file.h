// Help files in a plain-text format of our own:
//
//   title: Lumivane Help          the viewer's caption (optional, before the first topic)
//   == Contents                   a topic's title; the first topic is the index
//   keywords: Location, Place     optional, right after the title: words that find the topic
//   Text of the topic. Lines join into paragraphs; a blank line ends a paragraph.
//
// Lines starting with '#' before the first topic are comments.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct HelpTopic {
  std::string title;
  std::vector<std::string> keywords;
  std::vector<std::string> paragraphs;
};

struct HelpFile {
  std::string title;
  std::vector<HelpTopic> topics;  // never empty
  // The topic whose keyword or title matches (without regard to case), else the index.
  std::size_t Find(std::string_view keyword) const;
};

// Nothing when the text holds no topic.
std::optional<HelpFile> ParseHelpFile(std::string_view text);

// Where a help file is found: a relative name is tried in the current directory, then beside
// the program and in its data directory (../share/lumivane from the program), so an install
// under any prefix finds its help. Backslashes count as separators, so ".\x.hlp" means
// "./x.hlp". Nothing when no readable file is there.
std::optional<std::filesystem::path> FindHelpFile(const char* name);

}  // namespace plat
