/*
 * Puts the shared state records back to their default values by assigning each an empty one; a
 * record added to that state needs its own line here.
 */
#include "state/program_records.h"

#include "ephemeris/solar_tick.h"
#include "state/dialog_records.h"
#include "state/map_extras.h"
#include "state/map_view_state.h"
#include "state/shell_settings.h"
#include "state/shell_state.h"
#include "state/status_bar_state.h"
#include "state/step_table.h"

void ResetProgramRecords() {
  SolarTick = {};
  Shell = {};
  Settings = {};
  MapView = {};
  MapExtras = {};
  Step = {};
  Status = {};
  SpinArrows = {};
  LocationDialog = {};
  SettingsDialog = {};
}
