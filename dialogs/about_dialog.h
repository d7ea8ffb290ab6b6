// The About box (template 300): the system it runs on, the program's name, version and date.
// It closes only through its button; Escape leaves it open.
#pragma once

#include <string>

#include "platform/window/user.h"

constexpr int AboutDialogId = 300;

plat::BOOL DLGABOUT(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);

// The operating system's name and release, cut at the first '-' ("Linux 6.1.0").
std::string PlatformLine(const std::string& systemVersion);
