// The clock's start: a second copy refused, the three window classes, the command line and the
// settings read, then the main window, the status bar and the map view in their order.
#pragma once

#include <optional>

#include "platform/window/user.h"

constexpr int AccTableId = 1;  // ACC_TABLE
constexpr int StatusBarId = 1280;

// Registers "Lumivane", "Client" and "Status" in that order; false as soon as one fails.
bool RegisterClasses(plat::HINSTANCE instance);

// Start-up up to the message loop. Nothing when the loop is to run; otherwise the exit code:
// 0 when a second copy or a failed registration ends it, 1 when a window cannot be created.
std::optional<int> StartClock(const plat::ProgramStart& start);

// Runs until the quit message; returns its parameter.
int RunMessageLoop();
