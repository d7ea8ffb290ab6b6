// Text: drawn where measured, background modes, opaque rectangles, fonts.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/draw/gdi.h"
#include "tests/platform/draw/canvas.h"

namespace {

using namespace plat;
using lumivane::test::Canvas;

// Draws text on small canvases whose paper differs from the text and background colours, then
// compares the changed pixels with what the measuring calls promised. Extent gives the measured
// size of a text, and Bounds the rectangle that drawing really touched. In opaque mode the two
// must agree exactly, while in transparent mode the ink need only lie inside the measured cell.
// The font selected in the dc governs both, so measuring and drawing must happen under the same
// selection.
constexpr COLORREF kPaper = RGB(0, 0, 192);
constexpr COLORREF kInk = RGB(192, 192, 192);
constexpr COLORREF kBack = RGB(0, 0, 0);

SIZE Extent(HDC dc, const char* text) {
  SIZE size;
  EXPECT_TRUE(GetTextExtentPoint(dc, text, int(std::strlen(text)), &size));
  return size;
}

// The smallest rectangle holding every pixel that is not `background`.
RECT Bounds(const Canvas& canvas, int width, int height, COLORREF background) {
  // Starts inside out, so the first pixel found sets all four sides: (5, 3) alone gives {5, 3, 6,
  // 4}. If none is found, left stays greater than right.
  RECT r{width, height, 0, 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (canvas.At(x, y) != background)
        r = RECT{std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
  return r;
}

TEST(DrawText, SystemFontFitsSixteenPixelRows) {
  Canvas canvas(1, 1);
  TEXTMETRIC m;
  ASSERT_TRUE(GetTextMetrics(canvas.dc(), &m));
  EXPECT_LE(m.tmHeight, 16);
  EXPECT_GE(m.tmHeight, 13);
  EXPECT_EQ(m.tmHeight, m.tmAscent + m.tmDescent);
  EXPECT_EQ(m.tmWeight, FW_BOLD);
  EXPECT_EQ(Extent(canvas.dc(), "").cx, 0);
  // An empty text has no width but still the full height of a line.
  EXPECT_EQ(Extent(canvas.dc(), "").cy, m.tmHeight);
}

TEST(DrawText, TransparentTextLiesInsideItsMeasuredCell) {
  for (const char* text : {"Polar Night", " LMT", "Wed Dec 16 13:05 2026", "\xBB", "gjpqy|"}) {
    SCOPED_TRACE(text);
    Canvas canvas(200, 24, kPaper);
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), kInk);
    const SIZE size = Extent(canvas.dc(), text);
    TextOut(canvas.dc(), 5, 3, text, int(std::strlen(text)));
    const RECT ink = Bounds(canvas, 200, 24, kPaper);
    // Must come first: an untouched canvas gives {200, 24, 0, 0}, which would pass all four checks
    // below.
    ASSERT_LT(ink.left, ink.right) << "no text drawn";
    EXPECT_GE(ink.left, 5);
    EXPECT_GE(ink.top, 3);
    EXPECT_LE(ink.right, 5 + size.cx);
    EXPECT_LE(ink.bottom, 3 + size.cy);
    // Monochrome: every changed pixel has exactly the text colour.
    const std::string paper = canvas.Mask(kPaper), inked = canvas.Mask(kInk);
    // Exactly one of the two masks must have `#` at each pixel; a blended edge pixel would be in
    // neither.
    for (std::size_t i = 0; i < paper.size(); ++i) {
      if (paper[i] == '\n') continue;
      EXPECT_NE(paper[i] == '#', inked[i] == '#') << i;
    }
  }
}

TEST(DrawText, OpaqueModeFillsExactlyTheCell) {
  Canvas canvas(80, 24, kPaper);
  // There is no SetBkMode here, so the test relies on a new dc being opaque. The background
  // differs from the paper, so Bounds sees the whole cell, leading space included.
  SetBkColor(canvas.dc(), kBack);
  SetTextColor(canvas.dc(), kInk);
  const SIZE size = Extent(canvas.dc(), " Rise");
  TextOut(canvas.dc(), 4, 2, " Rise", 5);
  EXPECT_EQ(Bounds(canvas, 80, 24, kPaper).left, 4);
  const RECT cell = Bounds(canvas, 80, 24, kPaper);
  EXPECT_EQ(cell.top, 2);
  EXPECT_EQ(cell.right, 4 + size.cx);
  EXPECT_EQ(cell.bottom, 2 + size.cy);
  EXPECT_EQ(canvas.At(4, 2), kBack);
}

TEST(DrawText, ExtTextOutOpaqueFillsTheBoxThenDrawsUnclipped) {
  // A label box narrower than its text, as the polar text can be.
  Canvas canvas(120, 20, kPaper);
  SetBkMode(canvas.dc(), TRANSPARENT);
  SetBkColor(canvas.dc(), kBack);
  SetTextColor(canvas.dc(), kInk);
  const RECT box{2, 1, 30, 17};
  // ETO_OPAQUE fills the box even though the background mode is transparent, and it does not clip
  // the text.
  ExtTextOut(canvas.dc(), 2, 1, ETO_OPAQUE, &box, " Polar Night", 12, nullptr);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 120; ++x) {
      const COLORREF c = canvas.At(x, y);
      const bool inBox = x >= 2 && x < 30 && y >= 1 && y < 17;
      // Inside the box no paper may be left, and outside it no background may appear.
      if (inBox)
        EXPECT_TRUE(c == kBack || c == kInk) << x << ", " << y;
      else
        EXPECT_TRUE(c == kPaper || c == kInk) << x << ", " << y;
    }
  }
  EXPECT_GT(Bounds(canvas, 120, 20, kPaper).right, 40) << "text beyond the box is drawn";
}

