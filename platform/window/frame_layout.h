// Where the parts of a window's frame lie: border widths, caption, its boxes, and what a
// point of the window is on.
#pragma once

#include "platform/window/window_record.h"

namespace plat::detail {

constexpr int CaptionBarHeight = 20;  // SM_CYCAPTION
constexpr int ThickFrameWidth = 4;    // SM_CXFRAME
constexpr int DialogFrameWidth = 4;   // SM_CXDLGFRAME
constexpr int BorderWidth = 1;        // SM_CXBORDER
constexpr int IconSize = 32;
// A minimized window without a window manager: its icon, and its title centred under it,
// in a slot of this width.
constexpr int IconSlotWidth = 76;
constexpr int IconTitleGap = 2;

bool HasCaption(DWORD style);
// Frame width on each side, and the caption height, for a window style.
int FrameEdge(DWORD style);
// The client area within a whole window of this size and style (window coordinates).
RECT ClientAreaFor(DWORD style, int width, int height);
// The caption bar, the system-menu box and the minimize box in window coordinates; empty
// rectangles when the style has none.
RECT CaptionRect(const Window& w);
RECT SystemMenuBox(const Window& w);
RECT MinimizeBox(const Window& w);
// The HT... code for a point in window coordinates.
LRESULT FrameHitTest(const Window& w, POINT at);

}  // namespace plat::detail
