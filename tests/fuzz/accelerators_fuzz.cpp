// Any text as an accelerator table: entries or none; every entry names a key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/window/accelerators.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto table = plat::ParseAccelerators({reinterpret_cast<const char*>(data), size});
  if (table)
    for (const plat::Accelerator& a : *table)
      if (a.key == 0) std::abort();
  return 0;
}
