/*
 * Decodes a PNG resource into a temporary buffer, wraps that as an SDL surface and gives it to the
 * window, stopping with false at the first step that fails.
 */
#include "platform/desktop/desktop_icon.h"

#include <png.h>

#include <vector>

#include "platform/resources/resources.h"

namespace plat::desktop {

bool SetDesktopIcon(SDL_Window* window, int iconId) {
  const std::span<const std::uint8_t> bytes = FindResource(RT_DESKTOP_ICON, iconId);
  if (bytes.empty()) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  // Set after the header is read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which sizes the buffer from it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return false;
  // Bytes R, G, B, A in memory order.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), int(image.width), int(image.height), 32,
                                                            int(image.width * 4), SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  SDL_SetWindowIcon(window, surface);
  // The surface only borrows the vector's pixels, so it goes first.
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace plat::desktop
