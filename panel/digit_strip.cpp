/*
 * Keeps one shared bitmap, loaded on first success and reset to null when deleted, so it can be
 * loaded again.
 */
#include "panel/digit_strip.h"

#include "platform/draw/gdi.h"

using namespace plat;

HBITMAP DigitStrip;

bool LoadDigitStrip(HINSTANCE instance) {
  if (DigitStrip) return true;
  if (!instance) return false;
  DigitStrip = LoadBitmap(instance, DigitStripResourceId);
  return bool(DigitStrip);
}

bool FreeDigitStrip() {
  if (!DigitStrip) return false;
  DeleteObject(DigitStrip);
  DigitStrip = nullptr;
  return true;
}
