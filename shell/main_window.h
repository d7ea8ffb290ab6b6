// The main window: the frame around the map view and the status bar, in its titled or its
// compact form.
#pragma once

#include "platform/window/user.h"

constexpr plat::DWORD TitledStyle = plat::WS_OVERLAPPED | plat::WS_CLIPCHILDREN | plat::WS_CAPTION |
                                    plat::WS_SYSMENU | plat::WS_THICKFRAME | plat::WS_MINIMIZEBOX;
constexpr plat::DWORD CompactStyle = plat::WS_POPUP | plat::WS_BORDER | plat::WS_THICKFRAME;

// The largest frame (also the size at creation) and the smallest, in the titled form; the
// compact form is 2 x CaptionHeight less high.
constexpr plat::SIZE LargestFrame{480, 280};
constexpr plat::SIZE SmallestFrame{140, 125};
constexpr plat::POINT MaximizedPosition{50, 30};

// The window procedure of the class "Lumivane".
plat::LRESULT WNDPROC(plat::HWND window, plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam);

// Gives the window the style of the current form and places it at rect, a titled form's
// rectangle less the caption and the status bar (left, top, right, bottom).
void ApplyFrameForm(plat::HWND window, const plat::RECT& rect);

// What the program does before it ends, or before it lets the system end: frees the
// DigitStrip, saves at exit and closes help. It runs once for the window now open, whatever
// comes first (the session's end, the display's loss, the window's destruction).
void EndingSequence(plat::HWND window);

// Lays the window out again for the current ShowTitle, keeping its top-left corner and the
// map view's size.
void RelayoutForTitle(plat::HWND window);
