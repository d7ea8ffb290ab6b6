// Finds the font file for a request: from the choices an earlier run kept while they still
// hold, else through fontconfig, keeping what it chose for the next run. Internal.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/font_choices.h"

namespace plat::draw {

class FontFinder {
 public:
  explicit FontFinder(std::string keptAt);  // empty: nothing is kept
  // usable says whether a file can be drawn with (and may keep what it opened): a kept
  // choice it refuses (cut short, not a font, not a regular file) is dropped, fontconfig is
  // asked again and the kept choices are written afresh.
  using Usable = std::function<bool(const FontFile&)>;
  std::optional<FontFile> Find(const FontRequest& request, const Usable& usable = {});

 private:
  std::string keptAt_;
  bool read_ = false;
  std::optional<FontChoices> kept_;  // only while they hold
};

// The paths fontconfig's present answers depend on: the configuration it read, where a user's
// configuration would be, and its font and cache folders.
std::vector<std::string> FontconfigInputs();

}  // namespace plat::draw
