#include <iostream>

#include "shell/command_line.h"

// Until the desktop backend is in the tree the clock has no screen to open on; then RunClock
// (shell/clock_command.h) takes this place.
int NoDesktop(const ClockOptions&) {
  std::cerr << "lumivane: this build has no desktop backend; try lumivane sun or lumivane snapshot\n";
  return 1;
}

int main(int argc, char** argv) { return RunCommandLine({argv + 1, argv + argc}, NoDesktop); }
