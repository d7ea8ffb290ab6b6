#include "panel/readout_panel.h"

#include "panel/readout_row.h"
#include "platform/draw/gdi.h"

using namespace plat;

int16_t PanelMode = 0;

bool DrawReadoutPanel(HDC dc, const RECT& view, const SolarState& state, int16_t panelMode) {
  if (panelMode < 1 || panelMode > 6) return false;
  SetTextColor(dc, RGB(192, 192, 192));
  SetBkColor(dc, RGB(0, 0, 0));
  const int16_t x0 = view.left + 1;
  const int16_t y0 = view.top + 1;
  const auto row = [&](int16_t number, const char* label, double hours, bool signSwitch = false) {
    DrawReadoutRow(dc, number, x0, y0, LabelBoxWidth, label, hours, signSwitch);
  };
  switch (panelMode) {
    case 1:
      DrawReadoutRow(dc, 0, x0, y0, 0, "", state.localClockHours, false);
      break;
    case 2:
      row(0, " LMT", state.localClockHours);
      row(1, " GMT", state.universalHours);
      break;
    case 3:
      row(0, " LHA", state.localSiderealHours);
      row(1, " GHA", state.greenwichSiderealHours);
      break;
    case 4:
      row(0, " LST", state.localSolarHours);
      row(1, " GST", state.greenwichSolarHours);
      break;
    case 5:
      row(0, " LMT", state.localClockHours);
      row(1, " EOT", state.equationOfTime / 60.0, true);
      break;
    case 6:
      row(0, " LMT", state.localClockHours);
      // A day without sunrise or sunset has one text in place of both rows.
      if (state.sunriseHours < 0.0)
        DrawRowText(dc, 1, x0, y0, LabelBoxWidth, " Polar Night");
      else if (state.sunsetHours < 0.0)
        DrawRowText(dc, 1, x0, y0, LabelBoxWidth, " Polar Day  ");
      else {
        row(1, " Rise", state.sunriseHours);
        row(2, " Set ", state.sunsetHours);
      }
      break;
  }
  return true;
}
