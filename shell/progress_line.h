// How far a long run has come, on one line of a terminal that is redrawn in place: shown only
// once the run has taken a second, so quick runs stay silent, and redrawn a few times a second.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class ProgressLine {
 public:
  // `label` starts the line; `seconds` is a steady clock. Nothing is shown unless `terminal`.
  ProgressLine(std::ostream& out, bool terminal, std::string label, std::function<double()> seconds = SteadySeconds);
  // `done` of `total` finished.
  void Show(long done, long total);
  // The last count stays on its line, if one was shown.
  void End();

  static double SteadySeconds();

 private:
  std::ostream& out_;
  bool terminal_;
  std::string label_;
  std::function<double()> seconds_;
  double started_;
  double shownAt_ = -1;  // none yet
  long lastDone_ = 0, lastTotal_ = 0;
  void Draw(long done, long total);
};
