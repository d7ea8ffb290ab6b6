// The font files fontconfig chose, kept between runs in a small text file, so that a start
// draws its text without loading fontconfig's configuration (about a fifth of the time to the
// first picture). Kept choices hold while the environment that steers fontconfig is the same
// and every path it read to make them, and every chosen file, has the modification time and
// size it had then. Internal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::draw {

struct FontRequest {
  std::string family;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontRequest&) const = default;
};

struct FontFile {
  std::string path;
  int index = 0;  // the face within the file
  bool operator==(const FontFile&) const = default;
};

// What a path was: absent, or its modification time and size.
struct PathState {
  std::string path;
  std::int64_t modifiedNs = -1;  // -1: absent
  std::int64_t size = 0;
  bool operator==(const PathState&) const = default;
};
PathState StateOf(const std::string& path);

using Environment = std::vector<std::pair<std::string, std::string>>;

// The variables fontconfig reads, with their values now.
Environment FontconfigEnvironment();

struct FontChoices {
  Environment environment;
  std::vector<PathState> watched;
  std::vector<std::pair<FontRequest, FontFile>> chosen;

  std::optional<FontFile> Find(const FontRequest& request) const;
  // The request's file is chosen; the file is watched from now on.
  void Add(const FontRequest& request, const FontFile& file);
  // Whether the environment and every watched path are as they were.
  bool StillHold() const;
};

// Nothing when some text holds a character the format cannot carry (a line break, or a tab
// in a family or font path).
std::optional<std::string> FormatFontChoices(const FontChoices& choices);
// Nothing when the text is not one FormatFontChoices wrote.
std::optional<FontChoices> ParseFontChoices(std::string_view text);

// $XDG_CACHE_HOME/lumivane/font-choices, else ~/.cache/lumivane/font-choices; empty without
// either.
std::string FontChoicesPath();
std::optional<FontChoices> ReadFontChoices(const std::string& path);
// Writes the file whole, making its folder where missing; false when it cannot.
bool WriteFontChoices(const std::string& path, const FontChoices& choices);

}  // namespace plat::draw
