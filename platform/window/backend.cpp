#include "platform/window/backend.h"

#include "platform/headless/headless.h"

namespace plat {
namespace {

Backend* Installed = nullptr;

}  // namespace

Backend& CurrentBackend() {
  if (!Installed) headless::Reset();
  return *Installed;
}

void InstallBackend(Backend* backend) { Installed = backend; }

}  // namespace plat
