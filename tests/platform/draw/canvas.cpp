/*
 * Gives pixel tests a bitmap to draw on and text to compare it with. The constructor selects a new
 * bitmap into its own memory context and fills it, the test draws through that context, and Mask
 * turns the result into rows of characters that match what Rows builds. The destructor saves the
 * picture if the test has failed, then undoes the selection before deleting anything.
 */
#include "tests/platform/draw/canvas.h"

#include <gtest/gtest.h>
#include <png.h>

namespace lumivane::test {

using namespace plat;

Canvas::Canvas(int width, int height, COLORREF background)
    : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)), bitmap_(CreateCompatibleBitmap(dc_, width, height)) {
  // The replaced bitmap is kept because a selected bitmap cannot be deleted; the destructor puts
  // it back first.
  previous_ = SelectObject(dc_, bitmap_);
  HBRUSH brush = CreateSolidBrush(background);
  RECT all{0, 0, width, height};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

Canvas::~Canvas() {
  if (::testing::Test::HasFailure()) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      // A slash, as in the names of parameterised tests, would otherwise be taken for a folder.
      if (c == '/') c = '_';
    }
    // Numbered after the first, when one test leaves several pictures.
    static std::string lastTest;
    static int written = 0;
    written = name == lastTest ? written + 1 : 1;
    lastTest = name;
    if (written > 1) name += "-" + std::to_string(written);
    name += ".png";
    if (WritePng(bitmap_, name.c_str())) std::printf("picture written to %s\n", name.c_str());
  }
  SelectObject(dc_, previous_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

std::string Canvas::Mask(COLORREF colour) const {
  std::string mask;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) mask += At(x, y) == colour ? '#' : '.';
    mask += '\n';
  }
  return mask;
}

std::string Rows(std::initializer_list<const char*> rows) {
  std::string joined;
  for (const char* row : rows) (joined += row) += '\n';
  return joined;
}

// When the file cannot be opened as a PNG, width and height are left unset, so check for an empty
// result before using them.
std::vector<plat::COLORREF> ReadPng(const char* path, int* width, int* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<plat::COLORREF> pixels;
  if (!png_image_begin_read_from_file(&image, path)) return pixels;
  // The format must be set before the buffer is sized, since PNG_IMAGE_SIZE depends on it: three
  // bytes a pixel here.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) pixels.push_back(plat::RGB(rgb[i], rgb[i + 1], rgb[i + 2]));
  }
  *width = int(image.width);
  *height = int(image.height);
  return pixels;
}

}  // namespace lumivane::test
