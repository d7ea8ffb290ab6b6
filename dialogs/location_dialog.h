// The Location Settings dialog (template 400): longitude and latitude with spin arrows, the
// time zone and daylight saving. It edits working copies and, on OK, leaves the chosen place in
// `LocationDialog.place` for its caller to store; its result is 1 after OK, 0 after Cancel.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/spin_pair.h"
#include "state/dialog_records.h"

constexpr int LocationDialogId = 400;

plat::BOOL DLGTZONE(plat::HWND dialog, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);

// Fills list 410 with "System zone (name)" and the zones, and selects the place's: the system's
// entry for a place that follows it, else the zone of exactly its hours; a zone the list does
// not hold gets an entry of its own ("+5:48") in its place. Sets check box 411 from the flag.
void FillZoneList(plat::HWND dialog, const LocationSettings& place);

// The list's entry for following the system's zone, named as the system names it.
std::string SystemZoneEntryText();
