// Writing a bitmap, or part of it, as a PNG file: 8-bit RGB marked as sRGB.
#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>

#include "platform/draw/objects.h"

namespace plat {

using namespace draw;

namespace {

// A pixel's bytes in memory are blue, green, red and a spare byte, which libpng swaps and
// drops: the rows go to the encoder as they are, with no copy.
static_assert(std::endian::native == std::endian::little && sizeof(COLORREF) == 4);

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

void NoFlush(png_structp) {}

// Failures come back as a false result, not as text on standard error.
[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// In a function of its own so that libpng's jump on failure passes over nothing that needs
// destroying.
bool EncodeRows(png_structp png, png_infop info, const Bitmap& bitmap, const RECT& r, std::string& bytes) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
  png_set_IHDR(png, info, png_uint_32(r.right - r.left), png_uint_32(r.bottom - r.top), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_write_info(png, info);
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = r.top; y < r.bottom; ++y) {
    const COLORREF* row = bitmap.Row(y) + r.left;
    png_write_row(png, reinterpret_cast<png_const_bytep>(row));
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<std::string> EncodePng(HBITMAP handle, const RECT* area) {
  const Bitmap* bitmap = Bitmaps().Find(handle);
  if (!bitmap) return std::nullopt;
  const RECT whole{0, 0, bitmap->width, bitmap->height};
  const RECT r = area ? Intersect(whole, *area) : whole;
  if (r.left >= r.right || r.top >= r.bottom) return std::nullopt;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  if (!png) return std::nullopt;
  png_infop info = png_create_info_struct(png);
  std::string bytes;
  const bool encoded = info && EncodeRows(png, info, *bitmap, r, bytes);
  png_destroy_write_struct(&png, &info);
  if (!encoded) return std::nullopt;
  return bytes;
}

BOOL WritePng(HBITMAP handle, const char* path, const RECT* area) {
  if (!path) return FALSE;
  const std::optional<std::string> png = EncodePng(handle, area);
  if (!png) return FALSE;
  FILE* file = std::fopen(path, "wb");
  if (!file) return FALSE;
  const bool written = std::fwrite(png->data(), 1, png->size(), file) == png->size();
  if (std::fclose(file) == 0 && written) return TRUE;
  std::remove(path);  // nothing half written is left behind
  return FALSE;
}

}  // namespace plat
