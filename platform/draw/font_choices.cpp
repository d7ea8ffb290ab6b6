/*
 * Keeps the font file found for each font request in a text file, so that a later run can reuse
 * the answers. Beside them it stores the Fontconfig environment and the state of each watched
 * path; the answers hold only while both are unchanged. Writing formats the whole text before it
 * touches the disk, and reading accepts a file whole or not at all. The formatter and the parser
 * must change together, since each relies on the other's separators.
 */
#include "platform/draw/font_choices.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "platform/files/private_folders.h"
#include "platform/files/read_file.h"
#include "platform/files/replace_file.h"

namespace plat::draw {
namespace {

constexpr std::string_view FirstLine = "lumivane font choices 1";
// Far above what a run writes (a few hundred paths): anything larger is not ours.
constexpr std::size_t LargestFontChoices = std::size_t(1) << 20;

// An unset variable and an empty one both give an empty string, so a change between the two goes
// unnoticed.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The format has no escapes: a newline would end a record early, and a tab would split a font
// record in the wrong place.
bool Carries(std::string_view text, bool tabsToo) {
  return text.find('\n') == std::string_view::npos && (!tabsToo || text.find('\t') == std::string_view::npos);
}

// The next space-separated word of line, taken off it.
std::string_view Word(std::string_view& line) {
  // With no space left, the whole rest is the word and the line becomes empty. Taking a word from
  // "path 5 9 /a b" gives "path" and leaves "5 9 /a b".
  const std::size_t end = std::min(line.find(' '), line.size());
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(std::min(end + 1, line.size()));
  return word;
}

template <class Number>
std::optional<Number> NumberIn(std::string_view word) {
  Number n{};
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
  // The number must fill the word, so "12x" is refused rather than read as 12.
  if (error != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return n;
}

std::optional<bool> FlagIn(std::string_view word) {
  if (word == "0") return false;
  if (word == "1") return true;
  return std::nullopt;
}

bool ParseLine(std::string_view line, FontChoices& into) {
  const std::string_view kind = Word(line);
  if (kind == "env") {
    // The first equals sign ends the name, so a value may contain more of them.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) return false;
    into.environment.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    return true;
  }
  if (kind == "path") {
    auto modified = NumberIn<std::int64_t>(Word(line));
    auto size = NumberIn<std::int64_t>(Word(line));
    // What is left after the two numbers is the path, spaces included.
    if (!modified || !size || line.empty()) return false;
    into.watched.push_back({std::string(line), *modified, *size});
    return true;
  }
  if (kind == "font") {
    // Declarators are evaluated from left to right, so the first flag is bold and the second
    // italic, as the formatter writes them.
    auto bold = FlagIn(Word(line)), italic = FlagIn(Word(line));
    auto index = NumberIn<int>(Word(line));
    const std::size_t tab = line.find('\t');
    // One tab only: the writer never writes a tab within the family or the file.
    if (!bold || !italic || !index || tab == std::string_view::npos || tab + 1 == line.size() ||
        line.find('\t', tab + 1) != std::string_view::npos)
      return false;
    into.chosen.push_back({{std::string(line.substr(0, tab)), *bold, *italic}, {std::string(line.substr(tab + 1)), *index}});
    return true;
  }
  return false;
}

}  // namespace

PathState StateOf(const std::string& path) {
  struct stat s {};
  // A path that cannot be examined is still recorded, with the default time and size, so its later
  // appearance counts as a change.
  if (::stat(path.c_str(), &s) != 0) return {path};
  // Seconds and nanoseconds become one number: 5 s and 7 ns give 5000000007.
  return {path, std::int64_t(s.st_mtim.tv_sec) * 1'000'000'000 + s.st_mtim.tv_nsec, std::int64_t(s.st_size)};
}

Environment FontconfigEnvironment() {
  // Its own variables, the locale that picks its default language, and the folders its
  // user configuration and caches are looked for in.
  static constexpr const char* Names[] = {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FC_LANG",
                                          "LC_ALL",          "LC_CTYPE",        "LANG",               "HOME",
                                          "XDG_CONFIG_HOME", "XDG_CACHE_HOME",  "XDG_DATA_HOME"};
  Environment now;
  // Each name is listed, set or not, and in a fixed order, so that two results can be compared
  // directly.
  for (const char* name : Names) now.emplace_back(name, Env(name));
  return now;
}

std::optional<FontFile> FontChoices::Find(const FontRequest& request) const {
  auto found = std::find_if(chosen.begin(), chosen.end(), [&](const auto& c) { return c.first == request; });
  return found == chosen.end() ? std::nullopt : std::optional<FontFile>(found->second);
}

void FontChoices::Add(const FontRequest& request, const FontFile& file) {
  // Dropping the earlier answer keeps at most one entry for a request added here.
  std::erase_if(chosen, [&](const auto& c) { return c.first == request; });
  chosen.push_back({request, file});
  // A path already watched keeps its first recorded state, so a change to the file since then
  // still shows in StillHold.
  if (std::none_of(watched.begin(), watched.end(), [&](const PathState& w) { return w.path == file.path; }))
    watched.push_back(StateOf(file.path));
}

bool FontChoices::StillHold() const {
  // One changed variable or path invalidates all the choices. The environment is compared first,
  // which spares examining the files when it differs.
  return environment == FontconfigEnvironment() &&
         std::all_of(watched.begin(), watched.end(), [](const PathState& w) { return StateOf(w.path) == w; });
}

std::optional<std::string> FormatFontChoices(const FontChoices& choices) {
  std::string text(FirstLine);
  text += '\n';
  for (const auto& [name, value] : choices.environment) {
    // An equals sign in the name would move the point where the parser splits the record.
    if (!Carries(name, false) || !Carries(value, false) || name.find('=') != std::string::npos) return std::nullopt;
    text += "env " + name + "=" + value + "\n";
  }
  for (const PathState& w : choices.watched) {
    // The path comes last on its line, so a tab in it does no harm here, unlike in a font record.
    if (!Carries(w.path, false)) return std::nullopt;
    text += "path " + std::to_string(w.modifiedNs) + " " + std::to_string(w.size) + " " + w.path + "\n";
  }
  for (const auto& [request, file] : choices.chosen) {
    if (!Carries(request.family, true) || !Carries(file.path, true)) return std::nullopt;
    // A bold, upright request for family Sans answered by index 0 of /f/a.ttf becomes "font 1 0 0
    // Sans", a tab and "/f/a.ttf".
    text += "font " + std::string(request.bold ? "1" : "0") + (request.italic ? " 1 " : " 0 ") +
            std::to_string(file.index) + " " + request.family + "\t" + file.path + "\n";
  }
  return text;
}

std::optional<FontChoices> ParseFontChoices(std::string_view text) {
  // A text cut off within a line is refused here. The closing newline also guarantees that each
  // search in the loop finds one.
  if (text.empty() || text.back() != '\n') return std::nullopt;
  FontChoices choices;
  bool first = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (first ? line != FirstLine : !ParseLine(line, choices)) return std::nullopt;
    first = false;
  }
  return choices;
}

std::string FontChoicesPath() {
  // A relative XDG_CACHE_HOME is passed over in favour of HOME.
  if (std::string x = Env("XDG_CACHE_HOME"); !x.empty() && x[0] == '/') return x + "/lumivane/font-choices";
  if (std::string h = Env("HOME"); !h.empty()) return h + "/.cache/lumivane/font-choices";
  return "";
}

std::optional<FontChoices> ReadFontChoices(const std::string& path) {
  std::string why;
  const std::optional<std::string> text = ReadWholeFile(path, LargestFontChoices, why);
  // The reason for a failed read is dropped: an unreadable file and a malformed one both give
  // nothing.
  return text ? ParseFontChoices(*text) : std::nullopt;
}

bool WriteFontChoices(const std::string& path, const FontChoices& choices) {
  const std::optional<std::string> text = FormatFontChoices(choices);
  // Choices that cannot be formatted stop here, before any folder is created or the old file
  // replaced.
  return text && CreatePrivateFolders(std::filesystem::path(path).parent_path().string()) &&
         !ReplaceFile(path, *text);
}

}  // namespace plat::draw
