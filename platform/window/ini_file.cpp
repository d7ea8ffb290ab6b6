/*
 * Edits INI text while leaving untouched lines exactly as they were: parsing splits the text into
 * lines, each kept with its own line end, and joining them gives the same bytes back. A lookup
 * finds the section header first and then a key within that section's range of line indexes. Those
 * indexes hold only until a line is inserted or erased. Names match without regard to case or
 * outer blanks, and the first match wins.
 */
#include "platform/window/ini_file.h"

#include <algorithm>
#include <cctype>

namespace plat {
namespace {

// Some editors start a UTF-8 file with a byte-order mark; it is no part of the first line.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Expects a trimmed line. The empty test comes first because line[0] needs a character.
bool IsComment(std::string_view line) { return line.empty() || line[0] == ';' || line[0] == '#'; }

// The name of a section header line, or nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  // Text after the first "]" is ignored: "[ Main ] ; note" names the section "Main".
  auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// Both are views into the line that was split, so they end with that line's text.
struct KeyValue {
  std::string_view key, value;
};
std::optional<KeyValue> SplitKey(std::string_view line) {
  std::string_view t = Trim(line);
  if (IsComment(t)) return std::nullopt;
  // The first "=" splits the line: "path = a=b" gives the key "path" and the value "a=b".
  auto eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyValue{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

// Gives the reason why an entry could not be read back as written, or null when it can be stored.
// The checks mirror the reader: a line break would start another line, "]" would cut the section
// name short and "=" the key.
const char* Unstorable(std::string_view section, std::string_view key, std::string_view value) {
  auto hasBreak = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
  // Must run before trimming, which would hide a line break at either end of a name.
  if (hasBreak(section) || hasBreak(key) || hasBreak(value)) return "a line break in a section, key or value";
  section = Trim(section);
  key = Trim(key);
  if (section.empty() || key.empty()) return "an empty section or key name";
  if (section.find(']') != std::string_view::npos) return "\"]\" in a section name";
  if (key.find('=') != std::string_view::npos) return "\"=\" in a key name";
  if (key[0] == '[' || IsComment(key)) return "a key name that reads as a section or a comment";
  return nullptr;
}

}  // namespace

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  ini.byteOrderMark_ = text.starts_with(ByteOrderMark);
  if (ini.byteOrderMark_) text.remove_prefix(ByteOrderMark.size());
  bool newlineKnown = false;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    // "a=1\r\nb" becomes "a=1" with "\r\n", then "b" with no line end. A "\r" without "\n" behind
    // it stays part of the text.
    const bool crlf = end < text.size() && end > 0 && text[end - 1] == '\r';
    const char* lineEnd = end == text.size() ? "" : crlf ? "\r\n" : "\n";
    ini.lines_.push_back(Line{std::string(text.substr(0, crlf ? end - 1 : end)), lineEnd});
    // The first line end found becomes the one for lines added later; existing lines keep their
    // own, even in a mixed file.
    if (*lineEnd && !newlineKnown) ini.newline_ = lineEnd;
    newlineKnown = newlineKnown || *lineEnd;
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return ini;
}

std::string IniFile::Text() const {
  std::string out(byteOrderMark_ ? ByteOrderMark : "");
  for (const Line& l : lines_) {
    out += l.text;
    out += l.end;
  }
  return out;
}

// The range runs from the line after the header up to the next header or the end, with `last`
// exclusive. For the lines "[A]", "x=1", "[B]", section A gives {0, 1, 2}. A repeated section of
// the same name is not looked at.
std::optional<IniFile::Span> IniFile::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    auto name = SectionName(lines_[i].text);
    if (!name || !SameName(*name, Trim(section))) continue;
    std::size_t last = i + 1;
    while (last < lines_.size() && !SectionName(lines_[last].text)) ++last;
    return Span{i, i + 1, last};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKey(const Span& span, std::string_view key) const {
  for (std::size_t i = span.first; i < span.last; ++i) {
    auto kv = SplitKey(lines_[i].text);
    if (kv && SameName(kv->key, Trim(key))) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  auto span = FindSection(section);
  if (!span) return std::nullopt;
  auto at = FindKey(*span, key);
  if (!at) return std::nullopt;
  // FindKey returns only lines that SplitKey accepts, so the result can be dereferenced unchecked.
  return std::string(SplitKey(lines_[*at].text)->value);
}

// A line added at the end first gives the old last line the line end it lacked.
void IniFile::Insert(std::size_t at, std::string text) {
  // Without this, adding "c=3" after an unterminated "b=2" would give "b=2c=3".
  if (at == lines_.size() && at > 0 && lines_.back().end.empty()) lines_.back().end = newline_;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), newline_});
}

std::optional<std::string> IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  // A returned text is the reason for refusal, and the lines are then unchanged; nothing returned
  // means the value was set.
  if (const char* reason = Unstorable(section, key, value)) return reason;
  // Built by appending: a chain of + here trips a false -Wrestrict in GCC 12 at -O3.
  std::string line(Trim(key));
  line += '=';
  line += value;
  auto span = FindSection(section);
  if (!span) {
    // Sets a new section off with one blank line, unless the file is empty or already ends in one.
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) Insert(lines_.size(), "");
    std::string header = "[";
    header += Trim(section);
    header += ']';
    Insert(lines_.size(), std::move(header));
    Insert(lines_.size(), std::move(line));
  } else if (auto at = FindKey(*span, key)) {
    // Only the text is replaced, so the line keeps its line end; indentation and blanks around the
    // old "=" are lost.
    lines_[*at].text = std::move(line);
  } else {
    // New keys go after the section's last non-blank line, so a blank separator stays last.
    std::size_t insert = span->last;
    while (insert > span->first && Trim(lines_[insert - 1].text).empty()) --insert;
    // With "[A]", "x=1", a blank and "[B]", the range ends at 3 and the new key goes in at 2,
    // ahead of the blank.
    Insert(insert, std::move(line));
  }
  return std::nullopt;
}
// Removes the first matching line only, so a later duplicate of the key in that section becomes
// the one Get returns. A missing section or key changes nothing.
void IniFile::Remove(std::string_view section, std::string_view key) {
  auto span = FindSection(section);
  if (!span) return;
  if (auto at = FindKey(*span, key)) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*at));
}

// Takes everything up to the next header, including blank lines and any comment placed just above
// that header.
void IniFile::RemoveSection(std::string_view section) {
  if (auto span = FindSection(section))
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(span->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(span->last));
}

}  // namespace plat
