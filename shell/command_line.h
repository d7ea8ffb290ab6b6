// The `lumivane` command line: the clock itself, or one of its tools.
#pragma once

#include <string>
#include <vector>

// args are the words after the program name. Returns the process's exit code.
int RunCommandLine(const std::vector<std::string>& args);
