// The demonstration's input script, shared by its end-to-end test (which types and clicks
// with xdotool) and its headless replay (which injects the same input): one input a line,
// in logical screen pixels.
//
//   type TEXT        lower-case letters and digits
//   key A+B          keys pressed together, by their xdotool names (alt+space, Return, F4)
//   click X Y        the pointer moved there, then the left button clicked
//   doubleclick X Y
//   move X Y
//   check NAME       the screen is compared here
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace demo {

struct Step {
  std::string verb;
  std::string text;
  plat::POINT at;
};

// The steps before the line "check until"; none when the file lacks it.
std::optional<std::vector<Step>> ReadSteps(const std::string& path, const std::string& until);
// Injects one step each time the message loop would wait; after the last, writes the
// headless screen to `output` and ends the program.
void Replay(std::vector<Step> steps, std::string output);

}  // namespace demo
