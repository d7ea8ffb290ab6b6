// The shell's state: handles and flags set at start-up and by the main window, read by the map
// view, the status bar and the dialogs.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct ShellState {
  plat::HINSTANCE Instance;
  plat::HWND MainWindow;
  plat::HWND StatusBar;
  plat::HWND MapViewWindow;
  plat::HACCEL Accelerators;          // ACC_TABLE
  std::int16_t CaptionHeight = 20;    // the system's caption height, also the status bar's
  std::int16_t ClipSouth = 1;         // 0 ("noclip"): the map reaches 87 degrees south
  std::int16_t ShowTitle = 1;         // 1: titled form; 0: compact form
  std::int16_t AccelerateMode = 0;    // 0 at every start, never stored
  std::int16_t PanelMode = 0;         // what the readout panel shows; any value may come from the profile
  std::int16_t Minimized = 0;         // the main window is minimized
  std::int16_t HelpOpened = 0;        // the main window opened help, so it closes it at the end
  plat::HMENU SettingsMenu;           // the popup "&Settings ..." of the system menu
};
// Owner: shell/ (start-up, the main window and its system menu, the settings, the snapshot
// command); the map view's key toggles ShowTitle before asking the main window to lay out.
inline ShellState Shell;
