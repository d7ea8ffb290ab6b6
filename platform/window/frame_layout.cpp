/*
 * Works out where a window's border, caption, boxes and client area lie from its style bits and
 * whole size, with (0, 0) at the outer top left corner. The edge width and caption height shape
 * the client area and the caption bar, and both boxes are cut out of that bar. The hit test asks
 * the same caption and box rectangles that the painter draws, so a click lands on what is seen.
 */
#include "platform/window/frame_layout.h"

#include "platform/window/rects.h"

namespace plat::detail {

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; a plain nonzero test
// would give bordered windows a caption.
bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

int FrameEdge(DWORD style) {
  if (style & WS_THICKFRAME) return ThickFrameWidth;
  // A full caption has WS_BORDER too and so fails the WS_DLGFRAME comparison: without a thick or
  // modal frame it gets the 1 pixel border.
  if ((style & DS_MODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME) return DialogFrameWidth;
  if (style & WS_BORDER) return BorderWidth;
  return 0;
}

RECT ClientAreaFor(DWORD style, int width, int height) {
  int edge = FrameEdge(style);
  int top = edge + (HasCaption(style) ? CaptionBarHeight : 0);
  RECT r{edge, top, width - edge, height - edge};
  // A window smaller than its frame gets an empty client area, not an inverted one. At 200 x 100
  // with thick frame and caption the result is {4, 24, 196, 96}.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

RECT CaptionRect(const Window& w) {
  if (!HasCaption(w.style) || w.minimized) return {};
  int edge = FrameEdge(w.style);
  int width = w.rect.right - w.rect.left;
  return {edge, edge, width - edge, edge + CaptionBarHeight};
}

RECT SystemMenuBox(const Window& w) {
  RECT c = CaptionRect(w);
  if (!(w.style & WS_SYSMENU) || c.right <= c.left) return {};
  // The box is 19 pixels square; the row below and the column to its right stay free for the black
  // separator lines.
  return {c.left, c.top, c.left + CaptionBarHeight - 1, c.bottom - 1};
}

RECT MinimizeBox(const Window& w) {
  RECT c = CaptionRect(w);
  if (!(w.style & WS_MINIMIZEBOX) || c.right <= c.left) return {};
  return {c.right - CaptionBarHeight + 1, c.top, c.right, c.bottom - 1};
}

LRESULT FrameHitTest(const Window& w, POINT at) {
  int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
  if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height) return HTNOWHERE;
  if (w.minimized) return HTCAPTION;
  if (Contains(ClientArea(w), at)) return HTCLIENT;
  // Both boxes lie inside the caption bar, so they must be tested before it.
  if (Contains(SystemMenuBox(w), at)) return HTSYSMENU;
  if (Contains(MinimizeBox(w), at)) return HTMINBUTTON;
  if (Contains(CaptionRect(w), at)) return HTCAPTION;
  if (!(w.style & WS_THICKFRAME)) return HTBORDER;
  // Corners reach one caption height along each edge, as the frame's notches show.
  bool left = at.x < ThickFrameWidth, right = at.x >= width - ThickFrameWidth;
  bool top = at.y < ThickFrameWidth, bottom = at.y >= height - ThickFrameWidth;
  bool nearLeft = at.x < CaptionBarHeight, nearRight = at.x >= width - CaptionBarHeight;
  bool nearTop = at.y < CaptionBarHeight, nearBottom = at.y >= height - CaptionBarHeight;
  // Corners come before sides, since a corner point also satisfies a side test. In a wide window
  // (10, 2) is HTTOPLEFT, while (30, 2) falls through to HTTOP.
  if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
  if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
  if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
  if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
  if (left) return HTLEFT;
  if (right) return HTRIGHT;
  if (top) return HTTOP;
  if (bottom) return HTBOTTOM;
  return HTBORDER;
}

}  // namespace plat::detail
