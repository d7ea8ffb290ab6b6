#include "shell/quoted.h"

#include <gtest/gtest.h>

namespace {

TEST(Quoted, WhatATerminalWouldActOnIsEscaped) {
  const struct {
    std::string value, shown;
  } cases[] = {
      {"plain 1994", "'plain 1994'"},
      {"", "''"},
      {"a\x1b[2Jb", "'a\\x1B[2Jb'"},              // an escape sequence that clears the screen
      {std::string("a\0b", 3), "'a\\x00b'"},      // NUL
      {"tab\there\r\n", "'tab\\there\\x0D\\n'"},
      {"it's a \\", "'it\\'s a \\\\'"},
      {"B\xc3\xa4ume \xe2\x98\x80", "'B\xc3\xa4ume \xe2\x98\x80'"},  // printable UTF-8 stays
      {"\xc2\x9b" "2J", "'\\xC2\\x9B2J'"},        // C1 control: the terminal's one-byte CSI
      {"\xff\xc3", "'\\xFF\\xC3'"},               // no UTF-8, or cut short
      {"\xc0\xaf", "'\\xC0\\xAF'"},               // overlong
      {"\xed\xa0\x80", "'\\xED\\xA0\\x80'"},      // a surrogate
      {std::string(60, 'A'), "'" + std::string(60, 'A') + "'"},
      {std::string(61, 'A'), "'" + std::string(60, 'A') + "'... (61 bytes)"},
      {std::string(59, 'A') + "\xc3\xa4\xc3\xa4", "'" + std::string(59, 'A') + "\xc3\xa4'... (63 bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Quoted(c.value), c.shown);
}

}  // namespace
