// The drawing half of the platform layer: bitmaps, device contexts, pens, brushes, regions,
// mix modes, blits, text and PNG output, under their classic names and meanings.
//
// Pixel rules that every operation keeps:
// - Bitmaps hold 32-bit 0x00RRGGBB pixels, row 0 at the top.
// - Rectangles include left and top and exclude right and bottom.
// - Lines leave out their end point.
// - Nothing outside a bitmap, or outside a device context's clip rectangle, is ever touched;
//   any int coordinates are accepted.
// - A failed creation returns a 0 handle; every operation given a 0 or stale handle does
//   nothing and reports failure.
// Text is single-byte Windows-1252 ("\xBB" is the right guillemet).
// Single-threaded, like the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/types.h"

namespace plat {

// --- Constants (the publicly documented classic values) ---------------------------------

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;  // equals no colour

// Mix modes: the result bits, per channel, of pen/brush P and picture D.
enum : int {
  R2_BLACK = 1,        // 0
  R2_NOTMERGEPEN = 2,  // NOT (P OR D)
  R2_MASKNOTPEN = 3,   // D AND NOT P
  R2_NOTCOPYPEN = 4,   // NOT P
  R2_MASKPENNOT = 5,   // P AND NOT D
  R2_NOT = 6,          // NOT D
  R2_XORPEN = 7,       // P XOR D
  R2_NOTMASKPEN = 8,   // NOT (P AND D)
  R2_MASKPEN = 9,      // P AND D
  R2_NOTXORPEN = 10,   // NOT (P XOR D)
  R2_NOP = 11,         // D
  R2_MERGENOTPEN = 12, // D OR NOT P
  R2_COPYPEN = 13,     // P
  R2_MERGEPENNOT = 14, // P OR NOT D
  R2_MERGEPEN = 15,    // P OR D
  R2_WHITE = 16,       // 1
};

// GetDeviceCaps indexes.
enum : int { HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, PLANES = 14, NUMCOLORS = 24, LOGPIXELSX = 88, LOGPIXELSY = 90 };

// Colour-table size the display device reports: above 16, so the night is a darker copy.
constexpr int DISPLAY_NUMCOLORS = 256;

enum : int { ALTERNATE = 1, WINDING = 2 };          // polygon fill modes (only ALTERNATE)
enum : int { PS_SOLID = 0, PS_NULL = 5 };            // pen styles
enum : int { TRANSPARENT = 1, OPAQUE = 2 };          // background modes
enum : UINT { ETO_OPAQUE = 0x0002, ETO_CLIPPED = 0x0004 };
constexpr DWORD SRCCOPY = 0x00CC0020;                // the only raster operation of the blits

// Stock objects: never counted, never deleted.
enum : int {
  WHITE_BRUSH = 0,
  LTGRAY_BRUSH = 1,   // (192, 192, 192)
  GRAY_BRUSH = 2,     // (128, 128, 128)
  DKGRAY_BRUSH = 3,   // (64, 64, 64)
  BLACK_BRUSH = 4,
  NULL_BRUSH = 5,     // paints nothing
  WHITE_PEN = 6,
  BLACK_PEN = 7,
  NULL_PEN = 8,       // draws nothing
  SYSTEM_FONT = 13,   // bold sans fitting 16-pixel rows; a fresh context's font
  DEFAULT_GUI_FONT = 17,  // the dialog font: regular sans of about 8 points
};

enum : int { FW_NORMAL = 400, FW_BOLD = 700 };

// --- Records ------------------------------------------------------------------------------

struct BITMAP {
  int bmWidth = 0;
  int bmHeight = 0;
  int bmBitsPixel = 0;  // always 32
};

struct TEXTMETRIC {
  int tmHeight = 0;           // ascent + descent: the height of a text cell
  int tmAscent = 0;           // cell top to baseline
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;     // advance of 'x'
  int tmMaxCharWidth = 0;
  int tmWeight = 0;
};

struct LOGFONT {
  int lfHeight = 0;          // < 0: character height in pixels; > 0: cell height; 0: 11 pixels
  int lfWeight = FW_NORMAL;
  BYTE lfItalic = 0;
  char lfFaceName[32] = {};  // a fontconfig family name; empty for the sans default
};

// Live objects by kind, stock objects left out.
struct GdiObjectCounts {
  int bitmaps = 0;
  int dcs = 0;
  int pens = 0;
  int brushes = 0;
  int regions = 0;
  int fonts = 0;
  int Total() const { return bitmaps + dcs + pens + brushes + regions + fonts; }
  friend bool operator==(const GdiObjectCounts&, const GdiObjectCounts&) = default;
};

// --- Device contexts and bitmaps -----------------------------------------------------------

// A memory device context like the given one (0: like the display). Its bitmap is a stock
// 1 x 1 bitmap until another is selected; pen black, brush white, font the system font,
// mix R2_COPYPEN, text black on white, OPAQUE, position (0, 0).
HDC CreateCompatibleDC(HDC like);
// A device context drawing on dc's own pixels, through dc's origin, touching only those
// inside the logical rectangle `area` and dc's clip; its other attributes are fresh, as
// CreateCompatibleDC's. So a picture can be drawn in place, as a block copy of it made off
// screen would have left it. 0 when dc draws on nothing.
HDC CreateClippedDC(HDC dc, const RECT& area);
BOOL DeleteDC(HDC dc);

// A bitmap of width x height pixels, all black; 0 when a size is not positive or too large.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// Each returns the object replaced, or 0 (and changes nothing) when either handle is bad.
// A bitmap can be selected into memory contexts only.
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HFONT SelectObject(HDC dc, HFONT font);

// FALSE, and the object stays, while it is selected into a device context (or is the
// surface of one); TRUE without effect for stock objects.
BOOL DeleteObject(HBITMAP bitmap);
BOOL DeleteObject(HPEN pen);
BOOL DeleteObject(HBRUSH brush);
BOOL DeleteObject(HRGN region);
BOOL DeleteObject(HFONT font);

HBRUSH GetStockBrush(int which);
HPEN GetStockPen(int which);
HFONT GetStockFont(int which);

// NUMCOLORS is signed: the display's DISPLAY_NUMCOLORS, or what SetDeviceColorCount set.
int GetDeviceCaps(HDC dc, int index);

// The colour at (x, y) of the context's bitmap, CLR_INVALID outside it or its clip.
COLORREF GetPixel(HDC dc, int x, int y);
// Sets one pixel (ignoring the mix mode); returns the colour set or CLR_INVALID.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);

// Size of a bitmap; FALSE for a bad handle.
BOOL GetObject(HBITMAP bitmap, BITMAP* out);
// The pixels of a bitmap in its own memory, row-major, width x height; empty for a bad
// handle or a placed bitmap. For backends and tests: the span is invalidated when the bitmap
// is deleted or placed.
std::span<COLORREF> BitmapPixels(HBITMAP bitmap);

// Pixel rows in memory: `height` rows of `width` pixels, top row first, each `stride` pixels
// after the one above.
struct PixelRows {
  COLORREF* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
  COLORREF* Row(int y) const { return pixels + std::ptrdiff_t(y) * stride; }
};
// Copies `count` pixels to memory apart from theirs, mixing `pen` into each by mix mode
// `mode` (R2_NOP, or a mode that is none, copies them as they are): for code that writes a
// whole frame itself in one pass.
void CopyPixels(COLORREF* to, const COLORREF* from, int count, COLORREF pen, int mode);
// Where a bitmap's pixels are now: its own memory or where it was placed; empty for a bad
// handle.
PixelRows BitmapRows(HBITMAP bitmap);
// Moves a bitmap's pixels into rows another keeps (`into`, at least the bitmap's size),
// copying them: from then on it draws there, and its own memory is given up, until
// TakeBackBitmap. The caller keeps that memory until then. FALSE for a bad handle or rows
// too small.
BOOL PlaceBitmap(HBITMAP bitmap, PixelRows into);
// Moves a placed bitmap's pixels back into memory of its own, copying them.
void TakeBackBitmap(HBITMAP bitmap);
// A number that stays the same only while nothing can have drawn on the bitmap through a
// device context: it moves on whenever a context takes or lets go of it, and with every call
// while one is open. 0 for a bad handle. So a composer copies a bitmap again only when it may have
// changed. Writes through BitmapPixels or BitmapRows are not seen.
std::uint64_t BitmapDrawCount(HBITMAP bitmap);

// The pixels a device context draws on, cut to its clip, for code that writes a whole frame
// itself in one pass: `rows` begins at the logical point `at`. Empty rows for a bad handle
// or a context on nothing; valid while the context is.
struct DcRows {
  PixelRows rows;
  POINT at;
};
DcRows GetDcRows(HDC dc);

// --- For the window layer and tests --------------------------------------------------------

// A display device context drawing onto `surface`: logical (0, 0) is the surface pixel
// `origin`, and only surface pixels inside `clip` (surface coordinates) are touched or read.
// Freed with DeleteDC; the surface cannot be deleted meanwhile.
HDC CreateSurfaceDC(HBITMAP surface, POINT origin, RECT clip);

// Makes a device context report `count` for NUMCOLORS (16 or fewer, or negative, selects
// the other night shading). Pixels stay true-colour.
BOOL SetDeviceColorCount(HDC dc, int count);

GdiObjectCounts GetGdiObjectCounts();

// --- Pens, brushes, lines and fills --------------------------------------------------------

// Lines are always 1 pixel wide; PS_NULL draws nothing; other styles draw solid.
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// Draws from the current position up to but not including (x, y) with the selected pen and
// mix mode, then moves the current position there.
BOOL LineTo(HDC dc, int x, int y);

// Fills the rectangle with the brush by plain copy: the mix mode does not apply.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);

// --- Regions --------------------------------------------------------------------------------

// Pixel (x, y) is inside when the point (x, y) is inside the polygon, left and top edges in,
// right and bottom edges out; ALTERNATE (even-odd) only, so self-overlapping parts are out.
// 0 for fewer than 3 points or another fill mode.
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
// The same pixels as the polygon on its four corners; corners in any order.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
BOOL PtInRegion(HRGN region, int x, int y);

// Pixels left to right - 1 of row y.
struct RegionRun {
  int y, left, right;
};
// The region's pixels inside `within`: rows from the top, each row's runs from the left. The
// region scanned last is remembered, so one asked for frame after frame is scanned once.
std::vector<RegionRun> GetRegionRuns(HRGN region, const RECT& within);

// Both combine brush and picture by the current mix mode.
BOOL PaintRgn(HDC dc, HRGN region);             // the selected brush
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);

