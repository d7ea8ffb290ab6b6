// `snapshot --from --to --step`: the frames of a span as an animated GIF or numbered PNGs.
#include "shell/time_lapse.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "platform/draw/gdi.h"
#include "shell/snapshot_command.h"
#include "state/program_records.h"
#include "tests/platform/draw/canvas.h"
#include "tests/shell/scratch_folder_fixture.h"

namespace {

using namespace plat;

// Tests that use this fixture name their files by relative paths such as lapse.gif, so they count
// on the working folder being the scratch folder.
class TimeLapse : public InScratchFolder {
 protected:
  TimeLapse() : InScratchFolder("time_lapse") {}
};

struct Outcome {
  int status;
  std::string err;
};

// Runs the command in-process with a fixed time and place, so a result does not depend on the
// machine's clock or settings. Text sent to the output stream is dropped; the status and the error
// text come back.
Outcome Snapshot(std::vector<std::string> args) {
  std::ostringstream out, err;
  const SnapshotCommandContext context{out, err, [] { return std::int64_t(1718971200); },
                                       [] { return LocationSettings{7.1, 50.73, 1, 0}; }};
  // Braced initialisers are evaluated left to right, so the command has finished before its error
  // text is read. Swapping the two members of Outcome would break this.
  return {RunSnapshotCommand(args, context), err.str()};
}

// A file that cannot be opened reads as an empty string, without an error.
std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The frames of a GIF as colours, each frame with the palette it is shown in.
std::vector<std::vector<COLORREF>> GifFrames(const std::string& path, int& width, int& height) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  std::vector<std::vector<COLORREF>> frames;
  // An unreadable file gives no frames and leaves width and height as the caller set them, so
  // callers check the frame count first.
  if (!gif) return frames;
  if (DGifSlurp(gif) == GIF_OK) {
    width = gif->SWidth;
    height = gif->SHeight;
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      // A frame's own palette takes precedence over the one shared by the whole file.
      const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
      std::vector<COLORREF> pixels;
      // Pixels are taken over the frame's own rectangle, and its offset and earlier frames are
      // ignored. A frame that stored only a changed region would come out shorter than the full
      // snapshot and compare unequal.
      for (int p = 0; p < image.ImageDesc.Width * image.ImageDesc.Height; ++p) {
        const GifColorType c = map->Colors[image.RasterBits[p]];
        pixels.push_back(RGB(c.Red, c.Green, c.Blue));
      }
      frames.push_back(std::move(pixels));
    }
  }
  // Closing frees the saved images and palettes, which is why the colours were copied out as
  // values above.
  DGifCloseFile(gif, &error);
  return frames;
}

// The size is discarded: callers compare the pixel vectors, whose lengths must match as well.
std::vector<COLORREF> PngPixels(const std::string& path) {
  int w = 0, h = 0;
  return lumivane::test::ReadPng(path.c_str(), &w, &h);
}

