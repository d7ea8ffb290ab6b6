// BMP decoding of each shipped depth against known pictures, and damaged files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/draw/gdi.h"

namespace {

using namespace plat;

// A file that cannot be opened gives an empty vector, not an error, so callers have to check for
// that.
std::vector<std::uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(std::string(LUMIVANE_DRAW_TEST_DATA) + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The picture of a plain-text PPM (P3) file, row-major.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;
};

// A missing file leaves width and height at 0 and the loop does not run, which the caller's check
// on the width catches. The maximum is read only to step past it: samples are used unscaled, as
// suits a maximum of 255. The header must not contain # comments, because the numbers are read
// straight after one another.
Picture ReadPpm(const std::string& name) {
  std::ifstream in(std::string(LUMIVANE_DRAW_TEST_DATA) + "/" + name);
  std::string magic;
  int maximum = 0;
  Picture p;
  in >> magic >> p.width >> p.height >> maximum;
  for (int i = 0; i < p.width * p.height; ++i) {
    int r = 0, g = 0, b = 0;
    in >> r >> g >> b;
    p.pixels.push_back(RGB(r, g, b));
  }
  return p;
}

// Files that differ in depth or row order share one expected picture, so the decoder must always
// hand out rows from the top down.
TEST(DrawBmp, EachDepthDecodesToTheKnownPicture) {
  const std::pair<const char*, const char*> cases[] = {
      {"depth1.bmp", "two.ppm"},           {"depth4.bmp", "few.ppm"},
      {"depth4-topdown.bmp", "few.ppm"},   {"depth8.bmp", "many.ppm"},
      {"depth24.bmp", "many.ppm"},         {"depth24-topdown.bmp", "many.ppm"},
  };
  for (auto [bmp, ppm] : cases) {
    SCOPED_TRACE(bmp);
    const Picture expected = ReadPpm(ppm);
    ASSERT_GT(expected.width, 0);
    HBITMAP bitmap = CreateBitmapFromBmp(ReadFile(bmp));
    ASSERT_TRUE(bitmap);
    BITMAP info;
    GetObject(bitmap, &info);
    EXPECT_EQ(info.bmWidth, expected.width);
    EXPECT_EQ(info.bmHeight, expected.height);
    const std::span<COLORREF> pixels = BitmapPixels(bitmap);
    // With both end iterators given, a different number of pixels also counts as unequal.
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), expected.pixels.begin(), expected.pixels.end()));
    // HasFailure looks at the whole test so far, so after one failure the later bitmaps are
    // written out as well.
    if (testing::Test::HasFailure()) WritePng(bitmap, (std::string(bmp) + ".actual.png").c_str());
    DeleteObject(bitmap);
  }
}

// The loop stops one byte short of the whole file, so each length tried, including 0, is a real
// truncation.
TEST(DrawBmp, EveryTruncationGivesNoBitmap) {
  for (const char* name : {"depth1.bmp", "depth4.bmp", "depth8.bmp", "depth24-topdown.bmp"}) {
    const std::vector<std::uint8_t> whole = ReadFile(name);
    ASSERT_FALSE(whole.empty());
    for (std::size_t length = 0; length < whole.size(); ++length) {
      EXPECT_FALSE(CreateBitmapFromBmp(std::span(whole.data(), length))) << name << " cut at " << length;
    }
  }
}

// Each case overwrites one header field of a good 4-bit file. "huge width" is 0x10000000, or
// 268435456 pixels. "most negative height" is -2147483648, which cannot be negated in 32 bits,
// although a negative height marks a top-down file. Four bits allow 16 palette entries, so 17 is
// too many.
TEST(DrawBmp, DamagedOrForeignHeadersGiveNoBitmap) {
  struct Damage {
    const char* name;
    std::size_t offset;
    std::vector<std::uint8_t> bytes;  // written little-endian at `offset`
  };
  const Damage cases[] = {
      {"magic", 0, {'B', 'A'}},
      {"pixel offset past the end", 10, {0xF0, 0xFF, 0xFF, 0xFF}},
      {"core header", 14, {12, 0, 0, 0}},
      {"header size past the end", 14, {0xFF, 0xFF, 0xFF, 0x7F}},
      {"zero width", 18, {0, 0, 0, 0}},
      {"negative width", 18, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"huge width", 18, {0, 0, 0, 0x10}},
      {"zero height", 22, {0, 0, 0, 0}},
      {"most negative height", 22, {0, 0, 0, 0x80}},
      {"two planes", 26, {2, 0}},
      {"2 bits per pixel", 28, {2, 0}},
      {"32 bits per pixel", 28, {32, 0}},
      {"run-length compression", 30, {2, 0, 0, 0}},
      {"palette larger than the depth", 46, {17, 0, 0, 0}},
      {"palette smaller than the indexes", 46, {2, 0, 0, 0}},
  };
  const std::vector<std::uint8_t> good = ReadFile("depth4.bmp");
  // The undamaged file must decode, or the refusals below would prove nothing.
  HBITMAP control = CreateBitmapFromBmp(good);
  ASSERT_TRUE(control);
  DeleteObject(control);
  // Taken after the control bitmap is gone, so that the final comparison shows whether a refused
  // file left an object behind.
  const GdiObjectCounts before = GetGdiObjectCounts();
  for (const Damage& d : cases) {
    std::vector<std::uint8_t> bad = good;
    // Nothing checks the bounds here: offset and bytes must lie within the good file.
    std::copy(d.bytes.begin(), d.bytes.end(), bad.begin() + std::ptrdiff_t(d.offset));
    EXPECT_FALSE(CreateBitmapFromBmp(bad)) << d.name;
  }
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

TEST(DrawBmp, LoadBitmapNeedsAnInstanceAndAResource) {
  EXPECT_FALSE(LoadBitmap(HINSTANCE(1), 32000));
  EXPECT_FALSE(LoadBitmap(HINSTANCE(), 800));
}

}  // namespace
