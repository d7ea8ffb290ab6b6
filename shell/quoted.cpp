/*
 * Turns a value of unknown bytes into quoted text for a message. Quoted walks it from the front,
 * one shown character a turn, and takes the first form that fits: an escaped quote or backslash,
 * plain ASCII, a sequence PrintableUtf8 accepts, or one escaped byte. A rejected sequence costs
 * only its first byte; the next turn tries again behind it.
 */
#include "shell/quoted.h"

#include <cstdio>

namespace {

constexpr std::size_t ShownCharacters = 60;

// The length of the well-formed UTF-8 sequence at the start of text that encodes a printable
// character (not a C1 control, which some terminals take as the start of a command), or 0.
std::size_t PrintableUtf8(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || text.size() < length) return 0;
  // The mask keeps the lead byte's payload. For E2 82 AC the length is 3, 0x7F >> 3 is 0x0F and
  // leaves 2; the two following bytes make it 0x82, then 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = code >= smallest[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  return valid && code >= 0xA0 ? length : 0;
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