// Frame k of the time-lapse is the single snapshot at its moment, pixel for pixel, in both
// forms: the first, one in the middle (over a change of date) and the last, which lands on --to.
TEST_F(TimeLapse, FramesAreTheSnapshotsOfTheirMoments) {
  const std::vector<std::string> common = {"--size", "200x110", "--panel", "6", "--twilight", "--lon", "-70",
                                           "--lat", "60", "--zone", "-4", "--dst", "0"};
  // Takes its arguments by value and appends the shared options, so both time-lapses and each
  // single snapshot are drawn with the same size, panel and place.
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.end(), common.begin(), common.end());
    return args;
  };
  ASSERT_EQ(Snapshot(with({"--from", "2024-03-20T18:00:00", "--to", "2024-03-22T06:00:00", "--step", "6h", "-o",
                           "lapse.gif"}))
                .status,
            0);
  // The same span again; the trailing slash on the output name asks for a folder of PNGs instead
  // of a GIF.
  ASSERT_EQ(Snapshot(with({"--from", "2024-03-20T18:00:00", "--to", "2024-03-22T06:00:00", "--step", "6h", "-o",
                           "lapse/"}))
                .status,
            0);
  int w = 0, h = 0;
  const auto frames = GifFrames("lapse.gif", w, h);
  // From 18:00 on the 20th to 06:00 on the 22nd is 36 hours, or six steps of 6h, and both ends
  // count, hence 7. It must hold before frames[6] is read below.
  ASSERT_EQ(frames.size(), 7u);
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 110);
  // Counts every entry in the folder, so a leftover or temporary file beside the seven frames
  // would fail too.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("lapse"), std::filesystem::directory_iterator()), 7);
  // Frame k lies k times 6 hours after the start: frame 3 is 18 hours on, at noon the next day.
  const std::pair<int, const char*> moments[] = {
      {0, "2024-03-20T18:00:00"}, {3, "2024-03-21T12:00:00"}, {6, "2024-03-22T06:00:00"}};
  for (const auto& [k, at] : moments) {
    ASSERT_EQ(Snapshot(with({"--at", at, "-o", "single.png"})).status, 0);
    const std::string frame = "time_lapse_frame" + std::to_string(k);
    // The GIF can only be compared by colour, since its encoding differs; the PNG frame has to
    // match the single snapshot byte for byte.
    const bool gifSame = frames[std::size_t(k)] == PngPixels("single.png");
    const bool pngSame = FileBytes("lapse/" + FrameFileName(k)) == FileBytes("single.png");
    EXPECT_TRUE(gifSame) << "GIF frame " << k << ": see time_lapse.actual.gif and " << frame << ".expected.png";
    EXPECT_TRUE(pngSame) << "PNG frame " << k << ": see " << frame << ".actual.png and " << frame << ".expected.png";
    if (!gifSame) KeepBeside("lapse.gif", "time_lapse.actual.gif");
    if (!pngSame) KeepBeside("lapse/" + FrameFileName(k), frame + ".actual.png");
    // The next round overwrites single.png, so the expected image is kept under the frame's own
    // name.
    if (!gifSame || !pngSame) KeepBeside("single.png", frame + ".expected.png");
  }
}

// Each case must end with status 2 and exactly one line of error text. The frame-limit case spans
// 365 days, as 2024 is a leap year: 365 times 1440 minutes is 525600 steps, plus the first frame.
TEST_F(TimeLapse, SpansAndStepsThatCannotBeMadeAreRefusedWithoutAFile) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--from", "2024-01-01T00:00:00", "--to", "2024-01-01T00:00:00", "--step", "1d"},
       "--from and --to are the same moment: the span is empty"},
      {{"--from", "2024-01-02T00:00:00", "--to", "2024-01-01T00:00:00", "--step", "1d"},
       "--to comes before --from: the span is reversed"},
      {{"--from", "2024-01-01T00:00:00", "--to", "2024-12-31T00:00:00", "--step", "1m"},
       "525601 frames: at most 100000 (choose a longer --step or a shorter span)"},
      {{"--from", "2024-01-01T00:00:00", "--step", "1d"}, "a time-lapse takes all of --from, --to and --step"},
      {{"--at", "2024-01-01T00:00:00", "--from", "2024-01-01T00:00:00", "--to", "2024-01-02T00:00:00", "--step", "1h"},
       "--at names one moment: a time-lapse takes --from and --to instead"},
      {{"--from", "2024-01-01T00:00:00", "--to", "2024-01-02T00:00:00", "--step", "0h"},
       "--step '0h': expected a duration such as 30m, 6h, 1d or 1h30m, at most a century"},
      {{"--from", "2024-01-01", "--to", "2024-01-02T00:00:00", "--step", "1h"},
       "--from '2024-01-01': expected a local time YYYY-MM-DDTHH:MM:SS from 1100-01-01T00:00:00 to "
       "2299-12-31T23:59:59"},
      {{"--from", "2024-01-01T00:00:00", "--to", "2024-01-02T00:00:00", "--step", "1h", "-o", "lapse.png"},
       "-o 'lapse.png': a time-lapse is written to FILE.gif or to a folder DIR/"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    // Cases without an output of their own get a valid one, so that the refusal can only come from
    // the span or the step.
    if (std::find(args.begin(), args.end(), "-o") == args.end()) args.insert(args.end(), {"-o", "lapse.gif"});
    const Outcome r = Snapshot(args);
    EXPECT_EQ(r.status, 2) << c.error;
    EXPECT_EQ(r.err, std::string("lumivane snapshot: ") + c.error + "\n");
    EXPECT_FALSE(std::filesystem::exists("lapse.gif")) << c.error;
  }
}

