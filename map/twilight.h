// The twilight bands: the night split by how far the sun's centre lies below the horizon, 0 to
// 6, 6 to 12 and 12 to 18 degrees, each darkened on a share of its pixels in a fixed 2 x 2
// pattern, so the picture keeps the palette of day and night.
#pragma once

#include <cstdint>

#include "map/night_shading.h"

// Dark pixels in each 2 x 2 block: civil twilight 1, nautical 2, astronomical 3, night 4.
constexpr std::uint8_t CivilShade = 1;
constexpr std::uint8_t NauticalShade = 2;
constexpr std::uint8_t AstronomicalShade = 3;
constexpr std::uint8_t FullShade = 4;

// Splits each night run by the sun's altitude at its pixels, for the same declination and
// view as the night: a pixel's hour angle is its column's, as the terminator's samples have
// it, its latitude its row's. Sets night.shades beside night.runs.
void SplitNightIntoTwilight(Night& night, const plat::RECT& view, double declination);

// Whether the pixel at view column x and row y is darkened in a run of this shade.
inline bool IsDarkInShade(int x, int y, std::uint8_t shade) {
  // Ranks of a 2 x 2 block: (0, 0) first, then (1, 1), (1, 0), (0, 1), so half is a checkerboard.
  static constexpr std::uint8_t Rank[2][2] = {{0, 3}, {2, 1}};  // [x & 1][y & 1]
  return Rank[x & 1][y & 1] < shade;
}
