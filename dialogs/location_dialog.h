// The Location Settings dialog (template 400): longitude and latitude with spin arrows, the
// time zone and daylight saving. It edits working copies and writes the observer's place
// only on OK; its result is 1 after OK, 0 after Cancel.
#pragma once

#include <array>
#include <cstdint>

#include "dialogs/spin_pair.h"

constexpr int LocationDialogId = 400;

struct LocationDialogState {
  double workingLongitude = 0;
  double workingLatitude = 0;
  std::int16_t ActiveSpinPair = 0;  // 1 to 4 while an arrow is held, else 0
  std::int16_t LocationHelpOpened = 0;
  std::array<SpinPair, 4> pairs{};
};
extern LocationDialogState LocationDialog;

plat::BOOL DLGTZONE(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);

// Fills list 410 with the zones and selects the first within 0.1 hours of `zoneHours`
// (entry 0 when none is); sets check box 411 from `daylightSaving`.
void FillZoneList(plat::HWND dialog, double zoneHours, std::int16_t daylightSaving);