// The braces hold start, end and step in seconds. The count is the span divided by the step, plus
// one for the start: 99999 / 1 + 1 is exactly the limit, and 100000 / 2 + 1 is 50001.
TEST_F(TimeLapse, AtMostAHundredThousandFrames) {
  std::string error;
  EXPECT_EQ(FrameCount({0, 99999, 1}, error), 100000);
  EXPECT_EQ(FrameCount({0, 100000, 2}, error), 50001);
  EXPECT_EQ(FrameCount({0, 100000, 1}, error), std::nullopt);
  EXPECT_EQ(error, "100001 frames: at most 100000 (choose a longer --step or a shorter span)");
}

// Parts add up, so 1h30m is 3600 + 1800 = 5400. Refused are missing or unknown units, fractions,
// signs, capitals, spaces, a total of zero, more than a century (36700 days) and a number too
// large for 64 bits.
TEST_F(TimeLapse, DurationsAreWholeNumbersWithUnits) {
  const std::pair<const char*, std::int64_t> good[] = {
      {"90s", 90}, {"15m", 900}, {"6h", 21600}, {"1d", 86400}, {"2w", 1209600}, {"1h30m", 5400}, {"1d12h", 129600}};
  for (const auto& [text, seconds] : good) EXPECT_EQ(ParseDuration(text), seconds) << text;
  for (const char* text : {"", "1", "h", "1.5h", "-1h", "1H", "1h ", " 1h", "0s", "0d0h", "1y", "36700d",
                           "99999999999999999999s"})
    EXPECT_EQ(ParseDuration(text), std::nullopt) << text;
}

// Both lines read the time from `now` through a reference, so the test moves the clock itself and
// never sleeps.
TEST(ProgressLine, ShowsOnATerminalOnlyAfterASecond) {
  double now = 100;
  std::ostringstream terminal, file;
  ProgressLine shown(terminal, true, "frame ", [&] { return now; });
  ProgressLine quiet(file, false, "frame ", [&] { return now; });
  for (long k = 1; k <= 40; ++k) {
    now += 0.05;  // two seconds in all
    shown.Show(k, 40);
    quiet.Show(k, 40);
  }
  shown.End();
  quiet.End();
  EXPECT_EQ(file.str(), "");
  const std::string text = terminal.str();
  // At frame 19 only 19 times 0.05, or 0.95 seconds, have passed.
  EXPECT_EQ(text.find("frame 19 of 40"), std::string::npos) << "before a second had passed";
  // The expected ending is 16 characters long, counting the carriage return and the newline, so
  // this says the text finishes with the last frame and a line break.
  EXPECT_EQ(text.rfind("\rframe 40 of 40\n"), text.size() - 16) << text;
  EXPECT_LE(std::count(text.begin(), text.end(), '\r'), 7) << "redrawn a few times a second";

  // The clock stands still for this run, so End must not print even its newline when nothing was
  // shown.
  now = 0;
  std::ostringstream fast;
  ProgressLine brief(fast, true, "frame ", [&] { return now; });
  brief.Show(1, 1);
  brief.End();
  EXPECT_EQ(fast.str(), "") << "a run under a second shows nothing";
}

}  // namespace
