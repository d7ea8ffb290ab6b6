/*
 * Adds the program's items to the main window's system menu, keeps their text and check marks in
 * step with flags in the shared records, and carries out the commands they give. ExtendSystemMenu
 * has to run first, because it creates the Shell.SettingsMenu popup that RefreshSystemMenu later
 * marks. HandleSystemCommand changes a flag before it refreshes the menu or messages a window,
 * since the refresh reads the flags as they stand.
 */
#include "shell/system_menu.h"

#include "dialogs/about_dialog.h"
#include "dialogs/location_dialog.h"
#include "dialogs/settings_dialog.h"
#include "ephemeris/solar_tick.h"
#include "shell/settings.h"
#include "state/map_extras.h"
#include "state/private_messages.h"
#include "state/shell_settings.h"
#include "state/shell_state.h"

using namespace plat;

namespace {

// Any nonzero value becomes 0, so a flag holding 2 turns off rather than on.
void Toggle(std::int16_t& flag) { flag = flag == 0 ? 1 : 0; }

// The map view restarts its timer and redraws at once with the new setting.
void RedrawMapView() { SendMessage(Shell.MapViewWindow, RedrawMapViewMessage, 0, 0); }

// In the compact form the menu keeps its old text and marks; they match the flags again only after
// a later RefreshSystemMenu.
void RefreshMenuIfTitled() {
  if (Shell.ShowTitle == 1) RefreshSystemMenu();
}

// A dialog run modally over the main window, entered through a procedure instance.
int RunDialog(HWND mainWindow, int templateId, DialogProc procedure) {
  // The instance has to outlive DialogBox, which returns only once the dialog has closed, so it is
  // freed after that and not before.
  DialogProc entry = MakeProcInstance(procedure, Shell.Instance);
  int result = DialogBox(Shell.Instance, templateId, mainWindow, entry);
  FreeProcInstance(entry);
  return result;
}

void SaveSettingsNow(HWND mainWindow) {
  std::string error;
  if (!SaveSettings(mainWindow, error))
    MessageBox(mainWindow, ("The settings could not be saved: " + error).c_str(), "Lumivane", MB_OK);
}

}  // namespace

void ExtendSystemMenu(HWND mainWindow) {
  Shell.SettingsMenu = CreatePopupMenu();
  AppendMenu(Shell.SettingsMenu, MF_STRING, CmdLocation, "&Location ...");
  AppendMenu(Shell.SettingsMenu, MF_STRING, CmdGeneral, "&General ...");
  AppendMenu(Shell.SettingsMenu, MF_STRING, CmdSaveOnExit, "Save settings on e&xit");
  AppendMenu(Shell.SettingsMenu, MF_STRING, CmdSaveNow, "&Save settings now");

  // FALSE gives the window's own copy of the menu, which may be changed; TRUE would put the
  // platform's default menu back.
  const HMENU system = GetSystemMenu(mainWindow, FALSE);
  // The extras come first, so the classic items keep their places counted from the end.
  AppendMenu(system, MF_SEPARATOR, 0, nullptr);
  AppendMenu(system, MF_STRING, CmdTwilight, "Twilight");
  AppendMenu(system, MF_STRING, CmdSunAndMoon, "Sun and moon");
  AppendMenu(system, MF_SEPARATOR, 0, nullptr);
  AppendMenu(system, MF_STRING, CmdNoTitle, "&No Title");
  AppendMenu(system, MF_STRING, CmdAccelerate, "&Accelerate");
  // With MF_POPUP the third argument is the popup's handle, not a command. Once attached, the
  // popup is destroyed along with the menu that holds it.
  AppendMenu(system, MF_POPUP, Shell.SettingsMenu.value, "&Settings ...");
  AppendMenu(system, MF_SEPARATOR, 0, nullptr);
  AppendMenu(system, MF_STRING, CmdHelp, "&Help ...");
  AppendMenu(system, MF_STRING, CmdAbout, "&About ...");
  // Items are appended unchecked, so only the flags that are already 1 need a call.
  if (Settings.SaveOnExit == 1) CheckMenuItem(Shell.SettingsMenu, CmdSaveOnExit, MF_BYCOMMAND | MF_CHECKED);
  if (MapExtras.Twilight == 1) CheckMenuItem(system, CmdTwilight, MF_BYCOMMAND | MF_CHECKED);
  if (MapExtras.SunAndMoon == 1) CheckMenuItem(system, CmdSunAndMoon, MF_BYCOMMAND | MF_CHECKED);
}

