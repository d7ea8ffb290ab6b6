#include "shell/settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

#include "ephemeris/solar_tick.h"
#include "ephemeris/zone_clock.h"
#include "map/clock_step.h"
#include "panel/readout_panel.h"
#include "platform/window/messages.h"
#include "platform/window/user.h"
#include "shell/main_window.h"
#include "shell/moment_options.h"
#include "shell/place_limits.h"
#include "shell/system_zone.h"
#include "state/map_extras.h"
#include "state/shell_settings.h"
#include "state/shell_state.h"
#include "state/step_table.h"

using namespace plat;

namespace {

// The text printf gives for the format, whatever its length.
template <typename... Values>
std::string Formatted(const char* format, Values... values) {
  std::string text(std::size_t(std::snprintf(nullptr, 0, format, values...)), '\0');
  std::snprintf(text.data(), text.size() + 1, format, values...);
  return text;
}

const char* const Section = "Lumivane";
constexpr int ValueSize = 127;

// Why the profile could not be read, as said when it was read.
std::string ReadProblemSaid;

// The profile, read once for all keys; a file that cannot be read is said in one line and the
// settings keep their defaults.
ProfileView ReadProfile() {
  ProfileView profile = ProfileView::Read();
  ReadProblemSaid = profile.Error();
  if (!profile.Error().empty()) std::cerr << "lumivane: " << profile.Error() << "\n";
  return profile;
}

// The key's text, or defaultText when it is missing; cut to fit the buffer.
void ReadKey(const ProfileView& profile, const char* key, const char* defaultText, char (&value)[ValueSize]) {
  profile.GetString(Section, key, defaultText, value, ValueSize);
}

// The zone as the profile keeps it: tenths as always, and the quarter hours of the zones that
// have them in full.
std::string ZoneText(double zoneHours) {
  const bool tenths = std::fabs(zoneHours * 10 - std::round(zoneHours * 10)) < 1e-9;
  return Formatted(tenths ? "% 3.1lf" : "% 3.2lf", zoneHours);
}

// sscanf stops at the first field that does not convert and leaves it and the rest as they are.
void ReadLocationKey(const ProfileView& profile, LocationSettings& place) {
  unsigned int daylightSaving = unsigned(place.daylightSaving);
  char text[128];
  std::snprintf(text, sizeof text, "% 5.2lf  % 5.2lf %lf %x", place.longitude, place.latitude, place.zoneHours,
                daylightSaving);
  char value[ValueSize];
  ReadKey(profile, "Location", text, value);
  std::sscanf(value, "%lf %lf %lf %x", &place.longitude, &place.latitude, &place.zoneHours, &daylightSaving);
  place.daylightSaving = std::int16_t(daylightSaving);
  // Following the system's zone is a key of its own, which builds that know no such thing pass by.
  const std::optional<std::string> systemZone = profile.Get(Section, "SystemZone");
  place.systemZone = std::int16_t(systemZone && std::atoi(systemZone->c_str()) != 0 ? 1 : 0);
}

// The place the profile keeps, over the first start's where it keeps none.
LocationSettings SavedPlace(const ProfileView& profile, std::int64_t now) {
  LocationSettings place = profile.Get(Section, "Location") ? LocationSettings{} : FirstStartPlace(now);
  ReadLocationKey(profile, place);
  return place;
}

void ReadPositionKey(const ProfileView& profile, RECT& r) {
  char text[128];
  std::snprintf(text, sizeof text, "%d %d %d %d", r.left, r.top, r.right, r.bottom);
  char value[ValueSize];
  ReadKey(profile, "Position", text, value);
  std::sscanf(value, "%d %d %d %d", &r.left, &r.top, &r.right, &r.bottom);
}

void ReadGeneralKey(const ProfileView& profile, unsigned int& flags) {
  int stepIndex = Step.StepIndex;
  int panelMode = Shell.PanelMode;
  char text[128];
  std::snprintf(text, sizeof text, "%x %d %d", flags, stepIndex, panelMode);
  char value[ValueSize];
  ReadKey(profile, "General", text, value);
  std::sscanf(value, "%x %d %d", &flags, &stepIndex, &panelMode);
  // Held to 16 bits first, so that 65539 does not wrap to 3.
  Step.StepIndex = std::int16_t(std::clamp<int>(stepIndex, INT16_MIN, INT16_MAX));
  Shell.PanelMode = std::int16_t(std::clamp<int>(panelMode, 0, LastPanelMode));
}

// The extras' keys, each "1" when chosen; a key missing or not a number reads as off.
struct ExtraKey {
  const char* key;
  std::int16_t MapExtrasState::*flag;
};
constexpr ExtraKey ExtraKeys[] = {{"Twilight", &MapExtrasState::Twilight}, {"SunAndMoon", &MapExtrasState::SunAndMoon}};

void ReadExtraKeys(const ProfileView& profile) {
  for (const ExtraKey& extra : ExtraKeys) {
    char value[ValueSize];
    ReadKey(profile, extra.key, "0", value);
    int flag = 0;
    std::sscanf(value, "%d", &flag);
    MapExtras.*extra.flag = Settings.ExtrasStored.*extra.flag = flag != 0 ? 1 : 0;
  }
}

bool SameDouble(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool SamePlace(const LocationSettings& a, const LocationSettings& b) {
  return SameDouble(a.longitude, b.longitude) && SameDouble(a.latitude, b.latitude) &&
         SameDouble(a.zoneHours, b.zoneHours) && a.daylightSaving == b.daylightSaving;
}

// The "Location" text to store. Values the Location dialog could never give (1e300 from a
// hand-edited file) can make a line too long to be read back whole: the line as found stays
// while the values are the ones found, and a place changed since is written in exponent form,
// which reads back exactly.
std::string LocationText(const LocationSettings& place) {
  // A place that follows the system's zone keeps the offset in force too, for builds that don't;
  // read from the system clock itself, since the last save can come after the window layer ends.
  const ZoneOffset zone = ZoneClock(place).OffsetAt(UniversalNow());
  std::string text = Formatted("% 5.2lf  % 5.2lf ", place.longitude, place.latitude) + ZoneText(zone.zoneHours) +
                     Formatted(" %x", unsigned(zone.daylightSaving));
  if (text.size() < std::size_t(ValueSize)) return text;
  const std::optional<FoundLocation>& found = Settings.LocationAsFound;
  if (found && SamePlace(place, found->read)) return found->text;
  return Formatted("%.17g %.17g %.17g %x", place.longitude, place.latitude, zone.zoneHours,
                   unsigned(zone.daylightSaving));
}

// The rectangle read, made one the main window can have. Any int may come from a hand-edited
// profile, so this is computed in 64 bits: an empty or inverted rectangle gives the default,
// the size is held to the frame's limits.
RECT SizedWindowRect(const RECT& read) {
  const std::int64_t width = std::int64_t(read.right) - read.left, height = std::int64_t(read.bottom) - read.top;
  if (width <= 0 || height <= 0) return ShellSettings{}.WindowRect;
  const int w = int(std::clamp<std::int64_t>(width, SmallestFrame.cx, LargestFrame.cx));
  const int h = int(std::clamp<std::int64_t>(height, SmallestFrame.cy, LargestFrame.cy));
  const int left = std::min(read.left, INT_MAX - w), top = std::min(read.top, INT_MAX - h);
  return {left, top, left + w, top + h};
}

// The window moved wholly into the work area (a desktop's panels left out), its top-left
// corner first where it is larger.
RECT InsideWorkArea(const RECT& r) {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
  const std::int64_t w = std::int64_t(r.right) - r.left, h = std::int64_t(r.bottom) - r.top;
  const int left = int(std::max<std::int64_t>(std::min<std::int64_t>(r.left, area.right - w), area.left));
  const int top = int(std::max<std::int64_t>(std::min<std::int64_t>(r.top, area.bottom - h), area.top));
  return {left, top, left + int(w), top + int(h)};
}

// The titled form's rectangle of the window in its normal place, as the profile keeps it:
// where a maximised window goes back to. A place only moved to fit at the start is kept as it
// was read while the window stays there.
RECT PositionToSave(HWND mainWindow) {
  RECT r = Settings.WindowRect;
  WINDOWPLACEMENT placement;
  if (GetWindowPlacement(mainWindow, &placement)) {
    r = placement.rcNormalPosition;
    if (Shell.ShowTitle == 0) r.bottom += 2 * Shell.CaptionHeight;
    Settings.WindowRect = r;
  }
  if (const std::optional<FittedPosition>& fitted = Settings.PositionFitted) {
    if (r == fitted->placed) return fitted->read;
    Settings.PositionFitted.reset();  // the user's place from now on
  }
  return r;
}

}  // namespace

int SetDefaults(RECT& rect) {
  Settings = {};
  MapExtras = {};
  SetObserverPlace({});
  Step.StepIndex = 0;
  Shell.PanelMode = 0;
  rect = Settings.WindowRect;
  return DefaultFlags;
}

void LoadSettings(RECT& rect) {
  unsigned int flags = unsigned(SetDefaults(rect));
  const ProfileView profile = ReadProfile();
  ReadPositionKey(profile, rect);
  const RECT sized = SizedWindowRect(rect);
  rect = InsideWorkArea(sized);
  Settings.PositionFitted.reset();
  if (rect != sized) Settings.PositionFitted = FittedPosition{sized, rect};
  const LocationSettings place = SavedPlace(profile, UniversalClockNow());
  if (const std::string note = ReplacedPlaceNote(place); !note.empty()) std::cerr << "lumivane: " << note << "\n";
  SetObserverPlace(place);
  if (auto text = profile.Get(Section, "Location")) Settings.LocationAsFound = FoundLocation{*text, place};
  Settings.SystemZoneFound = profile.Get(Section, "SystemZone") ? 1 : 0;
  ReadGeneralKey(profile, flags);
  ReadExtraKeys(profile);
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
  // All keys go in one replacement of the file: a save cut short leaves all old or all new.
  std::vector<ProfileChange> changes;
  std::string position;
  if (!Shell.Minimized) {
    const RECT r = PositionToSave(mainWindow);
    position = Formatted("%d %d %d %d", r.left, r.top, r.right, r.bottom);
    changes.push_back({Section, "Position", position.c_str()});
  }
  const std::string location = LocationText(ObserverPlace());
  changes.push_back({Section, "Location", location.c_str()});
  const bool systemZone = ObserverPlace().systemZone != 0;
  // Once the file has the key, it is kept up to date, also when the choice is turned off again.
  if (systemZone) Settings.SystemZoneFound = 1;
  if (Settings.SystemZoneFound) changes.push_back({Section, "SystemZone", systemZone ? "1" : "0"});
  const std::string general = Formatted("%x %d %d", flags, int(Step.StepIndex), int(Shell.PanelMode));
  changes.push_back({Section, "General", general.c_str()});
  for (const ExtraKey& extra : ExtraKeys)
    if (MapExtras.*extra.flag != Settings.ExtrasStored.*extra.flag)
      changes.push_back({Section, extra.key, MapExtras.*extra.flag ? "1" : "0"});
  if (WriteProfileStrings(changes)) {
    Settings.ExtrasStored = MapExtras;
    return true;
  }
  error = LastProfileError();
  return false;
}

bool SaidWhenRead(const std::string& error) { return !error.empty() && error == ReadProblemSaid; }

LocationSettings ReadSavedLocation() { return SavedPlace(ReadProfile(), UniversalNow()); }
