// A window's logical pixels shown on its X window at a whole scale by the X server (RENDER),
// so that at a large zoom the program holds no picture of the window's real size, only its
// logical one. Other video drivers, and servers without RENDER, get nothing here.
#pragma once

#include <SDL2/SDL_video.h>

#include <memory>
#include <optional>

#include "platform/types.h"
#include "platform/window/backend.h"

namespace plat::desktop {

class XScaledPicture {
 public:
  // A picture of width x height logical pixels for the window; nothing when the window is no
  // X window or the server cannot scale.
  static std::unique_ptr<XScaledPicture> For(SDL_Window* window, int width, int height);
  ~XScaledPicture();
  XScaledPicture(const XScaledPicture&) = delete;
  XScaledPicture& operator=(const XScaledPicture&) = delete;

  // Where the picture is drawn (0x00RRGGBB): memory the server reads itself where it can, so
  // that the picture is not copied on its way.
  PixelRows Pixels();

  // The X window's size as the server has it now. SDL's can be a request that the window
  // manager refused (a tiling one), or miss a change it made (fullscreen).
  std::optional<SIZE> WindowSize() const;

  // Sends the pixels as they are now and shows them at `origin`, each `scale` x `scale` real
  // pixels, with black around them in a window of `window` real pixels.
  void Show(POINT origin, int scale, SIZE window);

 private:
  struct Parts;
  explicit XScaledPicture(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

}  // namespace plat::desktop
