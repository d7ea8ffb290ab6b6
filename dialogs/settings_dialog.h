// The Settings dialog (template 500): the accelerated clock's step, "&Go", and the form at the
// next start. Its result is 1 when "&Go" was pressed while it was open, else 0.
#pragma once

#include <cstdint>

#include "platform/window/user.h"
#include "state/dialog_records.h"

constexpr int SettingsDialogId = 500;

plat::BOOL DLGSPEED(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);
