// Writing a bitmap, or part of it, as a PNG file.
#include <png.h>

#include <vector>

#include "platform/draw/objects.h"

namespace plat {

using namespace draw;

BOOL WritePng(HBITMAP handle, const char* path, const RECT* area) {
  const Bitmap* bitmap = Bitmaps().Find(handle);
  if (!bitmap || !path) return FALSE;
  const RECT whole{0, 0, bitmap->width, bitmap->height};
  const RECT r = area ? Intersect(whole, *area) : whole;
  if (r.left >= r.right || r.top >= r.bottom) return FALSE;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(r.right - r.left);
  image.height = png_uint_32(r.bottom - r.top);
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb;
  rgb.reserve(std::size_t(image.width) * image.height * 3);
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const COLORREF c = bitmap->pixels[std::size_t(y) * std::size_t(bitmap->width) + std::size_t(x)];
      rgb.insert(rgb.end(), {png_byte(GetRValue(c)), png_byte(GetGValue(c)), png_byte(GetBValue(c))});
    }
  }
  const BOOL ok = png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace plat
