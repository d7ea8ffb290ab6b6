#include "map/frame.h"

#include "ephemeris/solar_tick.h"
#include "map/base_map.h"
#include "map/night_shading.h"
#include "map/overlays.h"
#include "map/projection.h"
#include "panel/readout_panel.h"
#include "platform/draw/gdi.h"
#include "shell/shell_state.h"

using namespace plat;

void TurnMapIntoFrame(HDC frameDc, HDC mapDc, int w, int h, int16_t rotationShift) {
  // One of the two copies is empty when the shift is W or 0.
  BitBlt(frameDc, 0, 0, w - rotationShift, h, mapDc, rotationShift, 0, SRCCOPY);
  BitBlt(frameDc, w - rotationShift, 0, rotationShift, h, mapDc, 0, 0, SRCCOPY);
}

void ComposeFrame(const RECT& client, HDC target, SolarState& state) {
  if (!MapView.MapBitmap || !MapView.FrameBitmap) return;
  const int w = client.right;
  const int h = client.bottom;
  const int16_t shift = RotationShift(int16_t(w), UpdateSolarState(state));

  const HDC mapDc = CreateCompatibleDC(target);
  const HDC frameDc = CreateCompatibleDC(target);
  const HBITMAP previousMap = SelectObject(mapDc, MapView.MapBitmap);
  const HBITMAP previousFrame = SelectObject(frameDc, MapView.FrameBitmap);

  TurnMapIntoFrame(frameDc, mapDc, w, h, shift);
  ShadeNight(frameDc, client, state.declination);
  DrawOverlays(frameDc, client, shift);
  DrawAccelerateMark(frameDc, client);
  DrawReadoutPanel(frameDc, client, state, Shell.PanelMode);
  BitBlt(target, 0, 0, w, h, frameDc, 0, 0, SRCCOPY);

  SelectObject(mapDc, previousMap);
  SelectObject(frameDc, previousFrame);
  DeleteDC(mapDc);
  DeleteDC(frameDc);
}
