// The one private message the three windows send each other, synchronously. Its number is
// WM_USER for all of them; what it asks depends on the receiver, so each meaning has a name.
#pragma once

#include "platform/window/messages.h"

// To the main window: lay itself out for the current ShowTitle.
constexpr plat::UINT RelayoutForTitleMessage = plat::WM_USER;
// To the map view: restart the one-second timer and redraw at once.
constexpr plat::UINT RedrawMapViewMessage = plat::WM_USER;
// To the status bar: show a copy of the text whose address is the first parameter.
constexpr plat::UINT StatusTextMessage = plat::WM_USER;
