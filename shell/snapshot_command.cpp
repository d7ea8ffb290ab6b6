#include "shell/snapshot_command.h"

#include <cerrno>
#include <charconv>
#include <optional>
#include <ostream>

#include "ephemeris/solar_tick.h"
#include "map/base_map.h"
#include "map/frame.h"
#include "map/projection.h"
#include "map/view_limits.h"
#include "panel/digit_strip.h"
#include "panel/readout_panel.h"
#include "platform/draw/gdi.h"
#include "platform/files/quoted.h"
#include "platform/files/replace_file.h"
#include "platform/headless/headless.h"
#include "platform/window/program.h"
#include "shell/moment_options.h"
#include "shell/output_check.h"
#include "shell/place_limits.h"
#include "state/shell_state.h"

using namespace plat;

namespace {

const char* const SnapshotHelp =
    "usage: lumivane snapshot [--at YYYY-MM-DDTHH:MM:SS] [--size WxH] [--lon DEG] [--lat DEG]\n"
    "                         [--zone HOURS] [--dst 0|1] [--panel N] [--noclip] [-o FILE.png]\n"
    "The map view's frame at a local clock time and place, as the window shows it, written as a\n"
    "PNG (default lumivane.png; \"-o -\" writes it to standard output, unless that is a\n"
    "terminal); defaults are the saved location, the current local time and the largest view.\n"
    "--panel N lays the readout panel's selection N (1 to 6) over the map; 0, the default,\n"
    "shows none.\n";

// The whole text as a decimal integer.
std::optional<int> ParseInteger(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A readout panel selection, 0 to 6.
std::optional<int16_t> ParsePanelMode(std::string_view text) {
  const auto mode = ParseInteger(text);
  if (!mode || *mode < 0 || *mode > LastPanelMode) return std::nullopt;
  return int16_t(*mode);
}

// The frame exactly as the map view composes it onto the screen: bitmaps made as on a size
// change, then one frame through the solar tick.
HBITMAP ComposeSnapshot(SIZE size, SolarState& state, int16_t panelMode) {
  const RECT client{0, 0, size.cx, size.cy};
  const HDC screen = CreateCompatibleDC(nullptr);
  RebuildMapBitmaps(screen, client);
  const HBITMAP picture = CreateCompatibleBitmap(screen, size.cx, size.cy);
  const HBITMAP previous = SelectObject(screen, picture);
  ComposeFrame(client, screen, state, panelMode);
  SelectObject(screen, previous);
  DeleteDC(screen);
  FreeMapBitmaps();
  return picture;
}

}  // namespace

std::optional<SIZE> ParseViewSize(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = ParseInteger(text.substr(0, x));
  const auto h = ParseInteger(text.substr(x + 1));
  if (!w || !h || !IsPossibleMapViewSize(*w, *h)) return std::nullopt;
  return SIZE{*w, *h};
}

int RunSnapshotCommand(const std::vector<std::string>& args, const SnapshotCommandContext& context) {
  MomentOptions options;
  SIZE size = LargestMapView;
  bool noclip = false;
  std::string output = "lumivane.png";
  int16_t panelMode = 0;
  auto fail = [&](const std::string& message) {
    context.err << "lumivane snapshot: " << message << "\n";
    return 2;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help" || name == "-h") {
      errno = 0;
      context.out << SnapshotHelp;
      return OutputArrived(context.out, context.err, "snapshot") ? 0 : 1;
    }
    if (name == "--noclip") {
      noclip = true;
      continue;
    }
    if (name != "--size" && name != "-o" && name != "--panel" && !IsMomentOption(name))
      return fail("unknown option " + Quoted(name) + " (see lumivane snapshot --help)");
    if (i + 1 >= args.size()) return fail(name + ": missing value");
    const std::string& value = args[++i];
    if (name == "--size") {
      const auto parsed = ParseViewSize(value);
      if (!parsed)
        return fail("--size " + Quoted(value) + ": expected WxH from " + std::to_string(SmallestMapView.cx) + "x" +
                    std::to_string(SmallestMapView.cy) + " to " + std::to_string(LargestMapView.cx) + "x" +
                    std::to_string(LargestMapView.cy) + ", a size the map view can have");
      size = *parsed;
    } else if (name == "--panel") {
      const auto parsed = ParsePanelMode(value);
      if (!parsed) return fail("--panel " + Quoted(value) + ": expected a panel selection from 0 to 6");
      panelMode = *parsed;
    } else if (name == "-o") {
      if (value.empty()) return fail("-o: expected a file name");
      output = value;
    } else {
      std::string error;
      if (TakeMomentOption(name, value, options, error) == OptionResult::Bad) return fail(error);
    }
  }

  Shell.ClipSouth = noclip ? 0 : 1;
  SolarTick = {};
  const LocationSettings place = PlaceOf(options, context.savedPlace);
  // Values given as options are in range: what the ephemeris replaces came from the profile.
  if (const std::string note = ReplacedPlaceNote(place); !note.empty()) context.err << "lumivane snapshot: " << note << "\n";
  std::string error;
  const std::optional<std::int64_t> moment = DisplayClockFor(options, place, context.now(), error);
  if (!moment) return fail(error);
  SetObserverPlace(place);
  SolarState state;
  state.displayClock = *moment;
  if (output == "-" && context.outIsTerminal) {
    context.err << "lumivane snapshot: standard output is a terminal: send the picture to a file or a pipe\n";
    return 1;
  }
  // No window is shown: the platform runs on its virtual screen.
  headless::Reset();
  // The strip is held as from the main window's creation.
  LoadDigitStrip(ProgramInstance());
  const HBITMAP picture = ComposeSnapshot(size, state, panelMode);
  FreeDigitStrip();
  const std::optional<std::string> png = EncodePng(picture);
  DeleteObject(picture);
  const std::string target = output == "-" ? "standard output" : Quoted(output);
  if (!png) {
    context.err << "lumivane snapshot: cannot write " << target << ": the PNG encoder failed\n";
    return 1;
  }
  if (output == "-") {
    errno = 0;
    context.out << *png;
    return OutputArrived(context.out, context.err, "snapshot") ? 0 : 1;
  }
  // Written whole, or into a pipe or a device other than a terminal, so "-o /dev/stdout" works too.
  const std::optional<std::string> failure = ReplaceFile(output, *png, StreamTarget::WriteInPlace);
  if (failure) {
    context.err << "lumivane snapshot: cannot write " << target << ": " << *failure << "\n";
    return 1;
  }
  return 0;
}
