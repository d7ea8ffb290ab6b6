#include "shell/second_copy.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/desktop_loader/desktop_loader.h"
#include "platform/window/program.h"
#include "shell/main_window.h"

namespace {

// The clock's windows are X windows, also in a Wayland session (through XWayland): a
// WAYLAND_DISPLAY alone names nothing they could be found or raised on.
bool DisplayNamed() {
  const char* value = std::getenv("DISPLAY");
  return value && *value;
}

// Takes the display (and its X authority) from the running copy's environment; false when
// it cannot be read (another user's process) or names none.
bool AdoptDisplayOf(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  bool adopted = false;
  for (std::size_t at = 0; at < all.size();) {
    std::size_t end = all.find('\0', at);
    if (end == std::string::npos) end = all.size();
    const std::string entry = all.substr(at, end - at);
    for (const char* name : {"DISPLAY", "XAUTHORITY"}) {
      const std::string prefix = std::string(name) + "=";
      if (entry.rfind(prefix, 0) == 0 && entry.size() > prefix.size()) {
        setenv(name, entry.c_str() + prefix.size(), 1);
        adopted = adopted || name == std::string("DISPLAY");
      }
    }
    at = end + 1;
  }
  return adopted;
}

}  // namespace

bool AnswersOnTerminal() { return isatty(STDIN_FILENO) || isatty(STDERR_FILENO) || !DisplayNamed(); }

int AnswerOnTerminal(long pid) {
  bool raised = false;
  if ((DisplayNamed() || AdoptDisplayOf(pid)) && plat::desktop::LoadAndInstall(std::nullopt, LargestFrame, [] {})) {
    plat::ActivatePreviousInstance(plat::HINSTANCE(static_cast<std::uintptr_t>(pid)));
    plat::desktop::UninstallLoaded();
    raised = true;
  }
  std::cerr << "Lumivane is already running (pid " << pid << ")" << (raised ? "; raised its window" : "") << "\n";
  return 1;
}
