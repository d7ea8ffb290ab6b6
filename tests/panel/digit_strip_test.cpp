// The embedded DigitStrip against its cell tables, and its load and release.
#include <gtest/gtest.h>

#include "panel/digit_strip.h"
#include "platform/draw/gdi.h"
#include "platform/window/program.h"
#include "strip_pixels.h"
#include "tests/platform/draw/canvas.h"

using namespace plat;
using lumivane::test::Canvas;

namespace {

// The strip is copied to a canvas first, so the comparison can run after the strip itself has been
// released.
TEST(DigitStrip, EveryPixelMatchesTheCellTables) {
  ASSERT_TRUE(LoadDigitStrip(ProgramInstance()));
  Canvas canvas(136, 16, RGB(0, 0, 255));
  HDC strip = CreateCompatibleDC(canvas.dc());
  HBITMAP previous = SelectObject(strip, DigitStrip);
  BitBlt(canvas.dc(), 0, 0, 136, 16, strip, 0, 0, SRCCOPY);
  // The image is exactly 136 x 16: nothing beyond it.
  EXPECT_EQ(GetPixel(strip, 136, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(strip, 0, 16), CLR_INVALID);
  // Taking the strip out of the context first leaves it free to be deleted by FreeDigitStrip.
  SelectObject(strip, previous);
  DeleteDC(strip);
  FreeDigitStrip();

  // All mismatches are counted, but the messages stop after five, so a wholly wrong image does not
  // flood the log.
  int wrong = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 136; ++x)
      if (canvas.At(x, y) != ExpectedStripPixel(x, y) && ++wrong <= 5)
        ADD_FAILURE() << "strip pixel (" << x << ", " << y << ") is " << std::hex << canvas.At(x, y)
                      << ", expected " << ExpectedStripPixel(x, y);
  EXPECT_EQ(wrong, 0);
}

TEST(DigitStrip, LoadsOnceAndFreesOnce) {
  const GdiObjectCounts before = GetGdiObjectCounts();
  EXPECT_FALSE(LoadDigitStrip(HINSTANCE{}));
  EXPECT_FALSE(DigitStrip);
  ASSERT_TRUE(LoadDigitStrip(ProgramInstance()));
  const HBITMAP held = DigitStrip;
  // An empty instance failed to load above, so success here shows that a held strip is kept
  // without loading again.
  EXPECT_TRUE(LoadDigitStrip(HINSTANCE{}));  // already held
  EXPECT_EQ(DigitStrip, held);
  EXPECT_TRUE(FreeDigitStrip());
  EXPECT_FALSE(DigitStrip);
  EXPECT_FALSE(FreeDigitStrip());
  // Equal counts show that the failed load, the repeated load and the second release left nothing
  // behind.
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

}  // namespace
