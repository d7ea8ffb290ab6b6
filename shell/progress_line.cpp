#include "shell/progress_line.h"

#include <chrono>
#include <ostream>

namespace {

constexpr double QuietSeconds = 1.0;     // a run this short shows nothing
constexpr double RedrawSeconds = 0.2;

}  // namespace

double ProgressLine::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ProgressLine::ProgressLine(std::ostream& out, bool terminal, std::string label, std::function<double()> seconds)
    : out_(out), terminal_(terminal), label_(std::move(label)), seconds_(std::move(seconds)), started_(seconds_()) {}

void ProgressLine::Draw(long done, long total) {
  // Back to the line's start; the counts only grow, so the new text covers the old.
  out_ << '\r' << label_ << done << " of " << total << std::flush;
}

void ProgressLine::Show(long done, long total) {
  lastDone_ = done;
  lastTotal_ = total;
  if (!terminal_) return;
  const double now = seconds_();
  if (now - started_ < QuietSeconds || (shownAt_ >= 0 && now - shownAt_ < RedrawSeconds)) return;
  shownAt_ = now;
  Draw(done, total);
}

void ProgressLine::End() {
  if (shownAt_ < 0) return;
  Draw(lastDone_, lastTotal_);
  out_ << '\n' << std::flush;
  shownAt_ = -1;
}
