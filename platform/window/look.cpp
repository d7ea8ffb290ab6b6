/*
 * Paints the shared look from a few small steps: FillColor fills a rectangle, and outlines,
 * bevels, arrows and mnemonic underlines are built from it. Rectangles are half-open, so the last
 * pixel row is bottom - 1. Text with mnemonics is stripped first, and positions are measured on
 * the stripped text. Drawing text leaves the device context's colour and background mode changed,
 * and uses the font the caller has selected. The two dialog font measurements bring their own
 * memory context instead.
 */
#include "platform/window/look.h"

#include <cctype>

#include "platform/draw/gdi.h"

namespace plat::detail {

void FillColor(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void FrameColor(HDC dc, const RECT& r, COLORREF colour) {
  FillColor(dc, {r.left, r.top, r.right, r.top + 1}, colour);
  FillColor(dc, {r.left, r.bottom - 1, r.right, r.bottom}, colour);
  FillColor(dc, {r.left, r.top, r.left + 1, r.bottom}, colour);
  FillColor(dc, {r.right - 1, r.top, r.right, r.bottom}, colour);
}

void Bevel(HDC dc, const RECT& r, bool raised, int depth) {
  COLORREF light = raised ? ColorWhite : ColorShadow;
  COLORREF dark = raised ? ColorShadow : ColorFace;
  for (int i = 0; i < depth; ++i) {
    // Each pass moves one pixel inwards from the bottom and right. The light edges come last and
    // stop one pixel short, so the top-right and bottom-left corners stay dark.
    FillColor(dc, {r.left, r.bottom - 1 - i, r.right - i, r.bottom - i}, dark);
    FillColor(dc, {r.right - 1 - i, r.top + i, r.right - i, r.bottom - i}, dark);
  }
  FillColor(dc, {r.left, r.top, r.right - 1, r.top + 1}, light);
  FillColor(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, light);
}

void FocusRect(HDC dc, const RECT& r) {
  for (int x = r.left; x < r.right; x += 2) {
    SetPixel(dc, x, r.top, ColorBlack);
    SetPixel(dc, x, r.bottom - 1, ColorBlack);
  }
  for (int y = r.top; y < r.bottom; y += 2) {
    SetPixel(dc, r.left, y, ColorBlack);
    SetPixel(dc, r.right - 1, y, ColorBlack);
  }
}

void ArrowDown(HDC dc, int x, int y, int width, COLORREF colour) {
  // Each row loses a pixel at both ends: width 7 gives rows of 7, 5, 3 and 1.
  for (int row = 0; width - 2 * row > 0; ++row) FillColor(dc, {x + row, y + row, x + width - row, y + row + 1}, colour);
}

void ArrowRight(HDC dc, int x, int y, int height, COLORREF colour) {
  for (int col = 0; height - 2 * col > 0; ++col) FillColor(dc, {x + col, y + col, x + col + 1, y + height - col}, colour);
}

std::string StripMnemonic(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the marker and takes the next character as it is, so "&&" gives "&". A lone "&" at the
    // end stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

char MnemonicOf(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    // Steps over the second "&" too, so it cannot be taken for the marker of the letter after it.
    ++i;
  }
  return 0;
}

SIZE MeasureText(HDC dc, const std::string& plain) {
  SIZE s;
  GetTextExtentPoint(dc, plain.c_str(), static_cast<int>(plain.size()), &s);
  return s;
}

void DrawMnemonicText(HDC dc, int x, int y, const std::string& text, COLORREF colour) {
  std::string plain = StripMnemonic(text);
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, x, y, plain.c_str(), static_cast<int>(plain.size()));
  // The underline sits under the mnemonic's cell, just below the baseline.
  std::size_t at = 0;
  // `at` is the place in the stripped text, where "&&" counts once: in "A&&B &C" the marker is at
  // 5 but the C is at 4.
  for (std::size_t i = 0; i + 1 < text.size(); ++i, ++at) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    int left = MeasureText(dc, plain.substr(0, at)).cx;
    int width = MeasureText(dc, plain.substr(at, 1)).cx;
    int base = y + tm.tmAscent + 1;
    FillColor(dc, {x + left, base, x + left + width, base + 1}, colour);
    break;
  }
}

void DrawClippedText(HDC dc, int x, int y, const RECT& clip, const std::string& text, COLORREF colour) {
  SetTextColor(dc, colour);
  SetBkMode(dc, TRANSPARENT);
  ExtTextOut(dc, x, y, ETO_CLIPPED, &clip, text.c_str(), static_cast<UINT>(text.size()), nullptr);
}

HFONT DialogFont() { return GetStockFont(DEFAULT_GUI_FONT); }
HFONT SystemFont() { return GetStockFont(SYSTEM_FONT); }

SIZE MeasureDialogText(const std::string& plain) {
  // A memory context is enough for measuring; it is deleted again before returning.
  HDC dc = CreateCompatibleDC(HDC());
  SelectObject(dc, DialogFont());
  SIZE s = MeasureText(dc, plain);
  DeleteDC(dc);
  return s;
}

int DialogFontHeight() {
  HDC dc = CreateCompatibleDC(HDC());
  SelectObject(dc, DialogFont());
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  DeleteDC(dc);
  return tm.tmHeight;
}

}  // namespace plat::detail
