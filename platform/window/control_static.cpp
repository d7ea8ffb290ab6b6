// Static controls: left and centred text on one line, the black frame and the icon. They
// let clicks through to their parent.
#include <cstdlib>

#include "platform/draw/gdi.h"
#include "platform/window/controls.h"
#include "platform/window/frame_layout.h"
#include "platform/window/look.h"
#include "platform/window/system_classes.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

constexpr const char* StaticClassName = "static";

void PaintText(HWND control, const Window& w, HDC dc, const RECT& r) {
  FillWithControlColour(control, dc, CTLCOLOR_STATIC);
  COLORREF ink = (w.style & WS_DISABLED) ? ColorGrayText : GetTextColor(dc);
  SelectObject(dc, DialogFont());
  SIZE s = MeasureText(dc, StripMnemonic(w.text));
  int x = (w.style & 0xF) == SS_CENTER ? (r.right - s.cx) / 2 : 0;
  DrawMnemonicText(dc, x, 0, w.text, ink);
}

void PaintFrameStatic(HWND control, HDC dc, const RECT& r) {
  // The inside is cleared first, so what the parent draws while answering WM_CTLCOLOR
  // (pictures laid into the frame) stays.
  FillColor(dc, r, ColorFace);
  HWND parent = GetParent(control);
  if (parent) SendMessage(parent, WM_CTLCOLOR, dc.value, MakeControlParam(control, CTLCOLOR_STATIC));
  FrameColor(dc, r, ColorBlack);
}

void PaintIconStatic(HWND control, const Window& w, HDC dc) {
  FillWithControlColour(control, dc, CTLCOLOR_STATIC);
  if (w.text == "information")
    DrawInformationIcon(dc, 0, 0);
  else
    DrawIcon(dc, 0, 0, LoadIcon(ProgramInstance(), std::atoi(w.text.c_str())));
}

LRESULT StaticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(control);
  if (!w) return 0;
  switch (message) {
    case WM_CREATE:
      // An icon control takes the icon's size.
      if ((w->style & 0xF) == SS_ICON) MoveWindow(control, w->rect.left, w->rect.top, IconSize, IconSize, FALSE);
      return 0;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      PaintWith(control, [&](HDC dc) {
        RECT r;
        GetClientRect(control, &r);
        switch (w->style & 0xF) {
          case SS_BLACKFRAME: PaintFrameStatic(control, dc, r); break;
          case SS_ICON: PaintIconStatic(control, *w, dc); break;
          default: PaintText(control, *w, dc, r); break;
        }
      });
      return 0;
    case WM_SETTEXT:
      DefWindowProc(control, message, wParam, lParam);
      InvalidateRect(control, nullptr, TRUE);
      return TRUE;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      return DefWindowProc(control, message, wParam, lParam);
  }
}

}  // namespace

void RegisterStaticClass() { RegisterSystemClass(StaticClassName, StaticProc); }

void DrawInformationIcon(HDC dc, int x, int y) {
  // A white disc with a black rim and a blue "i".
  for (int row = 0; row < 32; ++row)
    for (int col = 0; col < 32; ++col) {
      int dx = 2 * col - 31, dy = 2 * row - 31, d = dx * dx + dy * dy;
      if (d <= 29 * 29) SetPixel(dc, x + col, y + row, d > 25 * 25 ? ColorBlack : ColorWhite);
    }
  COLORREF blue = RGB(0, 0, 255);
  FillColor(dc, {x + 14, y + 7, x + 18, y + 11}, blue);
  FillColor(dc, {x + 14, y + 13, x + 18, y + 24}, blue);
  FillColor(dc, {x + 12, y + 13, x + 14, y + 15}, blue);
  FillColor(dc, {x + 12, y + 23, x + 20, y + 25}, blue);
}

}  // namespace plat::detail
