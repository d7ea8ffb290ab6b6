// The map view window: its one-second timer drives the program. Each tick steps the clock,
// composes a frame when one is due, and has the status line rebuilt.
#pragma once

#include "platform/window/user.h"

constexpr plat::UINT MapTimerId = 110;
constexpr plat::UINT MapTimerPeriodMs = 1000;

// The window procedure of the class "Client".
plat::LRESULT CLIPROC(plat::HWND view, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
