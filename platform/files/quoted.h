// Values from the command line, input or the environment, shown in a message.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// The value in single quotes as a terminal can show it safely: control bytes, bytes that are
// no UTF-8, the quote and the backslash escaped (\n, \t, \xHH, \', \\); the characters that
// turn the direction of the text or that a terminal shows as nothing (bidirectional controls,
// line and paragraph separators, the byte-order mark) as \uHHHH; printable UTF-8 kept. A
// value longer than 60 characters is cut there, and its length in bytes said.
std::string Quoted(std::string_view value);

// A path quoted the same way, cut only when longer than any path in use (200 characters), so
// that a message still names the file.
std::string QuotedPath(std::string_view path);

}  // namespace plat
