#include "shell/command_line.h"

int main(int argc, char** argv) { return RunCommandLine({argv + 1, argv + argc}); }
