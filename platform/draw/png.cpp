// Writing a bitmap, or part of it, as a PNG file.
#include <png.h>

#include <vector>

#include "platform/draw/objects.h"

namespace plat {

using namespace draw;

namespace {

// The bitmap's pixels inside area as packed RGB rows, with the image description for them.
bool GatherRgb(HBITMAP handle, const RECT* area, png_image& image, std::vector<png_byte>& rgb) {
  const Bitmap* bitmap = Bitmaps().Find(handle);
  if (!bitmap) return false;
  const RECT whole{0, 0, bitmap->width, bitmap->height};
  const RECT r = area ? Intersect(whole, *area) : whole;
  if (r.left >= r.right || r.top >= r.bottom) return false;
  image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(r.right - r.left);
  image.height = png_uint_32(r.bottom - r.top);
  image.format = PNG_FORMAT_RGB;
  rgb.reserve(std::size_t(image.width) * image.height * 3);
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const COLORREF c = bitmap->pixels[std::size_t(y) * std::size_t(bitmap->width) + std::size_t(x)];
      rgb.insert(rgb.end(), {png_byte(GetRValue(c)), png_byte(GetGValue(c)), png_byte(GetBValue(c))});
    }
  }
  return true;
}

}  // namespace

BOOL WritePng(HBITMAP handle, const char* path, const RECT* area) {
  png_image image{};
  std::vector<png_byte> rgb;
  if (!path || !GatherRgb(handle, area, image, rgb)) return FALSE;
  const BOOL ok = png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

std::optional<std::string> EncodePng(HBITMAP handle, const RECT* area) {
  png_image image{};
  std::vector<png_byte> rgb;
  if (!GatherRgb(handle, area, image, rgb)) return std::nullopt;
  // The first call measures, the second writes.
  png_alloc_size_t size = 0;
  std::string bytes;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
    bytes.resize(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) bytes.clear();
    bytes.resize(size);
  }
  png_image_free(&image);
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

}  // namespace plat
