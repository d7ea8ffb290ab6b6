#include "dialogs/location_dialog.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/dialog_help.h"
#include "ephemeris/solar_tick.h"
#include "platform/zone/system_zone.h"
#include "state/zone_table.h"

using namespace plat;

namespace {

constexpr int ZoneListId = 410;
constexpr int DaylightSavingId = 411;
constexpr LRESULT SystemZoneEntry = 0;  // the list's first entry

// A zone the list does not name, right-aligned as the list writes zones: " +5:48", "+13:15".
std::string OwnZoneText(double hours) {
  char text[32];
  if (!(std::fabs(hours) < 100)) {
    std::snprintf(text, sizeof text, "%+.6g", hours);  // no zone at all, but kept as read
    return text;
  }
  const long minutes = std::lround(std::fabs(hours) * 60);
  std::snprintf(text, sizeof text, "%c%ld:%02ld", hours < 0 ? '-' : '+', minutes / 60, minutes % 60);
  const std::string shown = text;
  return std::string(shown.size() < 6 ? 6 - shown.size() : 0, ' ') + shown;
}

struct PairLayout {
  int editId, upId, downId;
  // A pointer to member, so that the constant table can name a field; InitLocationDialog turns it
  // into an address in the live state. Two rows share each field and edit control, one for coarse
  // steps and one for fine.
  double LocationDialogState::*value;
  double maximum, minimum, step;
};
// Pairs 1 to 4: longitude by 1 and by 0.01, latitude by 1 and by 0.01.
constexpr PairLayout PairLayouts[4] = {
    {415, 416, 417, &LocationDialogState::workingLongitude, 180.0, -180.0, 1.0},
    {415, 418, 419, &LocationDialogState::workingLongitude, 180.0, -180.0, 0.01},
    {420, 421, 422, &LocationDialogState::workingLatitude, 87.0, -87.0, 1.0},
    {420, 423, 424, &LocationDialogState::workingLatitude, 87.0, -87.0, 0.01},
};

// The system's zone brings its own daylight saving: the check box is for a fixed zone only.
void EnableDaylightSavingForTheZone(HWND dialog) {
  const LRESULT zone = SendDlgItemMessage(dialog, ZoneListId, CB_GETCURSEL, 0, 0);
  EnableWindow(GetDlgItem(dialog, DaylightSavingId), zone != SystemZoneEntry);
}

BOOL InitLocationDialog(HWND dialog) {
  LocationDialogState& s = LocationDialog;
  s.ActiveSpinPair = 0;
  s.pairs = {};
  s.place = ObserverPlace();
  s.workingLongitude = s.place.longitude;
  s.workingLatitude = s.place.latitude;
  FillZoneList(dialog, s.place);
  EnableDaylightSavingForTheZone(dialog);
  for (std::size_t i = 0; i < s.pairs.size(); ++i) {
    const PairLayout& p = PairLayouts[i];
    InitSpinPair(s.pairs[i], dialog, p.editId, p.upId, p.downId, &(s.*p.value), p.maximum, p.minimum, p.step);
  }
  return TRUE;
}

void StoreLocation(HWND dialog) {
  const std::vector<double>& zones = LocationDialog.listedZones;
  LRESULT zone = SendDlgItemMessage(dialog, ZoneListId, CB_GETCURSEL, 0, 0);
  // A drop-down list always has a selection; should it have none, the first entry stands.
  if (zone < 0 || std::size_t(zone) >= zones.size()) zone = 0;
  LocationSettings& place = LocationDialog.place;
  // Following the system's zone keeps the last fixed zone for the time it is turned off.
  place.systemZone = zone == SystemZoneEntry ? 1 : 0;
  if (place.systemZone == 0) place.zoneHours = zones[std::size_t(zone)];
  place.longitude = LocationDialog.workingLongitude;
  place.latitude = LocationDialog.workingLatitude;
  place.daylightSaving = IsDlgButtonChecked(dialog, DaylightSavingId) == BST_CHECKED ? 1 : 0;
}

}  // namespace

std::string SystemZoneEntryText() {
  std::string name = plat::SystemZoneName();
  // TZ can hold anything: show a name only as the zone database writes one.
  const bool plain = !name.empty() && name.size() <= 32 &&
                     name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/_+-<>") ==
                         std::string::npos;
  return plain ? "System zone (" + name + ")" : "System zone";
}

void FillZoneList(HWND dialog, const LocationSettings& place) {
  std::vector<double>& zones = LocationDialog.listedZones;
  zones.assign(1, NAN);
  std::vector<std::string> texts{SystemZoneEntryText()};
  std::size_t selected = 0;
  for (const ZoneEntry& entry : ZoneTable) {
    if (entry.hours == place.zoneHours) selected = zones.size();
    zones.push_back(entry.hours);
    texts.push_back(entry.text);
  }
  // A zone of the user's own (a hand-edited profile) is shown as it is, in order, and kept.
  if (selected == 0) {
    std::size_t at = 1;
    while (at < zones.size() && zones[at] > place.zoneHours) ++at;
    zones.insert(zones.begin() + long(at), place.zoneHours);
    texts.insert(texts.begin() + long(at), OwnZoneText(place.zoneHours));
    selected = at;
  }
  for (const std::string& text : texts)
    SendDlgItemMessage(dialog, ZoneListId, CB_INSERTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(text.c_str()));
  if (place.systemZone != 0) selected = SystemZoneEntry;
  SendDlgItemMessage(dialog, ZoneListId, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  CheckDlgButton(dialog, DaylightSavingId, place.daylightSaving ? BST_CHECKED : BST_UNCHECKED);
}

BOOL DLGTZONE(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  LocationDialogState& s = LocationDialog;
  switch (message) {
    case WM_INITDIALOG:
      return InitLocationDialog(dialog);
    case WM_CTLCOLOR:
      for (const SpinPair& pair : s.pairs) PaintSpinPair(pair, ControlOf(lParam));
      return FALSE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      for (std::size_t i = 0; i < s.pairs.size(); ++i)
        if (PressSpinPair(s.pairs[i], lParam)) s.ActiveSpinPair = static_cast<std::int16_t>(i + 1);
      return TRUE;
    case WM_TIMER:
      if (wParam == SpinTimerId) {
        // The mouse is not captured: a release outside the dialog ends the repeat at the next tick.
        bool held = GetKeyState(VK_LBUTTON) < 0;
        RepeatOrReleaseSpinPair(s.pairs, s.ActiveSpinPair, held);
        if (!held) s.ActiveSpinPair = 0;
      }
      return TRUE;
    case WM_LBUTTONUP:
      RepeatOrReleaseSpinPair(s.pairs, s.ActiveSpinPair, false);
      s.ActiveSpinPair = 0;
      return TRUE;
    case WM_COMMAND:
      switch (wParam) {
        case HelpButtonId:
          s.LocationHelpOpened = OpenDialogHelp(dialog, "Location");
          return FALSE;
        case IDOK:
          StoreLocation(dialog);
          return CloseDialogWithHelp(dialog, 1, s.LocationHelpOpened);
        case IDCANCEL:
          return CloseDialogWithHelp(dialog, 0, s.LocationHelpOpened);
        case ZoneListId:
          EnableDaylightSavingForTheZone(dialog);
          return FALSE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}
