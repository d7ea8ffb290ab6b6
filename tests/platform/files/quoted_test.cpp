#include "platform/files/quoted.h"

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
      {"txt.\xe2\x80\xae" "exe", "'txt.\\u202E" "exe'"},  // right-to-left override: shows as "exe.txt"
      {"\xef\xbb\xbf" "a\xe2\x81\xa6" "b\xe2\x81\xa9\xd8\x9c\xe2\x80\x8f\xe2\x80\xa8",
       "'\\uFEFF" "a\\u2066" "b\\u2069\\u061C\\u200F\\u2028'"},  // BOM, isolate, marks, line separator
      {"\xe2\x80\xa7\xe2\x80\xaf", "'\xe2\x80\xa7\xe2\x80\xaf'"},  // their printable neighbours stay
      {std::string(60, 'A'), "'" + std::string(60, 'A') + "'"},
      {std::string(61, 'A'), "'" + std::string(60, 'A') + "'... (61 bytes)"},
      {std::string(59, 'A') + "\xc3\xa4\xc3\xa4", "'" + std::string(59, 'A') + "\xc3\xa4'... (63 bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::Quoted(c.value), c.shown);
}

// A path is escaped alike, and cut only past 200 characters, so that a message still names it.
TEST(QuotedPath, IsCutOnlyPastAnyPathInUse) {
  const std::string deep = "/home/someone/" + std::string(180, 'd') + "/lumivane.ini";
  EXPECT_EQ(plat::QuotedPath("/tmp/x\x1b]0;pwned\a"), "'/tmp/x\\x1B]0;pwned\\x07'");
  EXPECT_EQ(plat::QuotedPath(deep.substr(0, 200)), "'" + deep.substr(0, 200) + "'");
  EXPECT_EQ(plat::QuotedPath(deep), "'" + deep.substr(0, 200) + "'... (207 bytes)");
  EXPECT_EQ(plat::QuotedPath(std::string(3000, 'x')), "'" + std::string(200, 'x') + "'... (3000 bytes)");
}

}  // namespace
