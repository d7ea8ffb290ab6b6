// Bitmaps of one size written as an animated GIF that loops for ever, every pixel in its
// own colour: the palette is made of the frames' colours, at most 256 in all.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace plat {

class GifAnimation {
 public:
  // Writes through `write`, which takes the bytes as they are made and answers false when
  // they could not be written. Each frame shows for delayCentiseconds. The `expected`
  // colours and those of the first frame make the file's palette; a later frame with colours
  // beyond it carries a palette of its own.
  GifAnimation(std::function<bool(std::string_view)> write, int width, int height, int delayCentiseconds,
               std::span<const COLORREF> expected = {});
  ~GifAnimation();
  GifAnimation(const GifAnimation&) = delete;
  GifAnimation& operator=(const GifAnimation&) = delete;

  // Adds the bitmap's top-left width x height pixels as the next frame. False once anything
  // failed; Error() says what.
  bool AddFrame(HBITMAP frame);
  // Ends the file. False when it or anything before failed.
  bool Finish();
  std::string Error() const;

 private:
  struct Encoder;
  std::unique_ptr<Encoder> encoder_;
};

}  // namespace plat
