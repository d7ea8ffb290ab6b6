// The main window's system menu: the program's own items behind the platform's, and the
// commands they give.
#pragma once

#include "dialogs/dialog_help.h"  // HelpFileName
#include "platform/window/user.h"

// Commands of the system menu and of the F1 accelerator.
constexpr plat::UINT CmdHelpKey = 120;
constexpr plat::UINT CmdLocation = 200;
constexpr plat::UINT CmdAccelerate = 201;
constexpr plat::UINT CmdNoTitle = 202;
constexpr plat::UINT CmdGeneral = 203;
constexpr plat::UINT CmdAbout = 204;
constexpr plat::UINT CmdHelp = 206;
constexpr plat::UINT CmdSaveOnExit = 207;
constexpr plat::UINT CmdSaveNow = 208;
constexpr plat::UINT CmdTwilight = 209;
constexpr plat::UINT CmdSunAndMoon = 210;

// Creates SettingsMenu and appends the program's items to the main window's system menu.
void ExtendSystemMenu(plat::HWND mainWindow);

// "&Realtime" or "&Accelerate" for item 201, and the check marks of items 207, 209 and 210,
// as the flags now stand.
void RefreshSystemMenu();

// Tab and command 201: AccelerateMode switched, the menu's text to match, the map redrawn.
void SwitchAccelerateMode();

// Opens help at its index; HelpOpened is set when it opened.
void OpenHelpIndex(plat::HWND mainWindow);

// Runs one system command; false for the platform's own items, which the default
// processing handles.
bool HandleSystemCommand(plat::HWND mainWindow, plat::WPARAM command);
