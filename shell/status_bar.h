// The status bar along the bottom of the main window: one line of text.
#pragma once

#include "platform/window/user.h"

struct StatusBarState {
  char StatusText[256] = "Preparing Map ...";  // what the bar shows, zero-terminated
};
extern StatusBarState Status;

// The window procedure of the class "Status". WM_USER with the address of a text in the first
// parameter makes the bar show a copy of it.
plat::LRESULT BARPROC(plat::HWND bar, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
