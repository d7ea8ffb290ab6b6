// Mix modes on true-colour pixels and the span fill every filled shape ends in. Internal.
#pragma once

#include <algorithm>

#include "platform/draw/gdi.h"

namespace plat::draw {

constexpr bool IsMixMode(int mode) { return mode >= R2_BLACK && mode <= R2_WHITE; }

// The mode's four result bits (mode - 1) are its truth table over pen P and picture D:
// bit 3 for P=1 D=1, bit 2 for P=1 D=0, bit 1 for P=0 D=1, bit 0 for P=0 D=0.
constexpr COLORREF Mix(int rop2, COLORREF pen, COLORREF picture) {
  const unsigned table = unsigned(rop2 - 1);
  COLORREF result = 0;
  if (table & 8) result |= pen & picture;
  if (table & 4) result |= pen & ~picture;
  if (table & 2) result |= ~pen & picture;
  if (table & 1) result |= ~pen & ~picture;
  return result & 0xFFFFFF;
}

// Mixes `colour` into `count` pixels copied from `from` on their way to `to`; the common modes
// get loops the compiler vectorises. `to` may be `from` itself.
inline void MixCopy(COLORREF* to, const COLORREF* from, int count, COLORREF colour, int rop2) {
  switch (rop2) {
    case R2_NOP:
      if (to != from) std::copy_n(from, count, to);
      break;
    case R2_MASKPEN:
      for (int i = 0; i < count; ++i) to[i] = from[i] & colour;
      break;
    case R2_NOTMERGEPEN:
      for (int i = 0; i < count; ++i) to[i] = (from[i] | colour) ^ 0xFFFFFF;  // high bytes are 0
      break;
    default:
      for (int i = 0; i < count; ++i) to[i] = Mix(rop2, colour, from[i]);
  }
}

// Mixes `colour` into `count` pixels in place.
inline void MixSpan(COLORREF* pixels, int count, COLORREF colour, int rop2) {
  if (rop2 == R2_COPYPEN)
    std::fill_n(pixels, count, colour);
  else
    MixCopy(pixels, pixels, count, colour, rop2);
}

}  // namespace plat::draw
