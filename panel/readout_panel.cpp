#include "panel/readout_panel.h"

#include "panel/readout_row.h"
#include "platform/draw/gdi.h"

using namespace plat;

namespace {

constexpr int PanelRowsMax = 3;

// One row as the panel shows it; a row without label is not shown.
struct PanelRow {
  const char* label = nullptr;
  double hours = 0.0;
  bool signSwitch = false;
  const char* missingText = nullptr;  // shown instead on a day without the event
};

// The text standing in for the sunrise and sunset rows on a day without them, or null.
const char* PolarText(const SolarState& state) {
  if (IsPolarNight(state)) return " Polar Night";
  if (IsPolarDay(state)) return " Polar Day  ";
  return nullptr;
}

}  // namespace

bool DrawReadoutPanel(HDC dc, const RECT& view, const SolarState& state, int16_t panelMode) {
  if (panelMode < 1 || panelMode > LastPanelMode) return false;
  SetTextColor(dc, RGB(192, 192, 192));
  SetBkColor(dc, RGB(0, 0, 0));
  const int16_t x0 = view.left + 1;
  const int16_t y0 = view.top + 1;

  const PanelRow clock{" LMT", state.localClockHours};
  const PanelRow modes[LastPanelMode][PanelRowsMax] = {
      {{"", state.localClockHours}},
      {clock, {" GMT", state.universalHours}},
      {{" LHA", state.localSiderealHours}, {" GHA", state.greenwichSiderealHours}},
      {{" LST", state.localSolarHours}, {" GST", state.greenwichSolarHours}},
      {clock, {" EOT", state.equationOfTime / 60.0, true}},
      {clock, {" Rise", state.sunriseHours, false, " No Rise"}, {" Set ", state.sunsetHours, false, " No Set"}},
  };
  const PanelRow* rows = modes[panelMode - 1];
  // Mode 1 shows the bare figure: its empty label has an empty box.
  const int16_t labelWidth = panelMode == 1 ? 0 : LabelBoxWidth;
  const char* polarText = panelMode == 6 ? PolarText(state) : nullptr;

  for (int16_t row = 0; row < PanelRowsMax && rows[row].label; ++row) {
    if (row == 1 && polarText) {
      DrawRowText(dc, row, x0, y0, labelWidth, polarText);
      break;
    }
    if (rows[row].missingText && !HasEvent(rows[row].hours)) {
      DrawRowText(dc, row, x0, y0, labelWidth, rows[row].missingText);
      continue;
    }
    DrawReadoutRow(dc, row, x0, y0, labelWidth, rows[row].label, rows[row].hours,
                   rows[row].signSwitch);
  }
  return true;
}
