#include "platform/window/ini_file.h"

#include <algorithm>
#include <cctype>

namespace plat {
namespace {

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

bool IsComment(std::string_view line) { return line.empty() || line[0] == ';' || line[0] == '#'; }

// The name of a section header line, or nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct KeyValue {
  std::string_view key, value;
};
std::optional<KeyValue> SplitKey(std::string_view line) {
  std::string_view t = Trim(line);
  if (IsComment(t)) return std::nullopt;
  auto eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyValue{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

}  // namespace

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      ini.crlf_ = true;
    }
    ini.lines_.emplace_back(line);
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return ini;
}

std::string IniFile::Text() const {
  std::string out;
  for (const std::string& l : lines_) {
    out += l;
    out += crlf_ ? "\r\n" : "\n";
  }
  return out;
}

std::optional<IniFile::Span> IniFile::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    auto name = SectionName(lines_[i]);
    if (!name || !SameName(*name, Trim(section))) continue;
    std::size_t last = i + 1;
    while (last < lines_.size() && !SectionName(lines_[last])) ++last;
    return Span{i, i + 1, last};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKey(const Span& span, std::string_view key) const {
  for (std::size_t i = span.first; i < span.last; ++i) {
    auto kv = SplitKey(lines_[i]);
    if (kv && SameName(kv->key, Trim(key))) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  auto span = FindSection(section);
  if (!span) return std::nullopt;
  auto at = FindKey(*span, key);
  if (!at) return std::nullopt;
  return std::string(SplitKey(lines_[*at])->value);
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string line = std::string(Trim(key)) + "=" + std::string(value);
  auto span = FindSection(section);
  if (!span) {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(Trim(section)) + "]");
    lines_.push_back(line);
    return;
  }
  if (auto at = FindKey(*span, key)) {
    lines_[*at] = line;
    return;
  }
  // New keys go after the section's last non-blank line, so a blank separator stays last.
  std::size_t insert = span->last;
  while (insert > span->first && Trim(lines_[insert - 1]).empty()) --insert;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), line);
}

void IniFile::Remove(std::string_view section, std::string_view key) {
  auto span = FindSection(section);
  if (!span) return;
  if (auto at = FindKey(*span, key)) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*at));
}

void IniFile::RemoveSection(std::string_view section) {
  if (auto span = FindSection(section))
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(span->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(span->last));
}

}  // namespace plat
