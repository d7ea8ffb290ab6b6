// Any text as a dialog template: a template or none; every control it gives has a class.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/window/dialog_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto dialog = plat::ParseDialogTemplate({reinterpret_cast<const char*>(data), size});
  if (dialog)
    for (const plat::DialogControl& c : dialog->controls)
      if (c.className.empty()) std::abort();
  return 0;
}
