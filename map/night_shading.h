// Darkens the night side of a composed frame. The view is turned so the sun's meridian stands
// in the middle column, so the terminator depends only on the declination and the view size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/gdi.h"

constexpr plat::COLORREF NightBrushColour = plat::RGB(128, 128, 128);

// The night side of a view, and how its pixels are darkened on the frame's device.
struct Night {
  std::vector<plat::RegionRun> runs;  // inside the view: rows from the top, runs from the left
  int mixMode = plat::R2_MASKPEN;     // of NightBrushColour over a night pixel
  // Beside each run, the share of its pixels darkened (map/twilight.h); empty: all of them.
  std::vector<std::uint8_t> shades;
};

// On a device of more than 16 colours each night pixel keeps only the top bit of each channel
// (picture AND brush); otherwise it becomes NOT (picture OR brush). The terminator's rows are
// kept for the next call and recomputed only where they change.
Night NightOf(plat::HDC frameDc, const plat::RECT& view, double declination);
