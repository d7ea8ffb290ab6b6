/*
 * Keeps one process-wide backend pointer without owning it; asking for it before one is installed
 * prints a message and aborts.
 */
#include "platform/window/backend.h"

#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {

Backend* Installed = nullptr;

}  // namespace

Backend& CurrentBackend() {
  if (!Installed) {
    std::fprintf(stderr, "lumivane: the window layer was used before a backend was installed\n");
    std::abort();
  }
  return *Installed;
}

void InstallBackend(Backend* backend) { Installed = backend; }

}  // namespace plat
