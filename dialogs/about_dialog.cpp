#include "dialogs/about_dialog.h"

#include "lumivane_version.h"

using namespace plat;

namespace {

constexpr int PlatformLineId = 301;
constexpr int VersionLineId = 302;

std::string VersionLine() { return std::string("Lumivane ") + LumivaneVersion + " " + LumivaneReleaseDate; }

}  // namespace

std::string PlatformLine(const std::string& systemVersion) {
  return systemVersion.substr(0, systemVersion.find('-'));
}

BOOL DLGABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    // The template leaves the line empty: only the running system can tell it.
    SetDlgItemText(dialog, PlatformLineId, PlatformLine(GetSystemVersion()).c_str());
    // The build's version and date, which --version, the manual page and the package carry too.
    SetDlgItemText(dialog, VersionLineId, VersionLine().c_str());
    return FALSE;
  }
  if (message == WM_COMMAND && wParam == IDOK) {
    EndDialog(dialog, 1);
    return TRUE;
  }
  return FALSE;
}
