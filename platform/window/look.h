// The look of frames, menus and controls: the flat grey 3-D style, its colours and the few
// drawing steps they share.
#pragma once

#include <string>

#include "platform/types.h"

namespace plat::detail {

constexpr COLORREF ColorBlack = RGB(0, 0, 0);
constexpr COLORREF ColorWhite = RGB(255, 255, 255);
constexpr COLORREF ColorFace = RGB(192, 192, 192);
constexpr COLORREF ColorShadow = RGB(128, 128, 128);
constexpr COLORREF ColorActiveCaption = RGB(0, 0, 128);
constexpr COLORREF ColorInactiveCaption = RGB(255, 255, 255);
constexpr COLORREF ColorSelection = RGB(0, 0, 128);
constexpr COLORREF ColorDesktop = RGB(0, 128, 128);
constexpr COLORREF ColorGrayText = RGB(128, 128, 128);

void FillColor(HDC dc, const RECT& r, COLORREF colour);
// A one-pixel outline just inside r.
void FrameColor(HDC dc, const RECT& r, COLORREF colour);
// Light top-left and dark bottom-right edges just inside r, `depth` pixels of shadow.
void Bevel(HDC dc, const RECT& r, bool raised, int depth);
// A dotted outline just inside r: the mark of the keyboard focus.
void FocusRect(HDC dc, const RECT& r);
// A solid triangle pointing down (or right) whose widest row is `width` pixels, top-left at
// (x, y).
void ArrowDown(HDC dc, int x, int y, int width, COLORREF colour);
void ArrowRight(HDC dc, int x, int y, int height, COLORREF colour);

// Texts with mnemonics: "&x" underlines x, "&&" is a plain ampersand.
std::string StripMnemonic(const std::string& text);
// The mnemonic letter in upper case, or 0.
char MnemonicOf(const std::string& text);
SIZE MeasureText(HDC dc, const std::string& plain);
// Draws the text transparently in the colour, underlining the mnemonic.
void DrawMnemonicText(HDC dc, int x, int y, const std::string& text, COLORREF colour);
// Draws the text transparently in the colour, clipped to `clip`.
void DrawClippedText(HDC dc, int x, int y, const RECT& clip, const std::string& text, COLORREF colour);

HFONT DialogFont();
HFONT SystemFont();
// Measures in the dialog font where no window's device context is at hand.
SIZE MeasureDialogText(const std::string& plain);
int DialogFontHeight();

}  // namespace plat::detail
