/*
 * Tables of argument lists check how ParseClockOptions separates its own options from the words it
 * passes on, and which lists it refuses with an error.
 */
#include "shell/clock_options.h"

#include <gtest/gtest.h>

namespace {

// The zoom option and its value are taken out wherever they stand and the rest joined by single
// spaces: "-noclip", "--zoom", "4", "x" leaves "-noclip x" and zoom 4.
TEST(ClockOptions, WordsThatAreNotOptionsFormTheCommandLine) {
  const struct {
    std::vector<std::string> args;
    std::string commandLine;
    int zoom;  // 0: none given
  } cases[] = {
      {{}, "", 0},
      {{"noclip"}, "noclip", 0},
      {{"--zoom", "2", "/noclip"}, "/noclip", 2},
      {{"-noclip", "--zoom", "4", "x"}, "-noclip x", 4},
      {{"--noclip"}, "--noclip", 0},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto options = ParseClockOptions(c.args, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->commandLine, c.commandLine);
    // Zero can stand for no zoom because a zoom of 0 is itself refused, as the next test checks.
    EXPECT_EQ(options->zoom ? options->zoom->Factor() : 0, c.zoom);
  }
}

// Each error names the word at fault. Every other word starting with a dash is an unknown
// option, as "--colour" is.
TEST(ClockOptions, BadZoomsAndUnknownOptionsAreNamed) {
  const struct {
    std::vector<std::string> args;
    const char* named;
  } cases[] = {
      {{"--zoom"}, "--zoom"},         {{"--zoom", "0"}, "--zoom"}, {{"--zoom", "5"}, "--zoom"},
      {{"--zoom", "2x"}, "--zoom"},   {{"--zoom", ""}, "--zoom"},  {{"--colour"}, "'--colour'"},
      {{"-v"}, "'-v'"},               {{"-x"}, "'-x'"},            {{"-"}, "'-'"},
      {{"noclip", "-zoom", "2"}, "'-zoom'"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so an earlier message cannot satisfy the search.
    std::string error;
    EXPECT_FALSE(ParseClockOptions(c.args, error)) << c.named;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
}

}  // namespace
