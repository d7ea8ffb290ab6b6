// The settings in the profile's section "Lumivane": "Position" (the main window's rectangle
// in the titled form), "Location" (the observer's place), "General" (start form,
// SaveOnExit, time step, panel selection), and "Twilight" and "SunAndMoon" (the map's extras).
#pragma once

#include <string>

#include "ephemeris/solar_state.h"
#include "platform/types.h"

constexpr int DefaultFlags = 3;  // bit 0: TitleAtStart, bit 1: SaveOnExit

// Every persisted value to its default; rect gets the default window rectangle. Returns the
// default flags word. The clock conversion applies no summer-time rule of its own, so there
// is nothing of the platform's to switch off.
int SetDefaults(plat::RECT& rect);

// Reads the keys once at start-up, after CaptionHeight is known. Fields that are
// missing or do not convert keep their defaults, and so do all fields behind them. rect
// comes back ready for ApplyFrameForm.
void LoadSettings(plat::RECT& rect);

// Writes the keys ("Position" only while the window is not minimized, an extra's only when
// it changed). On failure, error says why, naming the file; what could be written is written.
bool SaveSettings(plat::HWND mainWindow, std::string& error);

// Whether error is what was said when the profile was read (a file that is no profile): a
// save that fails for it need not say it again.
bool SaidWhenRead(const std::string& error);

// The "Location" key alone, over the defaults, as the command-line tools take it.
LocationSettings ReadSavedLocation();
