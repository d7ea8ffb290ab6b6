#include "map/night_shading.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "map/base_map.h"
#include "map/projection.h"
#include "platform/draw/gdi.h"

using namespace plat;

namespace {

constexpr double EquinoxThreshold = 0.0001;
constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 6.283185307179586;

void FillNightRect(HDC dc, HBRUSH brush, int left, int top, int right, int bottom) {
  const HRGN region = CreateRectRgn(left, top, right, bottom);
  FillRgn(dc, region, brush);
  DeleteObject(region);
}

// The terminator sampled every second column, closed on the dark pole's side.
void TerminatorPolygon(const MapProjection& projection, int w, int h, double declination) {
  MapView.PolygonPoints.clear();
  if (declination > 0) {
    MapView.PolygonPoints.push_back({0, h});
  } else {
    MapView.PolygonPoints.push_back({w, 0});
    MapView.PolygonPoints.push_back({0, 0});
  }
  const double slope = std::tan(declination * DegToRad + Pi / 2);  // -1 / tan(declination)
  const double step = 2 * (TwoPi / w);
  double hourAngle = -Pi;
  for (int x = 0; x <= w + 1; x += 2) {
    const double latitude = std::atan(std::cos(hourAngle) * slope);
    MapView.PolygonPoints.push_back({x, projection.equatorY - TruncToPixel(latitude / projection.degPerPixelY * RadToDeg)});
    hourAngle += step;
  }
  if (declination > 0) MapView.PolygonPoints.push_back({w, h});
}

}  // namespace

void ShadeNight(HDC frameDc, const RECT& view, double declination) {
  if (!IsDrawableView(view)) return;
  const MapProjection projection = ComputeProjection(view);
  const int w = view.right;
  const int h = view.bottom;

  const int savedMix = GetROP2(frameDc);
  SetROP2(frameDc, GetDeviceCaps(frameDc, NUMCOLORS) > 16 ? R2_MASKPEN : R2_NOTMERGEPEN);
  const HBRUSH brush = CreateSolidBrush(NightBrushColour);
  if (std::fabs(declination) < EquinoxThreshold) {
    // The terminator is the two meridians 90 degrees either side of the sun.
    const int quarter = w / 4;
    FillNightRect(frameDc, brush, 0, 0, quarter, h);
    FillNightRect(frameDc, brush, 3 * quarter, 0, w, h);
  } else {
    TerminatorPolygon(projection, w, h, declination);
    const HRGN region = CreatePolygonRgn(MapView.PolygonPoints.data(), int(MapView.PolygonPoints.size()), ALTERNATE);
    FillRgn(frameDc, region, brush);
    DeleteObject(region);
  }
  DeleteObject(brush);
  SetROP2(frameDc, savedMix);
}
