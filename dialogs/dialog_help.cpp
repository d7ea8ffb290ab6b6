/*
 * Passes help requests to WinHelp; closing quits help only when the caller's flag is set, then
 * clears the flag for the next opening.
 */
#include "dialogs/dialog_help.h"

#include "dialogs/spin_pair.h"

using namespace plat;

std::int16_t OpenDialogHelp(HWND dialog, const char* keyword) {
  return WinHelp(dialog, HelpFileName, HELP_KEY, reinterpret_cast<std::uintptr_t>(keyword)) ? 1 : 0;
}

BOOL CloseDialogWithHelp(HWND dialog, int result, std::int16_t& helpOpened) {
  if (helpOpened) WinHelp(dialog, HelpFileName, HELP_QUIT, 0);
  ReleaseSpinArrows();
  EndDialog(dialog, result);
  helpOpened = 0;
  return TRUE;
}
