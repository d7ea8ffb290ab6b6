#include "map/overlays.h"

#include "map/projection.h"
#include "platform/draw/gdi.h"
#include "state/map_view_state.h"
#include "state/shell_state.h"

using namespace plat;

namespace {

// Lines leave out their end point, so each is drawn one pixel long past what shows.
void DrawLine(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

}  // namespace

void DrawOverlays(HDC frameDc, const RECT& view, int16_t rotationShift, const SolarState& state) {
  const int southernLimit = SouthernLimit();
  if (!IsDrawableView(view, southernLimit)) return;
  const MapProjection projection = ComputeProjection(view, southernLimit);
  const int16_t w = int16_t(view.right);
  const POINT place = ProjectDegrees(projection, state.longitude, state.latitude);
  const int x = TurnedColumn(place.x, rotationShift, w);
  const int y = place.y;

  const HPEN red = CreatePen(PS_SOLID, 1, ObserverColour);
  HPEN previous = SelectObject(frameDc, red);
  DrawLine(frameDc, x - 1, y, x + 2, y);
  DrawLine(frameDc, x, y - 1, x, y + 2);
  SelectObject(frameDc, previous);
  DeleteObject(red);

  // Column W is the frame's spare column: the right tick shows three pixels, the left four.
  const HPEN black = CreatePen(PS_SOLID, 1, EquatorTickColour);
  previous = SelectObject(frameDc, black);
  DrawLine(frameDc, 0, projection.equatorY, 4, projection.equatorY);
  DrawLine(frameDc, w, projection.equatorY, w - 4, projection.equatorY);
  SelectObject(frameDc, previous);
  DeleteObject(black);
}

void DrawAccelerateMark(HDC frameDc, const RECT& view) {
  if (!Shell.AccelerateMode) {
    MapView.BlinkPhase = 0;
    return;
  }
  MapView.BlinkPhase = MapView.BlinkPhase == 0 ? 1 : 0;
  if (MapView.BlinkPhase != 1) return;
  SetBkMode(frameDc, TRANSPARENT);
  SetTextColor(frameDc, AccelerateMarkColour);
  // The cell's top three rows fall above the bitmap.
  TextOut(frameDc, view.right - 10, -3, "\xBB", 1);
  SetBkMode(frameDc, OPAQUE);
}