TEST(DrawText, ExtTextOutClippedKeepsInsideTheBox) {
  Canvas canvas(120, 20, kPaper);
  SetBkMode(canvas.dc(), OPAQUE);
  SetBkColor(canvas.dc(), kBack);
  const RECT box{10, 2, 25, 12};
  // The text starts above and to the left of the box and runs past its other sides. Its opaque
  // cell would cover the whole box, so the touched area must be exactly the box.
  ExtTextOut(canvas.dc(), 2, 0, ETO_CLIPPED, &box, "WWWWWW", 6, nullptr);
  const RECT touched = Bounds(canvas, 120, 20, kPaper);
  EXPECT_EQ(touched.left, 10);
  EXPECT_EQ(touched.top, 2);
  EXPECT_EQ(touched.right, 25);
  EXPECT_EQ(touched.bottom, 12);
}

TEST(DrawText, TextIgnoresTheMixModeAndKeepsItsColour) {
  Canvas canvas(40, 20, kPaper);
  // The red text and the blue paper share no bits, so text drawn with this mode would come out
  // black and the red mask would be empty.
  SetROP2(canvas.dc(), R2_MASKPEN);
  SetBkMode(canvas.dc(), TRANSPARENT);
  SetTextColor(canvas.dc(), RGB(255, 0, 0));
  TextOut(canvas.dc(), 0, 0, "\xBB", 1);
  EXPECT_NE(canvas.Mask(RGB(255, 0, 0)).find('#'), std::string::npos);
}

TEST(DrawText, DialogFontIsSmallerAndMeasuresWhatItDraws) {
  Canvas canvas(200, 20, kPaper);
  const SIZE system = Extent(canvas.dc(), "Location Settings");
  HFONT old = SelectObject(canvas.dc(), GetStockFont(DEFAULT_GUI_FONT));
  const SIZE dialog = Extent(canvas.dc(), "Location Settings");
  EXPECT_LT(dialog.cx, system.cx);
  EXPECT_LT(dialog.cy, system.cy);
  TEXTMETRIC m;
  GetTextMetrics(canvas.dc(), &m);
  EXPECT_EQ(m.tmWeight, FW_NORMAL);
  EXPECT_GT(m.tmAveCharWidth, 3);
  SetBkColor(canvas.dc(), kBack);
  // Drawn opaque from (0, 0), the cell has its right and bottom edges at the measured width and
  // height.
  TextOut(canvas.dc(), 0, 0, "Location Settings", 17);
  const RECT cell = Bounds(canvas, 200, 20, kPaper);
  EXPECT_EQ(cell.right, dialog.cx);
  EXPECT_EQ(cell.bottom, dialog.cy);
  SelectObject(canvas.dc(), old);
}

TEST(DrawText, CreatedFontsFollowTheRequestedSize) {
  Canvas canvas(1, 1);
  LOGFONT request;
  // A negative height asks for the size of the characters without internal leading, so the full
  // line height comes out above 20.
  request.lfHeight = -20;
  HFONT big = CreateFontIndirect(&request);
  ASSERT_TRUE(big);
  HFONT old = SelectObject(canvas.dc(), big);
  TEXTMETRIC m;
  GetTextMetrics(canvas.dc(), &m);
  EXPECT_GT(m.tmHeight, 20);
  EXPECT_FALSE(DeleteObject(big));  // still selected
  SelectObject(canvas.dc(), old);
  EXPECT_TRUE(DeleteObject(big));
}

TEST(DrawText, BadArgumentsDrawNothing) {
  Canvas canvas(10, 10, kPaper);
  EXPECT_FALSE(TextOut(canvas.dc(), 0, 0, nullptr, 3));
  EXPECT_FALSE(TextOut(canvas.dc(), 0, 0, "abc", -1));
  EXPECT_FALSE(TextOut(HDC(), 0, 0, "abc", 3));
  // Set to 7 so that the 0 checked below can only come from the failed call.
  SIZE size{7, 7};
  EXPECT_FALSE(GetTextExtentPoint(HDC(), "abc", 3, &size));
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(canvas.Mask(kPaper).find('.'), std::string::npos);
}

}  // namespace
