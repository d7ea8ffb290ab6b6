#include "platform/desktop_loader/desktop_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "lumivane_version.h"
#include "platform/desktop/module.h"
#include "platform/desktop_loader/module_file.h"
#include "platform/window/program.h"

namespace plat::desktop {
namespace {

ModuleUninstall uninstall = nullptr;

void Say(const std::string& line) { std::fprintf(stderr, "lumivane: %s\n", line.c_str()); }

// Where the module is: beside the program, else in the module folder of the install.
std::optional<std::filesystem::path> FindModule() {
  const std::filesystem::path dir = ProgramDirectory();
  if (dir.empty()) return std::nullopt;
  for (const auto& candidate : {dir / LUMIVANE_DESKTOP_MODULE, dir / LUMIVANE_MODULE_DIR_FROM_PROGRAM / LUMIVANE_DESKTOP_MODULE})
    if (std::error_code ec; std::filesystem::is_regular_file(candidate, ec)) return candidate;
  return std::nullopt;
}

template <class F>
F Entry(void* module, const char* name) {
  return reinterpret_cast<F>(dlsym(module, name));
}

}  // namespace

bool LoadAndInstall(std::optional<Zoom> zoom, SIZE mainWindow, void (*displayLost)()) {
  const auto path = FindModule();
  if (!path) {
    Say(std::string("the clock's desktop module " LUMIVANE_DESKTOP_MODULE " is missing (beside the program and in ") +
        LUMIVANE_MODULE_DIR_FROM_PROGRAM + "); 'lumivane sun' and 'lumivane snapshot' work without it");
    return false;
  }
  // A damaged file would crash the loader rather than be refused by it.
  if (const std::string problem = ModuleFileProblem(path->string()); !problem.empty()) {
    Say("cannot load the clock's desktop module " + path->string() + ": " + problem + "; reinstall Lumivane");
    return false;
  }
  // The module binds its own symbols at load (it is linked with -z now), so that one that does
  // not fit the program fails here with a reason; the libraries it brings bind theirs lazily,
  // as they would under a program linked to them: binding all of them now costs the start.
  void* module = dlopen(path->c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!module) {
    Say("cannot load the clock's desktop module: " + std::string(dlerror()));
    return false;
  }
  const auto version = Entry<ModuleVersion>(module, ModuleVersionSymbol);
  const auto install = Entry<ModuleInstall>(module, ModuleInstallSymbol);
  uninstall = Entry<ModuleUninstall>(module, ModuleUninstallSymbol);
  const char* const versionOfModule = version ? version() : nullptr;
  if (!versionOfModule || !install || !uninstall || std::string(versionOfModule) != LumivaneVersion) {
    Say(path->string() + " is not the desktop module of Lumivane " + LumivaneVersion);
    uninstall = nullptr;
    return false;
  }
  return install(zoom ? zoom->Factor() : 0, mainWindow.cx, mainWindow.cy, displayLost);
}

void UninstallLoaded() {
  if (uninstall) uninstall();
}

}  // namespace plat::desktop
