// The settings the main window keeps in the profile besides the place, the step and the panel.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct ShellSettings {
  // The main window's outer rectangle as in the titled form, in screen pixels.
  plat::RECT WindowRect{50, 30, 530, 310};
  std::int16_t TitleAtStart = 1;  // the form at the next start
  std::int16_t SaveOnExit = 1;
};
// Owner: shell/settings.cpp (load and save) and the system menu (SaveOnExit); the Settings
// dialog's OK sets TitleAtStart.
inline ShellSettings Settings;
