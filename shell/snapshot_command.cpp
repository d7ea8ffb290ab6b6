/*
 * Turns the words after "snapshot" into one PNG or into a time-lapse. RunSnapshotCommand first
 * reads the options, then checks how they fit together, and builds SnapshotFrames only after that,
 * so a bad command line ends with code 2 before anything is drawn. For a single picture the
 * resolved moment goes through SnapshotFrames::At and EncodePng to standard output or ReplaceFile;
 * for a time-lapse the frames object itself goes to WriteTimeLapse, which gets the span and the
 * frame count settled here.
 */
#include "shell/snapshot_command.h"

#include <cerrno>
#include <charconv>
#include <optional>
#include <ostream>

#include "map/projection.h"
#include "map/view_limits.h"
#include "panel/readout_panel.h"
#include "platform/draw/gdi.h"
#include "platform/files/quoted.h"
#include "platform/files/replace_file.h"
#include "shell/moment_options.h"
#include "shell/output_check.h"
#include "shell/place_limits.h"
#include "shell/snapshot_frames.h"
#include "shell/time_lapse.h"
#include "state/shell_state.h"

using namespace plat;

namespace {

// The panel range and the default file name are written out by hand here, so they have to follow
// LastPanelMode and the initial value of output.
const char* const SnapshotHelp =
    "usage: lumivane snapshot [--at YYYY-MM-DDTHH:MM:SS] [--size WxH] [--lon DEG] [--lat DEG]\n"
    "                         [--zone HOURS] [--dst 0|1] [--panel N] [--noclip] [--twilight]\n"
    "                         [--marks] [-o FILE.png]\n"
    "       lumivane snapshot --from YYYY-MM-DDTHH:MM:SS --to YYYY-MM-DDTHH:MM:SS --step DURATION\n"
    "                         [the options above but --at] -o FILE.gif | -o DIR/\n"
    "The map view's frame at a local clock time and place, as the window shows it, written as a\n"
    "PNG (default lumivane.png; \"-o -\" writes it to standard output, unless that is a\n"
    "terminal); defaults are the saved location, the current local time and the largest view.\n"
    "--panel N lays the readout panel's selection N (1 to 6) over the map; 0, the default,\n"
    "shows none. --twilight shades the civil, nautical and astronomical twilight between day\n"
    "and night; --marks marks where the sun (yellow) and the moon (white) stand overhead.\n"
    "With --from, --to and --step, a time-lapse: one frame a step from --from up to --to, as an\n"
    "animated GIF, or as numbered PNGs (lumivane-000001.png, ...) in the folder DIR. DURATION\n"
    "is whole numbers with units s, m, h, d or w: 30m, 6h, 1d, 1h30m. At most 100000 frames.\n";

// The whole text as a decimal integer.
std::optional<int> ParseInteger(std::string_view text) {
  int value = 0;
  // from_chars skips no blanks and takes no plus sign, but it does take a minus, so range checks
  // are left to the callers. Comparing end with the end of the text refuses trailing characters
  // such as the "px" in "12px"; a number too large for int comes back as an error in ec.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A readout panel selection, 0 to 6.
std::optional<int16_t> ParsePanelMode(std::string_view text) {
  const auto mode = ParseInteger(text);
  // The range is checked while the value is still an int: narrowed first, 65537 would become 1 and
  // pass.
  if (!mode || *mode < 0 || *mode > LastPanelMode) return std::nullopt;
  return int16_t(*mode);
}

}  // namespace

std::optional<SIZE> ParseViewSize(std::string_view text) {
  // The first 'x' splits the text, so "800x600x2" leaves "600x2" as the height, which ParseInteger
  // refuses. "x600" fails the same way through its empty width. A capital X is no separator.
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
  MapExtrasState extras;
  std::optional<std::int64_t> from, to, step;
  // Tells a given -o from the default name, which depends on the kind of output and so can be
  // settled only after the last option is read.
  bool outputGiven = false;
  // Returns the exit code for a bad option or value, so that a caller can report and leave in one
  // statement.
  auto fail = [&](const std::string& message) {
    context.err << "lumivane snapshot: " << message << "\n";
    return 2;
  };
  // Options without a value are dealt with first and go on to the next word; whatever gets past
  // them needs a value. A repeated --size, --panel, -o, --from, --to or --step replaces the
  // earlier value.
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
    if (name == "--twilight" || name == "--marks") {
      (name == "--twilight" ? extras.Twilight : extras.SunAndMoon) = 1;
      continue;
    }
    if (name != "--size" && name != "-o" && name != "--panel" && name != "--from" && name != "--to" &&
        name != "--step" && !IsMomentOption(name))
      return fail("unknown option " + Quoted(name) + " (see lumivane snapshot --help)");
    // Names are checked before this, so a mistyped last word is called unknown rather than short
    // of a value.
    if (i + 1 >= args.size()) return fail(name + ": missing value");
    // Stepping i here keeps the value from being read as an option, whatever it looks like: "--lon
    // -30" hands "-30" to --lon.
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
      outputGiven = true;
    } else if (name == "--from" || name == "--to") {
      std::string error;
      const auto moment = ParseMoment(name, value, error);
      if (!moment) return fail(error);
      (name == "--from" ? from : to) = *moment;
    } else if (name == "--step") {
      step = ParseDuration(value);
      if (!step)
        return fail("--step " + Quoted(value) + ": expected a duration such as 30m, 6h, 1d or 1h30m, at most a century");
    } else {
      std::string error;
      if (TakeMomentOption(name, value, options, error) == OptionResult::Bad) return fail(error);
    }
  }

  // These test whether a value was given, not what it is, so a --from of 0 seconds still counts.
  // One of the three is enough to make it a time-lapse, and an incomplete set is then refused
  // instead of quietly giving a single picture.
  const bool timeLapse = from || to || step;
  if (timeLapse) {
    if (!from || !to || !step) return fail("a time-lapse takes all of --from, --to and --step");
    if (options.displayClock) return fail("--at names one moment: a time-lapse takes --from and --to instead");
  }
  std::optional<TimeLapseForm> form;
  long count = 1;
  if (timeLapse) {
    std::string error;
    const auto frames = FrameCount({*from, *to, *step}, error);
    if (!frames) return fail(error);
    count = *frames;
    if (!outputGiven) output = "lumivane.gif";
    form = TimeLapseFormOf(output);
    if (!form) return fail("-o " + Quoted(output) + ": a time-lapse is written to FILE.gif or to a folder DIR/");
  }

  // Set before SnapshotFrames is built, because its constructor already makes the map bitmaps.
  // StartClock sets the same field for the window.
  Shell.ClipSouth = noclip ? 0 : 1;
  const LocationSettings place = PlaceOf(options, context.savedPlace);
  // Values given as options are in range: what the ephemeris replaces came from the profile.
  if (const std::string note = ReplacedPlaceNote(place); !note.empty()) context.err << "lumivane snapshot: " << note << "\n";
  // Stays empty for a time-lapse; only the single-picture branches below read it.
  std::optional<std::int64_t> moment;
  if (!timeLapse) {
    std::string error;
    moment = DisplayClockFor(options, place, context.now(), error);
    if (!moment) return fail(error);
    // Ends with 1 and not 2, since the options themselves are right and only the destination is
    // not.
    if (output == "-" && context.outIsTerminal) {
      context.err << "lumivane snapshot: standard output is a terminal: send the picture to a file or a pipe\n";
      return 1;
    }
  }
  // One object serves every frame, so the base map is built once however long the time-lapse is.
  SnapshotFrames frames(size, panelMode, extras);
  const std::string target = output == "-" ? "standard output" : Quoted(output);
  // Empty means success. The branches that write files leave their reason here for the one report
  // at the end.
  std::optional<std::string> failure;
  if (timeLapse) {
    ProgressLine progress(context.err, context.errIsTerminal, "lumivane snapshot: frame ");
    failure = WriteTimeLapse(frames, place, {*from, *to, *step}, count, output, *form, progress);
  } else if (const std::optional<std::string> png = EncodePng(frames.At(*moment, place)); !png) {
    // png belongs to the whole if chain: it is empty in this branch and holds the picture in the
    // two that follow.
    failure = "the PNG encoder failed";
  } else if (output == "-") {
    // Cleared so that a value left by an earlier call is not taken for the cause of a failed
    // write. This branch returns by itself because OutputArrived, which is given err, takes the
    // place of the report below.
    errno = 0;
    context.out << *png;
    return OutputArrived(context.out, context.err, "snapshot") ? 0 : 1;
  } else {
    // Written whole, or into a pipe or a device other than a terminal, so "-o /dev/stdout" works too.
    failure = ReplaceFile(output, *png, StreamTarget::WriteInPlace);
  }
  if (failure) {
    context.err << "lumivane snapshot: cannot write " << target << ": " << *failure << "\n";
    return 1;
  }
  return 0;
}
