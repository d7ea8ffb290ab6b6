// The desktop backend as a module that the program loads when it starts the clock, so that its
// commands without windows load neither SDL nor the display's libraries. The module resolves
// the window layer's functions from the program that loads it.
#pragma once

namespace plat::desktop {

// The module's entry points, C functions found by these names: its version (the program's
// own, so that a module of another build is refused), Install (with the zoom's factor, 0 for
// none, the main window's largest width and height, and what WhenDisplayLost takes) and
// Uninstall.
inline constexpr const char* ModuleVersionSymbol = "lumivane_desktop_version";
inline constexpr const char* ModuleInstallSymbol = "lumivane_desktop_install";
inline constexpr const char* ModuleUninstallSymbol = "lumivane_desktop_uninstall";
using ModuleVersion = const char* (*)();
using ModuleInstall = bool (*)(int zoomFactor, int mainWidth, int mainHeight, void (*displayLost)());
using ModuleUninstall = void (*)();

}  // namespace plat::desktop
