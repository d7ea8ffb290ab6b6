#include "shell/clock_options.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(options->zoom ? options->zoom->Factor() : 0, c.zoom);
  }
}

TEST(ClockOptions, BadZoomsAndUnknownOptionsAreNamed) {
  const std::vector<std::string> bad[] = {{"--zoom"}, {"--zoom", "0"}, {"--zoom", "5"}, {"--zoom", "2x"},
                                          {"--zoom", ""}, {"--colour"}};
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(ParseClockOptions(args, error));
    EXPECT_NE(error.find(args[0]), std::string::npos) << error;
  }
}

}  // namespace
