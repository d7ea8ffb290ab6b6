// Decoding the BMP files we ship: 1, 4, 8 and 24 bits per pixel, uncompressed, bottom-up or
// top-down. Every read is checked against the data, so damaged files give no bitmap.
#include <cstdlib>
#include <optional>

#include "platform/draw/objects.h"
#include "platform/resources/resources.h"

namespace plat {

using namespace draw;

namespace {

// Reads little-endian numbers from bytes it does not own. Only Has checks a range; the other
// methods index directly, so a caller must have covered their offsets with Has first.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Has(std::size_t offset, std::size_t length) const {
    // Written as a subtraction because offset + length could wrap around; the first test keeps the
    // difference from going below zero.
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }
  std::uint32_t U16(std::size_t at) const { return bytes_[at] | std::uint32_t(bytes_[at + 1]) << 8; }
  std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }
  std::uint8_t U8(std::size_t at) const { return bytes_[at]; }
  // A colour stored as blue, green, red: palette entries and 24-bit pixels.
  COLORREF Bgr(std::size_t at) const { return RGB(U8(at + 2), U8(at + 1), U8(at)); }

 private:
  std::span<const std::uint8_t> bytes_;
};

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

// Offsets count from the start of the data. Once ReadLayout returns one, the palette and all pixel
// rows are known to lie inside the data.
struct Layout {
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bitsPerPixel = 0;
  std::size_t paletteAt = 0;
  std::size_t paletteSize = 0;
  std::size_t pixelsAt = 0;
  std::size_t stride = 0;
};

std::optional<Layout> ReadLayout(const Reader& in) {
  if (!in.Has(0, kFileHeader + kInfoHeader) || in.U16(0) != 0x4D42) return std::nullopt;
  const std::uint32_t headerSize = in.U32(kFileHeader);
  // Read as signed, since a negative height marks a top-down picture, and widened so that std::abs
  // also holds for the lowest 32-bit value.
  const std::int64_t width = std::int32_t(in.U32(kFileHeader + 4));
  const std::int64_t height = std::int32_t(in.U32(kFileHeader + 8));
  Layout l;
  l.bitsPerPixel = int(in.U16(kFileHeader + 14));
  const std::uint32_t compression = in.U32(kFileHeader + 16);
  const std::uint32_t coloursUsed = in.U32(kFileHeader + 32);
  const bool knownDepth = l.bitsPerPixel == 1 || l.bitsPerPixel == 4 || l.bitsPerPixel == 8 || l.bitsPerPixel == 24;
  if (headerSize < kInfoHeader || in.U16(kFileHeader + 12) != 1 || !knownDepth || compression != 0 || width <= 0 ||
      height == 0 || width > kMaxBitmapSide || std::abs(height) > kMaxBitmapSide)
    return std::nullopt;
  l.width = int(width);
  l.height = int(std::abs(height));
  l.topDown = height < 0;
  if (l.bitsPerPixel <= 8) {
    const std::size_t full = std::size_t(1) << l.bitsPerPixel;
    // A count of 0 means the full palette, 16 entries at 4 bits. A shorter one is accepted, so
    // pixel indexes still need checking while decoding.
    l.paletteSize = coloursUsed == 0 ? full : coloursUsed;
    if (l.paletteSize > full) return std::nullopt;
  }
  l.paletteAt = kFileHeader + headerSize;
  l.pixelsAt = in.U32(10);
  // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 * 4 =
  // 16 bytes, of which 15 hold pixels.
  l.stride = (std::size_t(l.width) * std::size_t(l.bitsPerPixel) + 31) / 32 * 4;
  if (!in.Has(l.paletteAt, l.paletteSize * 4) || !in.Has(l.pixelsAt, l.stride * std::size_t(l.height)))
    return std::nullopt;
  return l;
}

}  // namespace

HBITMAP CreateBitmapFromBmp(std::span<const std::uint8_t> bytes) {
  const Reader in(bytes);
  const std::optional<Layout> layout = ReadLayout(in);
  if (!layout) return HBITMAP();
  const Layout& l = *layout;
  std::vector<COLORREF> palette(l.paletteSize);
  for (std::size_t i = 0; i < l.paletteSize; ++i) palette[i] = in.Bgr(l.paletteAt + 4 * i);
  HBITMAP handle = AddBitmap(l.width, l.height);
  Bitmap* bitmap = Bitmaps().Find(handle);
  if (!bitmap) return HBITMAP();
  for (int y = 0; y < l.height; ++y) {
    // Bottom-up files store the last row first: with a height of 3, y = 0 reads stored row 2.
    const std::size_t row = l.pixelsAt + l.stride * std::size_t(l.topDown ? y : l.height - 1 - y);
    COLORREF* out = bitmap->Row(y);
    for (int x = 0; x < l.width; ++x) {
      if (l.bitsPerPixel == 24) {
        out[x] = in.Bgr(row + 3 * std::size_t(x));
        continue;
      }
      const std::size_t bit = std::size_t(x) * std::size_t(l.bitsPerPixel);
      // The leftmost pixel sits in a byte's highest bits. At 4 bits, x = 3 starts at bit 12, so
      // byte 1 is shifted by 8 - 4 - 4 = 0 and its low half is the index.
      const unsigned shift = unsigned(8 - l.bitsPerPixel - int(bit % 8));
      const std::size_t index = (in.U8(row + bit / 8) >> shift) & ((1u << l.bitsPerPixel) - 1);
      if (index >= palette.size()) {
        // The bitmap is already registered and partly filled, so it is deleted before giving up.
        DeleteObject(handle);
        return HBITMAP();
      }
      out[x] = palette[index];
    }
  }
  return handle;
}

HBITMAP LoadBitmap(HINSTANCE instance, int id) {
  if (!instance) return HBITMAP();
  // The instance is only tested for null; the lookup goes by type and id. Empty data would fail
  // ReadLayout's header check and give a null handle.
  return CreateBitmapFromBmp(FindResource(RT_BITMAP, id));
}

}  // namespace plat
