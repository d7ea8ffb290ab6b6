#include "shell/main_window.h"

#include <iostream>

#include "panel/digit_strip.h"
#include "panel/readout_panel.h"
#include "shell/settings.h"
#include "shell/system_menu.h"
#include "state/private_messages.h"
#include "state/shell_settings.h"
#include "state/shell_state.h"

using namespace plat;

namespace {

// The caption bar and the status bar: what the compact form leaves out.
int TitleRows() { return 2 * Shell.CaptionHeight; }

void LayOutChildren(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  const int w = client.right;
  int h = client.bottom;
  if (Shell.ShowTitle == 1) h -= Shell.CaptionHeight;
  if (Shell.StatusBar) MoveWindow(Shell.StatusBar, 0, h, w, Shell.CaptionHeight, TRUE);
  if (Shell.MapViewWindow) MoveWindow(Shell.MapViewWindow, 0, 0, w, h, TRUE);
}

void FillSizeLimits(MINMAXINFO& limits) {
  const int less = Shell.ShowTitle == 1 ? 0 : TitleRows();
  limits.ptMaxSize = {LargestFrame.cx, LargestFrame.cy - less};
  limits.ptMaxPosition = MaximizedPosition;
  limits.ptMinTrackSize = {SmallestFrame.cx, SmallestFrame.cy - less};
  limits.ptMaxTrackSize = {LargestFrame.cx, LargestFrame.cy - less};
}

void StepPanelMode() {
  Shell.PanelMode = std::int16_t(Shell.PanelMode + 1);
  if (Shell.PanelMode > LastPanelMode) Shell.PanelMode = 0;
  SendMessage(Shell.MapViewWindow, RedrawMapViewMessage, 0, 0);
}

// Saves the settings when the user chose "Save settings on exit", saying on standard error
// when they could not be saved. Nothing before the window exists.
void SaveSettingsAtExit(HWND window) {
  if (Settings.SaveOnExit != 1 || !window) return;
  std::string error;
  if (!SaveSettings(window, error) && !SaidWhenRead(error))
    std::cerr << "lumivane: the settings could not be saved: " << error << "\n";
}

// Set once the ending sequence ran for the window now open: whichever of the session's end,
// the display's loss and the window's destruction comes first runs it, and the others that
// follow must not save (or report a failure) again.
bool Ended = false;

}  // namespace

void EndingSequence(HWND window) {
  if (Ended) return;
  Ended = true;
  FreeDigitStrip();
  SaveSettingsAtExit(window);
  if (Shell.HelpOpened == 1) WinHelp(window, HelpFileName, HELP_QUIT, 0);
}

void ApplyFrameForm(HWND window, const RECT& rect) {
  const int width = rect.right - rect.left;
  int height = rect.bottom - rect.top;
  if (Shell.ShowTitle == 1) {
    SetWindowLong(window, GWL_STYLE, LONG(TitledStyle));
    height += TitleRows();
  } else {
    SetWindowLong(window, GWL_STYLE, LONG(CompactStyle));
    height -= TitleRows();
  }
  MoveWindow(window, rect.left, rect.top, width, height, TRUE);
}

void RelayoutForTitle(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  ShowWindow(window, SW_HIDE);
  ShowWindow(Shell.StatusBar, Shell.ShowTitle == 1 ? SW_SHOW : SW_HIDE);
  ApplyFrameForm(window, rect);
  ShowWindow(window, SW_SHOW);
  if (Shell.ShowTitle == 1) RefreshSystemMenu();
}

LRESULT WNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      Ended = false;
      LoadDigitStrip(Shell.Instance);
      return 0;
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) {
        Shell.Minimized = 1;
        return 0;
      }
      Shell.Minimized = 0;
      LayOutChildren(window);
      return 0;
    case WM_GETMINMAXINFO:
      FillSizeLimits(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_CHAR:
      if (wParam == '\t') SwitchAccelerateMode();
      if (wParam == ' ') StepPanelMode();
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == CmdHelpKey) OpenHelpIndex(window);
      return 0;
    case WM_SYSCOMMAND:
      if (HandleSystemCommand(window, wParam)) return 0;
      // The compact form has no system menu, so a key that asks for it brings the title back
      // first: otherwise a keyboard alone could never reach the commands from there.
      if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == ' ' && Shell.ShowTitle == 0) {
        Shell.ShowTitle = 1;
        RelayoutForTitle(window);
      }
      return DefWindowProc(window, message, wParam, lParam);
    case RelayoutForTitleMessage:
      RelayoutForTitle(window);
      return 0;
    case WM_DESTROY:
      EndingSequence(window);
      if (Shell.SettingsMenu) DestroyMenu(Shell.SettingsMenu);
      Shell.SettingsMenu = {};
      PostQuitMessage(0);
      return 0;
    case WM_QUERYENDSESSION:
      EndingSequence(window);
      return DefWindowProc(window, message, wParam, lParam);
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}
