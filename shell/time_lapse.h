// `snapshot --from --to --step`: the frames of a span of time, one a step, written as an
// animated GIF or as numbered PNGs in a folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ephemeris/solar_state.h"
#include "shell/progress_line.h"
#include "shell/snapshot_frames.h"

constexpr long MostTimeLapseFrames = 100000;

struct TimeLapseSpan {
  std::int64_t from = 0, to = 0;  // DisplayClocks, both ends included when a step lands on `to`
  std::int64_t step = 0;          // seconds
};

// A duration of whole numbers with units: "90s", "15m", "6h", "1d", "2w", or several in a
// row, "1h30m". Nothing for any other text, a zero duration or one beyond a century.
std::optional<std::int64_t> ParseDuration(std::string_view text);

// The frames of the span, from `from` by `step` up to `to`; nothing for an empty or reversed
// span or more than MostTimeLapseFrames frames, with error saying which.
std::optional<long> FrameCount(const TimeLapseSpan& span, std::string& error);

enum class TimeLapseForm { Gif, PngFolder };
// A folder (a name ending in "/", or one that exists) takes PNGs; a name ending in ".gif" the
// animation. Nothing for anything else.
std::optional<TimeLapseForm> TimeLapseFormOf(const std::string& output);

// The name of frame `index` (from 0) in a folder: lumivane-000001.png for the first.
std::string FrameFileName(long index);

// Writes the frames; nothing on success, else why not. A GIF that cannot be written whole is
// not left; a folder keeps the frames written before a failure.
std::optional<std::string> WriteTimeLapse(SnapshotFrames& frames, const LocationSettings& place,
                                          const TimeLapseSpan& span, long count, const std::string& output,
                                          TimeLapseForm form, ProgressLine& progress);
