// The Location Settings dialog (template 400): longitude and latitude with spin arrows, the
// time zone and daylight saving. It edits working copies and, on OK, leaves the chosen place in
// `LocationDialog.place` for its caller to store; its result is 1 after OK, 0 after Cancel.
#pragma once

#include <cstdint>

#include "dialogs/spin_pair.h"
#include "state/dialog_records.h"

constexpr int LocationDialogId = 400;

plat::BOOL DLGTZONE(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);

// Fills list 410 with the zones and selects the first within 0.1 hours of `zoneHours`
// (entry 0 when none is); sets check box 411 from `daylightSaving`.
void FillZoneList(plat::HWND dialog, double zoneHours, std::int16_t daylightSaving);
