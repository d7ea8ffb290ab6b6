/*
 * Hands the arguments after the program name to RunCommandLine, with RunClock.
 */
#include "platform/files/standard_descriptors.h"
#include "shell/clock_command.h"
#include "shell/command_line.h"

int main(int argc, char** argv) {
  plat::OpenClosedStandardDescriptors();
  return RunCommandLine({argv + 1, argv + argc}, RunClock);
}
