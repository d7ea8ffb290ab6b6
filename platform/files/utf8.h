// Reading UTF-8 one character at a time.
#pragma once

#include <cstddef>
#include <string_view>

namespace plat {

// The length of the well-formed UTF-8 sequence at the start of text (a shortest form, no
// surrogate, nothing above U+10FFFF), with the character it encodes in code; 0 when the text
// is empty or does not start with one.
std::size_t Utf8Sequence(std::string_view text, char32_t& code);

}  // namespace plat
