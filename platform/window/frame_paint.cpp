// Draws a window's frame: border, thick frame with its corner notches, the dialog frame,
// the caption with its title, system-menu box and minimize box; a minimized window as its
// icon with its title.
#include <string>

#include "platform/draw/gdi.h"
#include "platform/window/frame_layout.h"
#include "platform/window/look.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

// The longest start of the text that fits the width with "..." behind it, or the whole text
// when it fits.
std::string FitWithEllipsis(HDC dc, const std::string& text, int width) {
  if (MeasureText(dc, text).cx <= width) return text;
  std::string cut = text;
  while (!cut.empty() && MeasureText(dc, cut + "...").cx > width) cut.pop_back();
  return cut + "...";
}

// The icon centred at the top of its slot, the title centred under it in the dialog font:
// white on the caption colour while the window is active, black on the desktop otherwise.
void PaintIcon(HDC dc, const Window& w, bool active) {
  int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
  FillColor(dc, {0, 0, width, height}, ColorDesktop);
  int left = (width - IconSize) / 2;
  if (w.windowClass->icon) {
    DrawIcon(dc, left, 0, w.windowClass->icon);
  } else {
    // A plain window picture for classes without an icon.
    FillColor(dc, {left + 2, 4, left + 30, 28}, ColorWhite);
    FrameColor(dc, {left + 2, 4, left + 30, 28}, ColorBlack);
    FillColor(dc, {left + 3, 5, left + 29, 10}, ColorActiveCaption);
  }
  SelectObject(dc, DialogFont());
  std::string title = FitWithEllipsis(dc, w.text, width - 4);
  SIZE s = MeasureText(dc, title);
  int x = (width - s.cx) / 2, y = IconSize + IconTitleGap;
  if (active) FillColor(dc, {x - 2, y, x + s.cx + 2, height}, ColorActiveCaption);
  DrawClippedText(dc, x, y, {0, y, width, height}, title, active ? ColorWhite : ColorBlack);
}

// A frame `edge` pixels wide: a band of colour between a black outer and a black inner line.
void PaintFrameBand(HDC dc, int width, int height, int edge, COLORREF band) {
  for (int i = 1; i < edge - 1; ++i) FrameColor(dc, {i, i, width - i, height - i}, band);
  FrameColor(dc, {0, 0, width, height}, ColorBlack);
  FrameColor(dc, {edge - 1, edge - 1, width - edge + 1, height - edge + 1}, ColorBlack);
}

void PaintThickFrame(HDC dc, int width, int height) {
  PaintFrameBand(dc, width, height, ThickFrameWidth, ColorFace);
  // Notches where the corner sizing zones end.
  int n = CaptionBarHeight;
  FillColor(dc, {n, 0, n + 1, ThickFrameWidth}, ColorBlack);
  FillColor(dc, {width - n - 1, 0, width - n, ThickFrameWidth}, ColorBlack);
  FillColor(dc, {n, height - ThickFrameWidth, n + 1, height}, ColorBlack);
  FillColor(dc, {width - n - 1, height - ThickFrameWidth, width - n, height}, ColorBlack);
  FillColor(dc, {0, n, ThickFrameWidth, n + 1}, ColorBlack);
  FillColor(dc, {width - ThickFrameWidth, n, width, n + 1}, ColorBlack);
  FillColor(dc, {0, height - n - 1, ThickFrameWidth, height - n}, ColorBlack);
  FillColor(dc, {width - ThickFrameWidth, height - n - 1, width, height - n}, ColorBlack);
}

// Armed (after a tap of Alt) the box shows in the selection colour, as a menu title would.
void PaintSystemMenuBox(HDC dc, const RECT& box, bool armed) {
  FillColor(dc, box, armed ? ColorSelection : ColorFace);
  FillColor(dc, {box.right, box.top, box.right + 1, box.bottom}, ColorBlack);
  // The bar: a short white slab with a black outline and a grey shadow.
  int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  RECT bar{cx - 6, cy - 2, cx + 7, cy + 2};
  FillColor(dc, {bar.left + 1, bar.top + 1, bar.right + 1, bar.bottom + 1}, ColorShadow);
  FillColor(dc, bar, ColorWhite);
  FrameColor(dc, bar, ColorBlack);
}

void PaintMinimizeBox(HDC dc, const RECT& box) {
  FillColor(dc, {box.left - 1, box.top, box.left, box.bottom}, ColorBlack);
  FillColor(dc, box, ColorFace);
  Bevel(dc, box, true, 2);
  int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  ArrowDown(dc, cx - 4, cy - 2, 9, ColorBlack);
}

void PaintCaption(HDC dc, const Window& w, bool active) {
  RECT bar = CaptionRect(w);
  COLORREF fill = active ? ColorActiveCaption : ColorInactiveCaption;
  FillColor(dc, {bar.left, bar.top, bar.right, bar.bottom - 1}, fill);
  FillColor(dc, {bar.left, bar.bottom - 1, bar.right, bar.bottom}, ColorBlack);
  RECT title{bar.left, bar.top, bar.right, bar.bottom - 1};
  RECT sys = SystemMenuBox(w), min = MinimizeBox(w);
  if (sys.right > sys.left) {
    PaintSystemMenuBox(dc, sys, w.menuArmed);
    title.left = sys.right + 1;
  }
  if (min.right > min.left) {
    PaintMinimizeBox(dc, min);
    title.right = min.left - 1;
  }
  SelectObject(dc, SystemFont());
  SIZE s = MeasureText(dc, w.text);
  int x = title.left + (title.right - title.left - s.cx) / 2;
  if (x < title.left + 2) x = title.left + 2;
  int y = title.top + (title.bottom - title.top - s.cy) / 2;
  DrawClippedText(dc, x, y, title, w.text, active ? ColorWhite : ColorBlack);
}

}  // namespace

void PaintFrame(Window& w) {
  HDC dc = CreateWindowDC(w);
  int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
  bool active = GetActiveWindow() == w.handle;
  if (w.minimized) {
    PaintIcon(dc, w, active);
  } else if (w.style & WS_THICKFRAME) {
    PaintThickFrame(dc, width, height);
  } else if (FrameEdge(w.style) == DialogFrameWidth) {
    PaintFrameBand(dc, width, height, DialogFrameWidth, active ? ColorActiveCaption : ColorFace);
  } else if (FrameEdge(w.style) == BorderWidth) {
    FrameColor(dc, {0, 0, width, height}, ColorBlack);
  }
  if (!w.minimized && HasCaption(w.style)) PaintCaption(dc, w, active);
  DeleteDC(dc);
}

}  // namespace plat::detail
