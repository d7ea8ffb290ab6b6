// Help files in a plain-text format of our own:
//
//   title: Lumivane Help          the viewer's caption (optional, before the first topic)
//   == Contents                   a topic's title; the first topic is the index
//   keywords: Location, Place     optional, right after the title: words that find the topic
//   Text of the topic. Lines join into paragraphs; a blank line ends a paragraph.
//
// Lines starting with '#' before the first topic are comments.
#pragma once

#include <cstdint>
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

// The largest help file read: hundreds of times the shipped one, and small enough that the
// viewer never stalls the program on it.
constexpr std::uintmax_t LargestHelpFile = 1 << 20;

// Where a help file is found: a relative name is tried in the current directory, then beside
// the program and in its data directory (../share/lumivane from the program), so an install
// under any prefix finds its help. Backslashes count as separators, so ".\x.hlp" means
// "./x.hlp". Nothing when no readable regular file of at most LargestHelpFile bytes is there.
std::optional<std::filesystem::path> FindHelpFile(const char* name);

// The help file found for name, parsed; nothing when none is found, it grew past
// LargestHelpFile meanwhile, or it holds no topic.
std::optional<HelpFile> LoadHelpFile(const char* name);

}  // namespace plat
