// An INI text held as its lines, so that changing one key keeps everything else as it was:
// comments, blank lines, spelling and order.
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

  // Section and key names compare without regard to case.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);
  void Remove(std::string_view section, std::string_view key);
  void RemoveSection(std::string_view section);

 private:
  // [first, last) line indexes of a section's body; npos when it is missing.
  struct Span {
    std::size_t header, first, last;
  };
  std::optional<Span> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(const Span& span, std::string_view key) const;

  std::vector<std::string> lines_;  // as read, without the line ends
  bool crlf_ = false;
};

}  // namespace plat
