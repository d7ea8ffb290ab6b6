// The settings the main window keeps in the profile besides the place, the step and the panel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ephemeris/solar_state.h"
#include "platform/types.h"
#include "state/map_extras.h"

// The "Location" line as LoadSettings found it, and what was read from it: a line whose values
// would print too long to be read back is stored again as it was found.
struct FoundLocation {
  std::string text;
  LocationSettings read;
};

// The window's rectangle as read from the profile, and where start-up put it to fit the work
// area (a zoom larger than the profile's screen, a position under a panel).
struct FittedPosition {
  plat::RECT read;
  plat::RECT placed;
};

struct ShellSettings {
  // The main window's outer rectangle as in the titled form, in screen pixels.
  plat::RECT WindowRect{50, 30, 530, 310};
  // Set when start-up moved the window to fit: while it stays there, the rectangle read is
  // what is saved, so the next start on a larger screen has it back.
  std::optional<FittedPosition> PositionFitted;
  std::int16_t TitleAtStart = 1;  // the form at the next start
  std::int16_t SaveOnExit = 1;
  std::optional<FoundLocation> LocationAsFound;  // none when the profile has no "Location"
  std::int16_t SystemZoneFound = 0;              // the profile has "SystemZone" (read or written)
  // The extras as the profile holds them (a missing key is off): a key is written only when
  // its extra differs, so a profile that never had one keeps the lines an older build wrote.
  MapExtrasState ExtrasStored;
};
// Owner: shell/settings.cpp (load and save) and the system menu (SaveOnExit); the Settings
// dialog's OK sets TitleAtStart.
inline ShellSettings Settings;
