/*
 * Paints sea, land and the meridian line into an off-screen bitmap kept in MapView.MapBitmap.
 * RebuildMapBitmaps replaces the bitmap and has DrawBaseMap fill the outlines one after another,
 * with FillOutline returning where the next one starts in the coastline array. The order of
 * outlines matters, because a colour can depend on what is already painted.
 */
#include "map/base_map.h"

#include "map/coastline.h"
#include "platform/draw/gdi.h"

using namespace plat;

namespace {

constexpr int PolarClassLatitude = 67;

}  // namespace

void FreeMapBitmaps() {
  if (MapView.MapBitmap) DeleteObject(MapView.MapBitmap);
  // Cleared so that a repeated call deletes nothing twice and an undrawable view is left without a
  // bitmap.
  MapView.MapBitmap = {};
}

void RebuildMapBitmaps(HDC viewDc, const RECT& client) {
  FreeMapBitmaps();
  if (!IsDrawableView(client, SouthernLimit())) return;
  const int w = client.right;
  const int h = client.bottom;
  // The extra column and row hold points at x = w and y = h. The view's context is used because a
  // new memory context would yield a monochrome bitmap.
  MapView.MapBitmap = CreateCompatibleBitmap(viewDc, w + 1, h + 1);

  const HBRUSH sea = CreateSolidBrush(SeaColour);
  const HDC memory = CreateCompatibleDC(viewDc);
  const HBITMAP previous = SelectObject(memory, MapView.MapBitmap);
  const RECT whole{0, 0, w + 1, h + 1};
  FillRect(memory, &whole, sea);
  DeleteObject(sea);
  DrawBaseMap(memory, client);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void DrawBaseMap(HDC memoryDc, const RECT& client) {
  const int southernLimit = SouthernLimit();
  if (!IsDrawableView(client, southernLimit)) return;
  const MapProjection projection = ComputeProjection(client, southernLimit);
  const int16_t* cursor = CoastlinePoints;
  for (const int16_t count : CoastlineCounts) cursor = FillOutline(memoryDc, cursor, count, projection);

  const HPEN pen = CreatePen(PS_SOLID, 1, MeridianColour);
  const HPEN previous = SelectObject(memoryDc, pen);
  MoveToEx(memoryDc, projection.meridianX, 0, nullptr);
  LineTo(memoryDc, projection.meridianX, client.bottom);
  SelectObject(memoryDc, previous);
  DeleteObject(pen);
}

const int16_t* FillOutline(HDC dc, const int16_t* cursor, int16_t count, const MapProjection& projection) {
  MapView.PolygonPoints.clear();
  int least = 25000;
  int greatest = -25000;
  for (int i = 0; i < count; ++i) {
    const int16_t lon = cursor[2 * i];
    const int16_t lat = cursor[2 * i + 1];
    MapView.PolygonPoints.push_back(ProjectVertex(projection, lon, lat));
    if (lat < least) least = lat;
    if (lat > greatest) greatest = lat;
  }
  // Latitudes are in hundredths of a degree, so dividing the sum by 200 gives the middle in whole
  // degrees: -9000 and -6500 give -77, which is polar.
  const int classLatitude = (greatest + least) / 200;
  COLORREF colour = classLatitude < -PolarClassLatitude || classLatitude > PolarClassLatitude ? PolarColour : LandColour;
  if (count > 0) {
    const POINT last = MapView.PolygonPoints.back();
    // Works only if the surrounding land was filled earlier, since it reads the pixel under the
    // outline's last point.
    if (GetPixel(dc, last.x, last.y) == LandColour) colour = SeaColour;  // an inland water
  }

  if (const HRGN region = CreatePolygonRgn(MapView.PolygonPoints.data(), count, ALTERNATE)) {
    const HBRUSH brush = CreateSolidBrush(colour);
    const HBRUSH previous = SelectObject(dc, brush);
    PaintRgn(dc, region);
    SelectObject(dc, previous);
    DeleteObject(brush);
    DeleteObject(region);
  }
  // Each point takes two numbers. The cursor advances even when no region could be made, so later
  // outlines stay aligned.
  return cursor + 2 * count;
}
