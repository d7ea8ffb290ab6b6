// Pixel checks of figures and label boxes drawn on a canvas.
#pragma once

#include <gtest/gtest.h>

#include "panel/led_time.h"
#include "tests/platform/draw/canvas.h"

using lumivane::test::Canvas;

// The canvas the panel is drawn on in these tests.
inline constexpr int CanvasWidth = 96;
inline constexpr int CanvasHeight = 56;

// The colour under the panel in these tests: neither black nor a strip or label colour.
inline constexpr plat::COLORREF MapColour = plat::RGB(0, 128, 0);
inline constexpr plat::COLORREF LabelGrey = plat::RGB(192, 192, 192);

// The 47 x 16 figure at (x, y) shows `cells` exactly.
testing::AssertionResult FigureAt(const Canvas& canvas, int x, int y, const LedCells& cells);

// A black box one row high from (left, top), `width` wide, holding `text` in label grey as
// the default font draws it at (left, top); the column right of the box is not black.
testing::AssertionResult LabelBoxAt(const Canvas& canvas, int left, int top, int width,
                                    const char* text);

// Every pixel of the rectangle still has the map colour.
testing::AssertionResult UntouchedAt(const Canvas& canvas, int left, int top, int right,
                                     int bottom);

// The DigitStrip loaded for each test and freed after it.
class DigitStripTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};
