/*
 * Reads a time lapse's duration and output name, counts its frames, and draws and writes them one
 * by one. Frame k shows the moment span.from + k * span.step, in the GIF and in the folder alike.
 * The count given to WriteTimeLapse should come from FrameCount for the same span, since the
 * writers do not check it again.
 */
#include "shell/time_lapse.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "map/base_map.h"
#include "map/night_shading.h"
#include "map/overlays.h"
#include "map/sky_marks.h"
#include "platform/draw/gdi.h"
#include "platform/draw/gif_animation.h"
#include "platform/files/replace_file.h"

using namespace plat;

namespace {

// A hundred years of 366 days, 3,162,240,000 seconds. That is too large for 32 bits, so the first
// factor is widened before multiplying.
constexpr std::int64_t LongestDuration = std::int64_t(100) * 366 * 86400;
constexpr int FrameDelayCentiseconds = 10;

// The colours frames are made of, by day and by night (the top bit of each channel, on a
// display of more than 16 colours), so the GIF's palette holds them from the start and few
// frames need one of their own.
constexpr COLORREF FrameColours[] = {
    SeaColour,      LandColour,        PolarColour,   MeridianColour,
    SeaColour & NightBrushColour, LandColour & NightBrushColour, PolarColour & NightBrushColour,
    ObserverColour, EquatorTickColour, SunMarkColour, MoonMarkColour,
};

std::optional<std::string> WriteGif(SnapshotFrames& frames, const LocationSettings& place, const TimeLapseSpan& span,
                                    long count, const std::string& output, ProgressLine& progress) {
  std::string failure;
  const auto written = ReplaceFileWith(output, [&](int fd) {
    // Drawn ahead of the loop because its size sets the GIF's size; the loop then uses it again as
    // frame 0.
    const HBITMAP first = frames.At(span.from, place);
    BITMAP size{};
    GetObject(first, &size);
    GifAnimation gif([fd](std::string_view bytes) { return WriteAll(fd, bytes); }, size.bmWidth, size.bmHeight,
                     FrameDelayCentiseconds, FrameColours);
    for (long k = 0; k < count; ++k) {
      const HBITMAP frame = k == 0 ? first : frames.At(span.from + k * span.step, place);
      // A failed frame only ends the loop; the outcome is taken from Finish, which is relied on to
      // report it.
      if (!gif.AddFrame(frame)) break;
      progress.Show(k + 1, count);
    }
    if (gif.Finish()) return true;
    failure = gif.Error();
    // Gives the failure an error number when none was set, so false is not returned with errno at
    // 0.
    if (errno == 0) errno = EIO;
    return false;
  }, StreamTarget::WriteInPlace);
  // The encoder's own message goes before the one from replacing the file.
  if (!failure.empty()) return failure;
  return written;
}

std::optional<std::string> WritePngFolder(SnapshotFrames& frames, const LocationSettings& place,
                                          const TimeLapseSpan& span, long count, const std::string& folder,
                                          ProgressLine& progress) {
  std::error_code ec;
  // An existing folder is no error, but only the last level is made: the parent must already
  // exist.
  std::filesystem::create_directory(folder, ec);
  if (ec) return "cannot make the folder: " + ec.message();
  for (long k = 0; k < count; ++k) {
    const std::optional<std::string> png = EncodePng(frames.At(span.from + k * span.step, place));
    if (!png) return "the PNG encoder failed";
    const std::string name = (std::filesystem::path(folder) / FrameFileName(k)).string();
    if (auto failure = ReplaceFile(name, *png)) return FrameFileName(k) + ": " + *failure;
    progress.Show(k + 1, count);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> ParseDuration(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t total = 0;
  // Each pass takes one number and its unit off the front: "1h30m" adds 3600, then 30 * 60 = 1800,
  // giving 5400. Units may repeat and come in any order.
  while (!text.empty()) {
    std::int64_t number = 0;
    std::size_t digits = 0;
    // Stopping once the number passes the limit keeps the multiplication by 10 from overflowing; a
    // digit left over is then refused as a unit.
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && number <= LongestDuration) {
      number = number * 10 + (text[digits] - '0');
      ++digits;
    }
    // Refuses a unit without a number, and a number without a unit such as "90".
    if (digits == 0 || digits == text.size()) return std::nullopt;
    std::int64_t unit = 0;
    switch (text[digits]) {
      case 's': unit = 1; break;
      case 'm': unit = 60; break;
      case 'h': unit = 3600; break;
      case 'd': unit = 86400; break;
      case 'w': unit = 7 * 86400; break;
      default: return std::nullopt;
    }
    // Dividing the limit avoids overflow in the product: for weeks it gives 5228, so "5229w" is
    // refused.
    if (number > LongestDuration / unit) return std::nullopt;
    total += number * unit;
    if (total > LongestDuration) return std::nullopt;
    text.remove_prefix(digits + 1);
  }
  if (total == 0) return std::nullopt;
  return total;
}

std::optional<long> FrameCount(const TimeLapseSpan& span, std::string& error) {
  if (span.to == span.from) {
    error = "--from and --to are the same moment: the span is empty";
    return std::nullopt;
  }
  if (span.to < span.from) {
    error = "--to comes before --from: the span is reversed";
    return std::nullopt;
  }
  // The step must be above zero. Division rounds down, so 0 to 100 by 30 gives 3 + 1 = 4 frames,
  // the last at 90.
  const std::int64_t count = (span.to - span.from) / span.step + 1;
  if (count > MostTimeLapseFrames) {
    error = std::to_string(count) + " frames: at most " + std::to_string(MostTimeLapseFrames) +
            " (choose a longer --step or a shorter span)";
    return std::nullopt;
  }
  return long(count);
}

std::optional<TimeLapseForm> TimeLapseFormOf(const std::string& output) {
  std::error_code ec;
  // Tested before the ending, so an existing folder named "x.gif" takes PNGs. With ec, a failed
  // lookup counts as no folder instead of throwing.
  if (!output.empty() && (output.back() == '/' || std::filesystem::is_directory(output, ec)))
    return TimeLapseForm::PngFolder;
  const std::string gif = ".gif";
  // Strictly longer, so a bare ".gif" with no name before it is refused.
  if (output.size() > gif.size()) {
    std::string end = output.substr(output.size() - gif.size());
    for (char& c : end) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (end == gif) return TimeLapseForm::Gif;
  }
  return std::nullopt;
}

std::string FrameFileName(long index) {
  char name[48];
  // Six digits hold the largest count, 100000, so names sort in frame order; index 41 gives
  // lumivane-000042.png.
  std::snprintf(name, sizeof name, "lumivane-%06ld.png", index + 1);
  return name;
}

std::optional<std::string> WriteTimeLapse(SnapshotFrames& frames, const LocationSettings& place,
                                          const TimeLapseSpan& span, long count, const std::string& output,
                                          TimeLapseForm form, ProgressLine& progress) {
  std::optional<std::string> failure = form == TimeLapseForm::Gif
                                           ? WriteGif(frames, place, span, count, output, progress)
                                           : WritePngFolder(frames, place, span, count, output, progress);
  // Reached after success and failure alike, so the progress line is ended before the caller gets
  // the result.
  progress.End();
  return failure;
}
