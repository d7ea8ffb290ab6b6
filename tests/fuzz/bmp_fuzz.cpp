// Any bytes as a BMP file: a bitmap or none, never a bad read.
#include <cstddef>
#include <cstdint>

#include "platform/draw/gdi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (plat::HBITMAP bitmap = plat::CreateBitmapFromBmp({data, size})) plat::DeleteObject(bitmap);
  return 0;
}
