// Steps for the headless idle hook: each time a message loop would wait, the next step runs.
#pragma once

#include <functional>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/window/user.h"

namespace plat::testing {

class Script {
 public:
  explicit Script(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
    // After the last step a null message wakes the loop, so it can see the script is done.
    headless::SetIdleHook([this] {
      if (next_ < steps_.size()) steps_[next_++]();
      if (next_ == steps_.size()) PostMessage(HWND(), WM_NULL, 0, 0);
    });
  }
  ~Script() { headless::SetIdleHook(nullptr); }
  bool Finished() const { return next_ == steps_.size(); }

 private:
  std::vector<std::function<void()>> steps_;
  std::size_t next_ = 0;
};

}  // namespace plat::testing
