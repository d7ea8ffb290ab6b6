#include "map/frame.h"

#include "ephemeris/solar_tick.h"
#include "map/base_map.h"
#include "map/night_shading.h"
#include "map/overlays.h"
#include "map/projection.h"
#include "panel/readout_panel.h"
#include "platform/draw/gdi.h"
#include "state/map_view_state.h"

using namespace plat;

void TurnMapIntoFrame(HDC frameDc, HDC mapDc, int w, int h, int16_t rotationShift) {
  // One of the two copies is empty when the shift is W or 0.
  BitBlt(frameDc, 0, 0, w - rotationShift, h, mapDc, rotationShift, 0, SRCCOPY);
  BitBlt(frameDc, w - rotationShift, 0, rotationShift, h, mapDc, 0, 0, SRCCOPY);
}

void ComposeFrame(const RECT& client, HDC target, SolarState& state, std::int16_t panelMode) {
  if (!MapView.MapBitmap) return;
  const int w = client.right;
  const int h = client.bottom;
  const int16_t shift = RotationShift(int16_t(w), UpdateSolarState(state));

  // The frame is drawn in place on the target's pixels, limited to the view: what a block
  // copy of a frame composed off screen would leave there, without the copy.
  const HDC frameDc = CreateClippedDC(target, client);
  if (!frameDc) return;
  const HDC mapDc = CreateCompatibleDC(target);
  const HBITMAP previousMap = SelectObject(mapDc, MapView.MapBitmap);

  TurnMapIntoFrame(frameDc, mapDc, w, h, shift);
  ShadeNight(frameDc, client, state.declination);
  DrawOverlays(frameDc, client, shift, state);
  DrawAccelerateMark(frameDc, client);
  DrawReadoutPanel(frameDc, client, state, panelMode);

  SelectObject(mapDc, previousMap);
  DeleteDC(mapDc);
  DeleteDC(frameDc);
}
