// Starts the desktop backend from its module (platform/desktop/module.h), found beside the
// program (the build tree) or where the install puts it relative to the program, so that an
// install under any prefix finds it.
#pragma once

#include <optional>

#include "platform/desktop/zoom.h"
#include "platform/types.h"

namespace plat::desktop {

// Loads the module and installs its backend as desktop.h's Install does, after handing it
// displayLost as WhenDisplayLost does. When the module is missing, of another version or
// cannot be loaded, says so in one line on standard error and returns false, as it does with
// no display: the caller ends with exit code 1.
bool LoadAndInstall(std::optional<Zoom> zoom, SIZE mainWindow, void (*displayLost)());
// The module's Uninstall; the module stays loaded until the program ends.
void UninstallLoaded();

}  // namespace plat::desktop