int SetROP2(HDC dc, int mode);  // returns the previous mode, 0 on failure
int GetROP2(HDC dc);

// --- Blits ------------------------------------------------------------------------------------

// SRCCOPY only. Copies the pixels whose source lies inside the source bitmap and whose target
// lies inside the destination's clip; correct when both rectangles overlap in one bitmap.
// A width or height of 0 or less copies nothing.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
// Enlarging repeats pixels: target pixel i takes source pixel (2i + 1) * srcWidth / (2 * width).
// Shrinking merges the source pixels i * srcWidth / width up to (i + 1) * srcWidth / width by
// AND (the classic default stretch mode), so thin dark lines on light ground survive.
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth,
                int srcHeight, DWORD rop);

// --- Text -------------------------------------------------------------------------------------

COLORREF SetTextColor(HDC dc, COLORREF colour);  // each returns the previous value
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);

// Draws `count` bytes of text with the top-left corner of its cell at (x, y), in the
// context's font and text colour; in OPAQUE mode the cell is first filled with the background
// colour. The mix mode does not apply. Without a usable font nothing is drawn.
BOOL TextOut(HDC dc, int x, int y, const char* text, int count);
// ETO_OPAQUE fills `rect` with the background colour first; the text is clipped to `rect`
// only with ETO_CLIPPED. `spacing` (per-character advances) may be null.
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count,
                const int* spacing);
// Width and height of the text's cells in the context's font, as TextOut draws them.
BOOL GetTextExtentPoint(HDC dc, const char* text, int count, SIZE* size);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);

// A font found through fontconfig (monochrome FreeType rendering); 0 if none is usable.
HFONT CreateFontIndirect(const LOGFONT* font);

// --- Resources and files ------------------------------------------------------------------------

// The program's bitmap resource `id` (any non-zero instance); 0 when missing or damaged.
HBITMAP LoadBitmap(HINSTANCE instance, int id);
// A bitmap from the bytes of a BMP file (1, 4, 8 or 24 bits per pixel, uncompressed,
// bottom-up or top-down); 0 when the data is damaged or of another form.
HBITMAP CreateBitmapFromBmp(std::span<const std::uint8_t> bytes);

// Writes the bitmap, or the part of `area` inside it, as an RGB PNG file. FALSE on failure.
BOOL WritePng(HBITMAP bitmap, const char* path, const RECT* area = nullptr);
// The same PNG as bytes in memory; nothing on failure.
std::optional<std::string> EncodePng(HBITMAP bitmap, const RECT* area = nullptr);

}  // namespace plat
