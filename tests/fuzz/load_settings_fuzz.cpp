// Any text for each of the three keys "Position", "Location" and "General": LoadSettings gives
// every value its default or the value read, a StepIndex within 0..8, and a rectangle that
// places the main window sanely on the screen.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ephemeris/solar_tick.h"
#include "map/clock_step.h"
#include "platform/headless/headless.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "shell/system_zone.h"
#include "state/program_records.h"
#include "state/shell_settings.h"
#include "state/shell_state.h"
#include "state/step_table.h"

using namespace plat;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// A key's value: one line, cut as the profile read cuts it.
std::string Value(FuzzedDataProvider& input) {
  std::string text = input.ConsumeRandomLengthString(160);
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\0') c = ' ';
  return text;
}

// The profile file, on a memory file system where there is one and removed at the end, and
// the main window, made once: its creation is what costs.
struct Harness {
  Harness() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    path = folder / ("lumivane-fuzz-settings-" + std::to_string(::getpid()) + ".ini");
    setenv("LUMIVANE_PROFILE", path.c_str(), 1);
    headless::Reset();
    RegisterClasses(ProgramInstance());
    Shell.Instance = ProgramInstance();
    window = CreateWindow("Lumivane", "Lumivane", TitledStyle, 0, 0, LargestFrame.cx, LargestFrame.cy, HWND(),
                          HMENU(), ProgramInstance(), nullptr);
    Check(bool(window));
  }
  ~Harness() { std::remove(path.c_str()); }
  std::string path;
  HWND window;
};

// Each double of "Location" is its default or what strtod reads somewhere in the value. (scanf
// and strtod part ways on malformed numbers such as "0x" or "0E", and a field may begin right
// behind the last, so where the scan stops is not checked.)
void CheckLocation(std::string text, const LocationSettings& place, bool profileHasLocation) {
  // With no "Location" in the section, the first start's place stands.
  const LocationSettings defaults = profileHasLocation ? LocationSettings{} : FirstStartPlace(UniversalClockNow());
  // The profile gives the value without its surrounding blanks, cut to the buffer.
  const auto first = text.find_first_not_of(" \t\v\f");
  text = first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\v\f") + 1 - first);
  text = text.substr(0, 126);
  auto read = [&](double value) {
    for (std::size_t at = 0; at < text.size(); ++at) {
      char* end = nullptr;
      const double word = std::strtod(text.c_str() + at, &end);
      if (end != text.c_str() + at && (word == value || (std::isnan(word) && std::isnan(value)))) return true;
    }
    return false;
  };
  Check(place.longitude == defaults.longitude || read(place.longitude));
  Check(place.latitude == defaults.latitude || read(place.latitude));
  Check(place.zoneHours == defaults.zoneHours || read(place.zoneHours));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Harness harness;
  FuzzedDataProvider input(data, size);
  const std::string position = Value(input), location = Value(input), general = Value(input);
  std::ofstream(harness.path, std::ios::trunc) << "[Lumivane]\nPosition=" << position << "\nLocation=" << location
                                               << "\nGeneral=" << general << "\n";
  ResetProgramRecords();
  Shell.Instance = ProgramInstance();
  Shell.CaptionHeight = std::int16_t(GetSystemMetrics(SM_CYCAPTION));
  RECT rect;
  LoadSettings(rect);

  Check(Step.StepIndex >= 0 && Step.StepIndex < StepCount && Step.StepSeconds == StepTable[Step.StepIndex].seconds);
  Check(Settings.TitleAtStart == Shell.ShowTitle && (Shell.ShowTitle == 0 || Shell.ShowTitle == 1));
  Check(Settings.SaveOnExit == 0 || Settings.SaveOnExit == 1);
  CheckLocation(location, ObserverPlace(), Settings.LocationAsFound.has_value());

  // The main window placed as start-up places it lies on the screen, within its size limits.
  ApplyFrameForm(harness.window, rect);
  RECT placed;
  GetWindowRect(harness.window, &placed);
  const int less = Shell.ShowTitle == 1 ? 0 : 2 * Shell.CaptionHeight;
  Check(placed.left >= 0 && placed.top >= 0 && placed.right <= GetSystemMetrics(SM_CXSCREEN) &&
        placed.bottom <= GetSystemMetrics(SM_CYSCREEN));
  Check(placed.right - placed.left >= SmallestFrame.cx && placed.right - placed.left <= LargestFrame.cx);
  Check(placed.bottom - placed.top >= SmallestFrame.cy - less && placed.bottom - placed.top <= LargestFrame.cy - less);
  return 0;
}