void RefreshSystemMenu() {
  const HMENU system = GetSystemMenu(Shell.MainWindow, FALSE);
  // The command number is passed twice: first to find the item, then as the number it keeps, so
  // the new text still sends CmdAccelerate.
  ModifyMenu(system, CmdAccelerate, MF_BYCOMMAND | MF_STRING, CmdAccelerate,
             Shell.AccelerateMode == 1 ? "&Realtime" : "&Accelerate");
  auto check = [](HMENU menu, UINT command, std::int16_t flag) {
    CheckMenuItem(menu, command, MF_BYCOMMAND | (flag == 1 ? MF_CHECKED : MF_UNCHECKED));
  };
  check(Shell.SettingsMenu, CmdSaveOnExit, Settings.SaveOnExit);
  check(system, CmdTwilight, MapExtras.Twilight);
  check(system, CmdSunAndMoon, MapExtras.SunAndMoon);
}

void SwitchAccelerateMode() {
  Toggle(Shell.AccelerateMode);
  RefreshMenuIfTitled();
  RedrawMapView();
}

void OpenHelpIndex(HWND mainWindow) {
  // A failed call leaves HelpOpened alone, so an earlier success still counts.
  if (WinHelp(mainWindow, HelpFileName, HELP_INDEX, 0)) Shell.HelpOpened = 1;
}

bool HandleSystemCommand(HWND mainWindow, WPARAM command) {
  switch (command) {
    case CmdLocation:
    {
      // The result goes to LocationChanged as it is: OK makes the next tick recompute the
      // day's sunrise and sunset for the new place.
      const int result = RunDialog(mainWindow, LocationDialogId, DLGTZONE);
      // Only result 1 takes the place from the dialog's record; any other result passes on
      // ObserverPlace() instead.
      SetObserverPlace(result == 1 ? LocationDialog.place : ObserverPlace(), static_cast<std::int16_t>(result));
      // This only marks the view for a later paint, without erasing it first, whereas
      // RedrawMapView sends a message that is handled before it returns.
      if (result != 0) InvalidateRect(Shell.MapViewWindow, nullptr, FALSE);
      return true;
    }
    case CmdGeneral:
      if (RunDialog(mainWindow, SettingsDialogId, DLGSPEED) == 1) {  // "&Go" was pressed
        // Set rather than toggled, so pressing Go while already accelerating does not switch back
        // to real time.
        Shell.AccelerateMode = 1;
        RefreshMenuIfTitled();
        RedrawMapView();
      }
      return true;
    case CmdAbout:
      RunDialog(mainWindow, AboutDialogId, DLGABOUT);
      return true;
    case CmdAccelerate:
      SwitchAccelerateMode();
      return true;
    case CmdNoTitle:
      // Cleared before the message is sent, because the main window lays itself out for the
      // current ShowTitle while SendMessage waits.
      Shell.ShowTitle = 0;
      SendMessage(mainWindow, RelayoutForTitleMessage, 0, 0);
      return true;
    case CmdHelp:
      OpenHelpIndex(mainWindow);
      return true;
    case CmdSaveOnExit:
      Toggle(Settings.SaveOnExit);
      RefreshMenuIfTitled();
      return true;
    case CmdSaveNow:
      SaveSettingsNow(mainWindow);
      return true;
    case CmdTwilight:
    case CmdSunAndMoon:
      Toggle(command == CmdTwilight ? MapExtras.Twilight : MapExtras.SunAndMoon);
      RefreshMenuIfTitled();
      RedrawMapView();
      return true;
    default:
      return false;
  }
}
