// Values from the command line or input, shown in a message.
#pragma once

#include <string>
#include <string_view>

// The value in single quotes as a terminal can show it safely: control bytes, bytes that are
// no UTF-8, the quote and the backslash escaped (\n, \t, \xHH, \', \\); printable UTF-8 kept.
// A value longer than 60 characters is cut there, and its length in bytes said.
std::string Quoted(std::string_view value);
