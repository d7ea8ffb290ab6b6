// Darkens the night side of a composed frame. The view is turned so the sun's meridian stands
// in the middle column, so the terminator depends only on the declination and the view size.
#pragma once

#include "platform/types.h"

constexpr plat::COLORREF NightBrushColour = plat::RGB(128, 128, 128);

// On a device of more than 16 colours each night pixel keeps only the top bit of each channel
// (picture AND brush); otherwise it becomes NOT (picture OR brush). The mix mode is restored.
// The terminator's rows are kept for the next call and recomputed only where they change.
void ShadeNight(plat::HDC frameDc, const plat::RECT& view, double declination);
