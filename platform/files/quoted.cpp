#include "platform/files/quoted.h"

#include <cstdio>

#include "platform/files/utf8.h"

namespace plat {
namespace {

constexpr std::size_t ShownCharacters = 60, ShownPathCharacters = 200;

// Characters that reorder or hide the text around them: the bidirectional marks, embeddings,
// overrides and isolates, the line and paragraph separators, and the byte-order mark.
bool Invisible(char32_t code) {
  return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

// The length of the well-formed UTF-8 sequence at the start of text, with the character it
// encodes, when that is not an ASCII or C1 control (some terminals take C1 as the start of a
// command); 0 otherwise.
std::size_t NonControlUtf8(std::string_view text, char32_t& code) {
  const std::size_t length = Utf8Sequence(text, code);
  return code >= 0xA0 ? length : 0;
}

// The value quoted, cut after shownCharacters characters.
std::string QuotedUpTo(std::string_view value, std::size_t shownCharacters) {
  std::string out = "'";
  std::size_t shown = 0, at = 0;
  for (; at < value.size() && shown < shownCharacters; ++shown) {
    const unsigned char c = static_cast<unsigned char>(value[at]);
    if (c == '\'' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else if (char32_t code = 0; const std::size_t length = NonControlUtf8(value.substr(at), code)) {
      if (Invisible(code)) {
        char escaped[12];
        std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(code));
        out += escaped;
      } else {
        out += value.substr(at, length);
      }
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

}  // namespace

std::string Quoted(std::string_view value) { return QuotedUpTo(value, ShownCharacters); }

std::string QuotedPath(std::string_view path) { return QuotedUpTo(path, ShownPathCharacters); }

}  // namespace plat
