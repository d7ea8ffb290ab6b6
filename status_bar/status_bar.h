// The status bar along the bottom of the main window: one line of text.
#pragma once

#include "platform/window/user.h"
#include "state/status_bar_state.h"

// The window procedure of the class "Status". StatusTextMessage with the address of a text in
// the first parameter makes the bar show a copy of it.
plat::LRESULT BARPROC(plat::HWND bar, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
