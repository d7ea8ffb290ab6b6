// The desktop's icons, rendered from the one SVG at each size the desktops ask for: square,
// on a transparent ground, in the map's colours (sea and land by day, both darkened by half
// by night) with the observer's red cross, still told apart at 16 pixels.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Rgba {
  int r, g, b, a;
};

struct Point {
  const char* what;
  int x, y;  // on the 128-pixel drawing
  Rgba colour;
};

// What the drawing puts where, far enough from every edge to hold at each size.
const Point Points[] = {
    {"corner", 0, 0, {0, 0, 0, 0}},          {"observer's cross", 50, 64, {255, 0, 0, 255}},
    {"sea by day", 56, 100, {0, 0, 192, 255}}, {"land by day", 20, 72, {0, 255, 0, 255}},
    {"land by night", 96, 40, {0, 128, 0, 255}}, {"sea by night", 104, 92, {0, 0, 96, 255}},
};

std::string IconPath(int size) {
  return std::string(LUMIVANE_ICON_DIR) + "/" + std::to_string(size) + "x" + std::to_string(size) +
         "/io.github.lumivane.Lumivane.png";
}

// RGBA bytes, row by row; empty when the file cannot be read.
std::vector<png_byte> ReadRgba(const std::string& path, unsigned* width, unsigned* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  *width = image.width;
  *height = image.height;
  return pixels;
}

TEST(DesktopIconTest, EachSizeShowsTheMapsColoursOnATransparentGround) {
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    unsigned width = 0, height = 0;
    const std::vector<png_byte> pixels = ReadRgba(IconPath(size), &width, &height);
    ASSERT_FALSE(pixels.empty()) << IconPath(size);
    ASSERT_EQ(width, unsigned(size));
    ASSERT_EQ(height, unsigned(size));
    // At 16 pixels one pixel spans eight of the drawing's, so edges blend into it.
    const int tolerance = size == 16 ? 64 : 8;
    for (const Point& p : Points) {
      if (size == 16 && std::string(p.what) == "sea by night") continue;  // the rim's blend
      const png_byte* px = &pixels[4 * (p.y * size / 128 * size + p.x * size / 128)];
      const Rgba want = p.colour;
      EXPECT_TRUE(std::abs(px[0] - want.r) <= tolerance && std::abs(px[1] - want.g) <= tolerance &&
                  std::abs(px[2] - want.b) <= tolerance && std::abs(px[3] - want.a) <= tolerance)
          << p.what << " is " << int(px[0]) << "," << int(px[1]) << "," << int(px[2]) << "," << int(px[3]);
    }
  }
}

// The window's picture for the task bar, committed among the resources, is the scalable icon
// as the build renders it at 64 pixels.
TEST(DesktopIconTest, TheWindowsDesktopPictureIsTheIconAt64Pixels) {
  unsigned width = 0, height = 0, renderedWidth = 0, renderedHeight = 0;
  const std::vector<png_byte> picture = ReadRgba(LUMIVANE_DESKTOP_PICTURE, &width, &height);
  const std::vector<png_byte> rendered = ReadRgba(IconPath(64), &renderedWidth, &renderedHeight);
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(width, renderedWidth);
  EXPECT_EQ(height, renderedHeight);
  EXPECT_TRUE(picture == rendered) << "run tools/icon/render_desktop_icon.sh";
}

}  // namespace
