#include "shell/settings.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/step_table.h"
#include "ephemeris/solar_tick.h"
#include "platform/window/messages.h"
#include "platform/window/user.h"
#include "shell/main_window.h"
#include "shell/shell_settings.h"
#include "shell/shell_state.h"

using namespace plat;

namespace {

const char* const Section = "Lumivane";
constexpr int ValueSize = 127;

// The key's text, or defaultText when it is missing; cut to fit the buffer.
void ReadKey(const char* key, const char* defaultText, char (&value)[ValueSize]) {
  GetProfileString(Section, key, defaultText, value, ValueSize);
}

// sscanf stops at the first field that does not convert and leaves it and the rest as they are.
void ReadLocationKey(LocationSettings& place) {
  unsigned int daylightSaving = unsigned(place.daylightSaving);
  char text[128];
  std::snprintf(text, sizeof text, "% 5.2lf  % 5.2lf %lf %x", place.longitude, place.latitude, place.zoneHours,
                daylightSaving);
  char value[ValueSize];
  ReadKey("Location", text, value);
  std::sscanf(value, "%lf %lf %lf %x", &place.longitude, &place.latitude, &place.zoneHours, &daylightSaving);
  place.daylightSaving = std::int16_t(daylightSaving);
}

void ReadPositionKey(RECT& r) {
  char text[128];
  std::snprintf(text, sizeof text, "%d %d %d %d", r.left, r.top, r.right, r.bottom);
  char value[ValueSize];
  ReadKey("Position", text, value);
  std::sscanf(value, "%d %d %d %d", &r.left, &r.top, &r.right, &r.bottom);
}

void ReadGeneralKey(unsigned int& flags) {
  int stepIndex = Step.StepIndex;
  int panelMode = Shell.PanelMode;
  char text[128];
  std::snprintf(text, sizeof text, "%x %d %d", flags, stepIndex, panelMode);
  char value[ValueSize];
  ReadKey("General", text, value);
  std::sscanf(value, "%x %d %d", &flags, &stepIndex, &panelMode);
  // Held to 16 bits first, so that 65539 does not wrap to 3.
  Step.StepIndex = std::int16_t(std::clamp<int>(stepIndex, INT16_MIN, INT16_MAX));
  Shell.PanelMode = std::int16_t(std::clamp<int>(panelMode, INT16_MIN, INT16_MAX));
}

// The rectangle read, made one the main window can have. Any int may come from a hand-edited
// profile, so this is computed in 64 bits: an empty or inverted rectangle gives the default,
// the size is held to the frame's limits, and the window is moved wholly onto the screen.
RECT SaneWindowRect(const RECT& read) {
  const std::int64_t width = std::int64_t(read.right) - read.left, height = std::int64_t(read.bottom) - read.top;
  if (width <= 0 || height <= 0) return ShellSettings{}.WindowRect;
  const int w = int(std::clamp<std::int64_t>(width, SmallestFrame.cx, LargestFrame.cx));
  const int h = int(std::clamp<std::int64_t>(height, SmallestFrame.cy, LargestFrame.cy));
  const int left = int(std::clamp<std::int64_t>(read.left, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - w)));
  const int top = int(std::clamp<std::int64_t>(read.top, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - h)));
  return {left, top, left + w, top + h};
}

bool Write(const char* key, const char* value, std::string& error) {
  if (WriteProfileString(Section, key, value)) return true;
  if (error.empty()) error = LastProfileError();
  return false;
}

}  // namespace

int SetDefaults(RECT& rect) {
  Settings = {};
  SolarTick.Location = {};
  Step.StepIndex = 0;
  Shell.PanelMode = 0;
  rect = Settings.WindowRect;
  return DefaultFlags;
}

void LoadSettings(RECT& rect) {
  unsigned int flags = unsigned(SetDefaults(rect));
  ReadPositionKey(rect);
  rect = SaneWindowRect(rect);
  ReadLocationKey(SolarTick.Location);
  ReadGeneralKey(flags);
  ClampStepIndex();
  Settings.WindowRect = rect;
  Shell.ShowTitle = Settings.TitleAtStart = (flags & 1) ? 1 : 0;
  Settings.SaveOnExit = (flags & 2) ? 1 : 0;
  // ApplyFrameForm adds the caption and the status bar back in the titled form.
  if (Shell.ShowTitle == 1) rect.bottom -= 2 * Shell.CaptionHeight;
}

bool SaveSettings(HWND mainWindow, std::string& error) {
  error.clear();
  const unsigned int flags = (Settings.TitleAtStart != 0 ? 1 : 0) + (Settings.SaveOnExit != 0 ? 2 : 0);
  char value[128];
  bool written = true;
  if (!Shell.Minimized) {
    RECT r;
    GetWindowRect(mainWindow, &r);
    // The stored rectangle is always the titled form's.
    if (Shell.ShowTitle == 0) r.bottom += 2 * Shell.CaptionHeight;
    Settings.WindowRect = r;
    std::snprintf(value, sizeof value, "%d %d %d %d", r.left, r.top, r.right, r.bottom);
    written = Write("Position", value, error) && written;
  }
  const LocationSettings& place = SolarTick.Location;
  std::snprintf(value, sizeof value, "% 5.2lf  % 5.2lf % 3.1lf %x", place.longitude, place.latitude,
                place.zoneHours, unsigned(place.daylightSaving));
  written = Write("Location", value, error) && written;
  std::snprintf(value, sizeof value, "%x %d %d", flags, int(Step.StepIndex), int(Shell.PanelMode));
  written = Write("General", value, error) && written;
  return written;
}

LocationSettings ReadSavedLocation() {
  LocationSettings place;
  ReadLocationKey(place);
  return place;
}
