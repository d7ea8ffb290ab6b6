// An end-to-end test's input script, shared by the test (which types and clicks with
// xdotool, see lib.sh) and its headless replay (which injects the same input): one input a
// line, in logical screen pixels.
//
//   type TEXT        lower-case letters and digits
//   key A+B          keys pressed together, by their xdotool names (alt+space, Return, F4)
//   click X Y        the pointer moved there, then the left button clicked
//   doubleclick X Y
//   move X Y
//   down X Y         the pointer moved there, then the left button pressed and held
//   up X Y           the left button released there
//   wait MS          the replay lets MS milliseconds of time pass; on the desktop the next
//                    check's polling is the wait
//   check NAME [X Y W H]  the screen, or that region of it, is compared here
//   changes X Y W H  on the desktop, the region must change (a running picture); the replay
//                    has nothing to compare, so nothing happens there
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace e2e {

struct Step {
  std::string verb;
  std::string text;
  plat::POINT at;
};

// The steps before the line "check until ..."; none when the file lacks it.
std::optional<std::vector<Step>> ReadSteps(const std::string& path, const std::string& until);
// Injects one step each time the message loop would wait; after the last, writes the
// headless screen to `output` and ends the program. `beforeEach` (if any) runs at each of
// those moments first.
void Replay(std::vector<Step> steps, std::string output, std::function<void()> beforeEach = {});

}  // namespace e2e
