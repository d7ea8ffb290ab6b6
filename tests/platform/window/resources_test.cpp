// The window layer's resources in the program: the accelerator table, the dialog
// templates and the icon.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/draw/gdi.h"
#include "platform/resources/resources.h"
#include "platform/window/dialog_template.h"

namespace plat {
namespace {

// Each template goes from its raw bytes through the parser, so a missing resource and a malformed
// one both end at the ASSERT below, which stops before the empty result is dereferenced.
TEST(ProgramResourcesTest, AcceleratorTableAndDialogTemplatesLoad) {
  EXPECT_TRUE(LoadAccelerators(ProgramInstance(), 1));
  struct Case {
    int id;
    const char* caption;
    std::size_t controls;
  } cases[] = {{400, "Location Settings", 18}, {500, "Settings", 7}};
  for (const Case& c : cases) {
    auto bytes = FindResource(RT_DIALOG, c.id);
    auto t = ParseDialogTemplate({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    ASSERT_TRUE(t) << c.id;
    EXPECT_EQ(t->caption, c.caption);
    EXPECT_EQ(t->controls.size(), c.controls);
    // Equality, not a mask test: one extra style bit fails as surely as a missing one.
    EXPECT_EQ(t->style, WS_POPUP | WS_CAPTION | DS_MODALFRAME);
  }
}

// Draws the icon into a 32 by 32 memory bitmap and samples single pixels. The neighbours (0,0)
// black and (1,0) grey differ, so a drawing shifted sideways by one pixel fails.
TEST(ProgramResourcesTest, TheIconIsAGlobeOnDots) {
  HICON icon = LoadIcon(ProgramInstance(), 100);
  ASSERT_TRUE(icon);
  HBITMAP target = CreateCompatibleBitmap(HDC(), 32, 32);
  HDC dc = CreateCompatibleDC(HDC());
  HBITMAP old = SelectObject(dc, target);
  DrawIcon(dc, 0, 0, icon);
  struct Point {
    int x, y;
    COLORREF colour;
  } points[] = {
      {0, 0, RGB(0, 0, 0)},         {1, 0, RGB(128, 128, 128)},  // the dots
      {16, 5, RGB(255, 0, 0)},      {16, 20, RGB(255, 0, 0)},    // the meridian
      {10, 9, RGB(0, 255, 0)},                                   // land
      {5, 14, RGB(0, 0, 255)},                                   // sea
      {3, 31, RGB(192, 192, 192)},  {28, 30, RGB(192, 192, 192)},  // the bottom edge
  };
  for (const Point& p : points) EXPECT_EQ(GetPixel(dc, p.x, p.y), p.colour) << p.x << "," << p.y;
  // EXPECT failures do not end the test, so the picture can still be written here, while the
  // bitmap exists.
  if (::testing::Test::HasFailure()) WritePng(target, "icon.actual.png");
  // The bitmap must leave the device context before it is deleted.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(target);
  EXPECT_FALSE(LoadIcon(ProgramInstance(), 31999));
}

}  // namespace
}  // namespace plat
