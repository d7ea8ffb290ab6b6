// What the Location and Settings dialogs keep while they are open: their working values, the
// spin arrows' pairs and image, and whether each opened help.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ephemeris/solar_state.h"
#include "platform/types.h"

// One pair of spin arrows and the value it steps (dialogs/spin_pair.h).
struct SpinPair {
  std::int16_t editId = 0;
  std::int16_t upId = 0;
  std::int16_t downId = 0;
  double* value = nullptr;  // the working value the pair changes
  double maximum = 0;       // exclusive
  double minimum = 0;       // exclusive
  double step = 0;
  plat::HWND dialog;        // none while the pair is inactive
  std::int16_t firstRepeatPending = 0;
  std::int16_t upPressed = 0;
  std::int16_t downPressed = 0;
};

// The SpinArrows image (bitmap 1001): four 21 x 14 cells, up and down, normal and pressed.
struct SpinArrowsImage {
  plat::HBITMAP image;
  std::int16_t held = 0;
};
// Owner: dialogs/spin_pair.cpp (loaded with the first pair, released as a dialog closes).
inline SpinArrowsImage SpinArrows;

// The Location dialog's working copies of the place while it is open.
struct LocationDialogState {
  // The observer's place as the dialog opened; OK stores the chosen one here for the caller.
  LocationSettings place;
  double workingLongitude = 0;
  double workingLatitude = 0;
  // The zone hours of each entry of the zone list, in list order; NaN for the system's zone.
  std::vector<double> listedZones;
  std::int16_t ActiveSpinPair = 0;  // 1 to 4 while an arrow is held, else 0
  std::int16_t LocationHelpOpened = 0;
  std::array<SpinPair, 4> pairs{};
};
// Owner: dialogs/location_dialog.cpp.
inline LocationDialogState LocationDialog;

// The Settings dialog's showing.
struct SettingsDialogState {
  std::int16_t GoPressed = 0;  // during this showing
  std::int16_t SettingsHelpOpened = 0;
};
// Owner: dialogs/settings_dialog.cpp.
inline SettingsDialogState SettingsDialog;
