// The entry points of the desktop module (module.h).
#include <type_traits>

#include "lumivane_version.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/module.h"

extern "C" {

const char* lumivane_desktop_version() { return LumivaneVersion; }
bool lumivane_desktop_install(int zoomFactor, int mainWidth, int mainHeight, void (*displayLost)()) {
  plat::desktop::WhenDisplayLost(displayLost);
  return plat::desktop::Install(plat::desktop::Zoom::Of(zoomFactor), {mainWidth, mainHeight});
}
void lumivane_desktop_uninstall() { plat::desktop::Uninstall(); }

}  // extern "C"

// The program calls them through these types.
static_assert(std::is_same_v<decltype(&lumivane_desktop_version), plat::desktop::ModuleVersion>);
static_assert(std::is_same_v<decltype(&lumivane_desktop_install), plat::desktop::ModuleInstall>);
static_assert(std::is_same_v<decltype(&lumivane_desktop_uninstall), plat::desktop::ModuleUninstall>);
