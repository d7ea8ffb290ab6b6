// An INI text held as its lines, so that changing one key keeps everything else as it was:
// comments, blank lines, spelling, order, line ends and a leading UTF-8 byte-order mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class IniFile {
 public:
  static IniFile Parse(std::string_view text);
  std::string Text() const;

  // Section and key names compare without regard to case; values read without their
  // surrounding blanks.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Nothing is changed, and the reason is returned, for a name or value that would not read
  // back as written (a line break, an empty name, "]" in a section name, "=" in a key...).
  std::optional<std::string> Set(std::string_view section, std::string_view key, std::string_view value);
  void Remove(std::string_view section, std::string_view key);
  void RemoveSection(std::string_view section);

 private:
  struct Line {
    std::string text;
    std::string end;  // "\n", "\r\n", or "" for a last line without one
  };
  // [first, last) line indexes of a section's body.
  struct Span {
    std::size_t header, first, last;
  };
  std::optional<Span> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(const Span& span, std::string_view key) const;
  void Insert(std::size_t at, std::string text);

  std::vector<Line> lines_;
  std::string newline_ = "\n";  // the file's own, for lines we add
  bool byteOrderMark_ = false;
};

}  // namespace plat
