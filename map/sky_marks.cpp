/*
 * Projects the sublunar and subsolar points to view pixels, turns their columns by the rotation
 * shift and stamps a disc at each from a character pattern, with a copy one view width away near a
 * side edge.
 */
#include "map/sky_marks.h"

#include "map/projection.h"
#include "platform/draw/gdi.h"

using namespace plat;

namespace {

// The disc, row by row: '#' rim, 'o' fill.
constexpr const char* Disc[] = {
    "..###..",
    ".#ooo#.",
    "#ooooo#",
    "#ooooo#",
    "#ooooo#",
    ".#ooo#.",
    "..###..",
};
constexpr int DiscSize = 7;
// Integer division gives 3, so the pattern's middle cell lands on the marked pixel.
constexpr int DiscReach = DiscSize / 2;

void DrawDisc(HDC dc, int x, int y, COLORREF fill) {
  for (int row = 0; row < DiscSize; ++row)
    for (int column = 0; column < DiscSize; ++column) {
      const char c = Disc[row][column];
      // Dots are skipped, leaving the map visible round the disc's corners.
      if (c != '.') SetPixel(dc, x - DiscReach + column, y - DiscReach + row, c == '#' ? MarkRimColour : fill);
    }
}

void DrawMark(HDC dc, const MapProjection& projection, int16_t rotationShift, int16_t w, double longitude,
              double latitude, COLORREF fill) {
  const POINT place = ProjectDegrees(projection, longitude, latitude);
  const int x = TurnedColumn(place.x, rotationShift, w);
  DrawDisc(dc, x, place.y, fill);
  // With w = 470 and x = 1 the disc spans columns -2 to 4; the copy centred on 471 fills 468 and
  // 469.
  if (x < DiscReach) DrawDisc(dc, x + w, place.y, fill);
  if (x >= w - DiscReach) DrawDisc(dc, x - w, place.y, fill);
}

}  // namespace

void DrawSkyMarks(HDC frameDc, const RECT& view, int16_t rotationShift, const SkyPlaces& sky) {
  const int southernLimit = SouthernLimit();
  if (!IsDrawableView(view, southernLimit)) return;
  const MapProjection projection = ComputeProjection(view, southernLimit);
  const int16_t w = int16_t(view.right);
  // The moon first: when the two meet, at a new moon, the sun shows whole.
  DrawMark(frameDc, projection, rotationShift, w, sky.sublunarLongitude, sky.sublunarLatitude, MoonMarkColour);
  DrawMark(frameDc, projection, rotationShift, w, sky.subsolarLongitude, sky.subsolarLatitude, SunMarkColour);
}
