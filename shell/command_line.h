// The `lumivane` command line: the clock itself, or one of its tools.
#pragma once

#include <string>
#include <vector>

#include "shell/clock_options.h"

// Starts the clock; returns the process's exit code.
using ClockEntry = int (*)(const ClockOptions& options);

// args are the words after the program name. Returns the process's exit code.
int RunCommandLine(const std::vector<std::string>& args, ClockEntry runClock);
