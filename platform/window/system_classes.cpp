#include "platform/window/system_classes.h"

#include "platform/window/window_system.h"

namespace plat::detail {

void EnsureSystemClasses() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterMenuClass();
}

}  // namespace plat::detail
