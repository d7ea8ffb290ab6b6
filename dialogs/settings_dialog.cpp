/*
 * Handles the dialog's messages: opening fills the controls from Step and Settings, OK writes them
 * back, and OK and Cancel both close with the GoPressed flag. That flag and the help state live in
 * the shared SettingsDialog record, because each message arrives as a separate call.
 */
#include "dialogs/settings_dialog.h"

#include "dialogs/dialog_help.h"
#include "dialogs/list_texts.h"
#include "state/shell_settings.h"
#include "state/step_table.h"

using namespace plat;

namespace {

constexpr int GoId = 501;
constexpr int StepListId = 502;
constexpr int TitleAtStartId = 503;

BOOL InitSettingsDialog(HWND dialog) {
  // The record outlives the dialog, so a press left from an earlier opening must be cleared here.
  SettingsDialog.GoPressed = 0;
  // Clamped before the selection is set, so that the list is given an index the table has.
  ClampStepIndex();
  AppendListTexts(dialog, StepListId, StepTable);
  SendDlgItemMessage(dialog, StepListId, CB_SETCURSEL, static_cast<WPARAM>(Step.StepIndex), 0);
  CheckDlgButton(dialog, TitleAtStartId, Settings.TitleAtStart ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

void StoreSettings(HWND dialog) {
  Settings.TitleAtStart = IsDlgButtonChecked(dialog, TitleAtStartId) == BST_CHECKED ? 1 : 0;
  LRESULT selected = SendDlgItemMessage(dialog, StepListId, CB_GETCURSEL, 0, 0);
  // No selection (negative) takes the first step; ClampStepIndex holds the rest to the table.
  Step.StepIndex = static_cast<std::int16_t>(selected < 0 ? 0 : selected < StepCount ? selected : StepCount - 1);
  ClampStepIndex();
}

}  // namespace

BOOL DLGSPEED(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  SettingsDialogState& s = SettingsDialog;
  switch (message) {
    case WM_INITDIALOG:
      return InitSettingsDialog(dialog);
    case WM_COMMAND:
      switch (wParam) {
        case GoId:
          // Only records the press and leaves the dialog open. A later Cancel still reports it,
          // although the step and the check box are then not stored.
          s.GoPressed = 1;
          return TRUE;
        case HelpButtonId:
          s.SettingsHelpOpened = OpenDialogHelp(dialog, "Settings");
          return FALSE;
        case IDOK:
          StoreSettings(dialog);
          return CloseDialogWithHelp(dialog, s.GoPressed, s.SettingsHelpOpened);
        case IDCANCEL:
          return CloseDialogWithHelp(dialog, s.GoPressed, s.SettingsHelpOpened);
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}
