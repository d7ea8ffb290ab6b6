#include "shell/quoted.h"

#include <cstdio>

#include "platform/files/utf8.h"

namespace {

constexpr std::size_t ShownCharacters = 60;

// The length of the well-formed UTF-8 sequence at the start of text that encodes a printable
// character (not a C1 control, which some terminals take as the start of a command), or 0.
std::size_t PrintableUtf8(std::string_view text) {
  char32_t code = 0;
  const std::size_t length = plat::Utf8Sequence(text, code);
  return code >= 0xA0 ? length : 0;
}

}  // namespace

std::string Quoted(std::string_view value) {
  std::string out = "'";
  std::size_t shown = 0, at = 0;
  // An escape counts as one shown character, so sixty newlines fill the limit with 120 characters
  // of output.
  for (; at < value.size() && shown < ShownCharacters; ++shown) {
    const unsigned char c = static_cast<unsigned char>(value[at]);
    if (c == '\'' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else if (const std::size_t length = PrintableUtf8(value.substr(at))) {
      out += value.substr(at, length);
      at += length;
      continue;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
    ++at;
  }
  out += '\'';
  if (at < value.size()) out += "... (" + std::to_string(value.size()) + " bytes)";
  return out;
}
