#include "dialogs/about_dialog.h"

using namespace plat;

namespace {

constexpr int PlatformLineId = 301;

}  // namespace

std::string PlatformLine(const std::string& systemVersion) {
  return systemVersion.substr(0, systemVersion.find('-'));
}

BOOL DLGABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    // The template leaves the line empty: only the running system can tell it.
    SetDlgItemText(dialog, PlatformLineId, PlatformLine(GetSystemVersion()).c_str());
    return FALSE;
  }
  // Escape and the window manager's close (both Cancel) close it like its button.
  if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
    EndDialog(dialog, 1);
    return TRUE;
  }
  return FALSE;
}
