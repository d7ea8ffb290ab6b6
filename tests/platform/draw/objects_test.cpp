// Device contexts, selection, deletion, object accounting and device capabilities.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/draw/gdi.h"
#include "tests/platform/draw/canvas.h"

namespace {

using namespace plat;
using lumivane::test::Canvas;

TEST(DrawObjects, FreshMemoryContextDefaults) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  // The stock 1 x 1 bitmap comes back on the first selection, so it can be put back.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
  HBITMAP stock = SelectObject(dc, bitmap);
  EXPECT_TRUE(stock);
  // Putting the stock bitmap back also releases the test's own bitmap, which the DeleteObject
  // below depends on.
  EXPECT_EQ(SelectObject(dc, stock), bitmap);
  HFONT font = SelectObject(dc, GetStockFont(DEFAULT_GUI_FONT));
  EXPECT_EQ(font, GetStockFont(SYSTEM_FONT));
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteDC(dc));
}

TEST(DrawObjects, SelectReturnsTheReplacedObjectOfEachKind) {
  Canvas canvas(2, 2);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  HPEN oldPen = SelectObject(canvas.dc(), pen);
  HBRUSH oldBrush = SelectObject(canvas.dc(), brush);
  EXPECT_EQ(oldPen, GetStockPen(BLACK_PEN));
  EXPECT_EQ(oldBrush, GetStockBrush(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(canvas.dc(), oldPen), pen);
  EXPECT_EQ(SelectObject(canvas.dc(), oldBrush), brush);
  // A bad handle changes nothing and returns 0.
  EXPECT_FALSE(SelectObject(canvas.dc(), HPEN()));
  EXPECT_FALSE(SelectObject(HDC(), pen));
  // Returns the black pen, which shows that the failed selections above left it in place.
  EXPECT_EQ(SelectObject(canvas.dc(), GetStockPen(WHITE_PEN)), GetStockPen(BLACK_PEN));
  DeleteObject(pen);
  DeleteObject(brush);
}

// Deleting an object in use is refused and leaves it intact, so the same call succeeds once the
// object has been replaced in its context. Code that ignores the result of DeleteObject would leak
// the object.
TEST(DrawObjects, SelectedObjectsCannotBeDeleted) {
  const GdiObjectCounts before = GetGdiObjectCounts();
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 3, 3);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
  HBITMAP oldBitmap = SelectObject(dc, bitmap);
  HPEN oldPen = SelectObject(dc, pen);
  EXPECT_FALSE(DeleteObject(bitmap));
  EXPECT_FALSE(DeleteObject(pen));
  SelectObject(dc, oldBitmap);
  SelectObject(dc, oldPen);
  EXPECT_TRUE(DeleteObject(pen));
  // A surface is in use while a context draws on it.
  HDC window = CreateSurfaceDC(bitmap, POINT{0, 0}, RECT{0, 0, 3, 3});
  EXPECT_FALSE(DeleteObject(bitmap));
  DeleteDC(window);
  EXPECT_TRUE(DeleteObject(bitmap));
  // Stale handles and stock objects.
  EXPECT_FALSE(DeleteObject(bitmap));
  EXPECT_FALSE(SelectObject(dc, bitmap));
  // Deleting a stock object reports success but has no effect: the next line still gets the brush.
  EXPECT_TRUE(DeleteObject(GetStockBrush(BLACK_BRUSH)));
  EXPECT_TRUE(GetStockBrush(BLACK_BRUSH));
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc));
  // Neither the refused deletions nor the one of a stock object may upset the counts.
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

TEST(DrawObjects, CountsFollowEachKindBackToZero) {
  // Counts are compared as differences, since objects made elsewhere in the process may still
  // exist.
  const GdiObjectCounts before = GetGdiObjectCounts();
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  HBRUSH brush = CreateSolidBrush(0);
  HRGN region = CreateRectRgn(0, 0, 2, 2);
  LOGFONT request;
  request.lfHeight = -12;
  HFONT font = CreateFontIndirect(&request);
  GdiObjectCounts during = GetGdiObjectCounts();
  EXPECT_EQ(during.bitmaps - before.bitmaps, 1);
  EXPECT_EQ(during.dcs - before.dcs, 1);
  EXPECT_EQ(during.pens - before.pens, 1);
  EXPECT_EQ(during.brushes - before.brushes, 1);
  EXPECT_EQ(during.regions - before.regions, 1);
  EXPECT_EQ(during.fonts - before.fonts, 1);
  // None of these objects was ever selected, so they can be deleted while the context still
  // exists. The whole list is evaluated, in order, before the first check.
  for (auto ok : {DeleteObject(bitmap), DeleteObject(pen), DeleteObject(brush), DeleteObject(region),
                  DeleteObject(font), DeleteDC(dc)})
    EXPECT_TRUE(ok);
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

TEST(DrawObjects, BitmapSizesOutOfRangeGiveNoBitmap) {
  // Besides zero and negative sizes, a side of 1048576 pixels is refused even with a height of 1.
  // No context is needed to make a bitmap.
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-1, 5}, {5, -1}, {1 << 20, 1}}) {
    EXPECT_FALSE(CreateCompatibleBitmap(nullptr, w, h)) << w << " x " << h;
  }
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 7, 3);
  BITMAP info;
  ASSERT_TRUE(GetObject(bitmap, &info));
  EXPECT_EQ(info.bmWidth, 7);
  EXPECT_EQ(info.bmHeight, 3);
  EXPECT_EQ(BitmapPixels(bitmap).size(), 21u);
  DeleteObject(bitmap);
}

// A bitmap placed in rows another keeps draws there, row by row at their stride, until it
// takes its pixels back; drawing reads and writes the same pixels either way.
TEST(DrawObjects, APlacedBitmapDrawsIntoItsRowsUntilTakenBack) {
  constexpr int Stride = 6;
  std::vector<COLORREF> rows(Stride * 4, RGB(9, 9, 9));
  const PixelRows into{rows.data() + Stride + 1, 4, 3, Stride};  // from (1, 1), 4 x 3
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateCompatibleBitmap(dc, 3, 2);
  const HBITMAP previous = SelectObject(dc, bitmap);
  // Drawn before the bitmap is placed, to show that placing it carries its pixels along.
  SetPixel(dc, 2, 1, RGB(0, 0, 7));
  EXPECT_FALSE(PlaceBitmap(bitmap, {into.pixels, 2, 3, Stride}));  // too narrow
  EXPECT_FALSE(PlaceBitmap(previous, into));  // the stock bitmap of a new context
  ASSERT_TRUE(PlaceBitmap(bitmap, into));
  // The rows now lie Stride pixels apart, so they cannot be handed out as one unbroken span.
  EXPECT_TRUE(BitmapPixels(bitmap).empty());
  // Bitmap point (2, 1) lies at row 1 + 1 and column 1 + 2 of the larger picture, index 15.
  EXPECT_EQ(rows[2 * Stride + 3], RGB(0, 0, 7));  // copied there
  const RECT top{0, 0, 3, 1};
  FillRect(dc, &top, GetStockBrush(WHITE_BRUSH));
  // Doubled within itself: the top row's left two pixels onto its bottom row.
  StretchBlt(dc, 0, 1, 2, 1, dc, 0, 0, 1, 1, SRCCOPY);
  // The white top row covers columns 1 to 3 of row 1. The stretch doubles its first pixel into
  // columns 1 and 2 of row 2, while column 3 keeps the earlier RGB(0, 0, 7). The place offered was
  // 4 x 3, but its spare column and row keep RGB(9, 9, 9).
  const std::vector<COLORREF> expected{
      RGB(9, 9, 9), RGB(9, 9, 9),       RGB(9, 9, 9),       RGB(9, 9, 9),       RGB(9, 9, 9), RGB(9, 9, 9),
      RGB(9, 9, 9), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(9, 9, 9), RGB(9, 9, 9),
      RGB(9, 9, 9), RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 7),       RGB(9, 9, 9), RGB(9, 9, 9),
      RGB(9, 9, 9), RGB(9, 9, 9),       RGB(9, 9, 9),       RGB(9, 9, 9),       RGB(9, 9, 9), RGB(9, 9, 9)};
  EXPECT_EQ(rows, expected);

  // Must come before the rows are reused or freed, because until then drawing goes straight into
  // them.
  TakeBackBitmap(bitmap);
  // Overwrites the old place, so the reads below can only succeed from the bitmap's own copy.
  std::fill(rows.begin(), rows.end(), RGB(1, 1, 1));
  EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0, 0, 7));
  EXPECT_EQ(BitmapPixels(bitmap).size(), 6u);
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

// A bitmap deleted leaves its pixel memory to the next one of its size, which still starts
// black and is counted as any other; a bitmap still selected keeps its own.
TEST(DrawObjects, ANewBitmapOfADeletedOnesSizeReusesItsMemory) {
  const GdiObjectCounts before = GetGdiObjectCounts();
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP first = CreateCompatibleBitmap(dc, 470, 230);
  // Kept only to compare addresses; it must not be read through once the bitmap is deleted.
  const COLORREF* memory = BitmapPixels(first).data();
  const HBITMAP previous = SelectObject(dc, first);
  const RECT whole{0, 0, 470, 230};
  // White everywhere, so that any pixel not cleared on reuse would show in the check for black.
  FillRect(dc, &whole, GetStockBrush(WHITE_BRUSH));
  EXPECT_FALSE(DeleteObject(first));  // selected
  SelectObject(dc, previous);
  EXPECT_TRUE(DeleteObject(first));
  // Memory held for reuse does not count as a bitmap.
  EXPECT_EQ(GetGdiObjectCounts().bitmaps, before.bitmaps);

  const HBITMAP second = CreateCompatibleBitmap(dc, 470, 230);
  const auto pixels = BitmapPixels(second);
  EXPECT_EQ(pixels.data(), memory);
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](COLORREF c) { return c == RGB(0, 0, 0); }));
  EXPECT_EQ(GetGdiObjectCounts().bitmaps, before.bitmaps + 1);
  DeleteObject(second);
  DeleteDC(dc);
  EXPECT_EQ(GetGdiObjectCounts(), before);
}

TEST(DrawObjects, GetPixelOutsideTheBitmapEqualsNoColour) {
  Canvas canvas(3, 2, RGB(0, 0, 192));
  EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 192));
  EXPECT_EQ(canvas.At(2, 1), RGB(0, 0, 192));
  // Width and height themselves are the first coordinates outside, as (3, 0) and (0, 2) show for a
  // 3 x 2 bitmap.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {-32768, 32767}}) {
    EXPECT_EQ(canvas.At(x, y), CLR_INVALID) << x << ", " << y;
  }
  for (COLORREF colour : {RGB(0, 0, 0), RGB(255, 255, 255)}) EXPECT_NE(colour, CLR_INVALID);
  EXPECT_EQ(GetPixel(HDC(), 0, 0), CLR_INVALID);
}

TEST(DrawObjects, ColourCountOfDisplayAndMemoryDevices) {
  HBITMAP screen = CreateCompatibleBitmap(nullptr, 4, 4);
  HDC display = CreateSurfaceDC(screen, POINT{0, 0}, RECT{0, 0, 4, 4});
  HDC memory = CreateCompatibleDC(display);
  EXPECT_GT(GetDeviceCaps(display, NUMCOLORS), 16);
  EXPECT_EQ(GetDeviceCaps(memory, NUMCOLORS), GetDeviceCaps(display, NUMCOLORS));
  // The count is a setting of the context: it is reported back as given, -1 included, and passed
  // on to contexts made from it.
  for (int count : {16, 2, -1}) {
    ASSERT_TRUE(SetDeviceColorCount(memory, count));
    EXPECT_EQ(GetDeviceCaps(memory, NUMCOLORS), count);
    // A context made like it reports the same.
    HDC like = CreateCompatibleDC(memory);
    EXPECT_EQ(GetDeviceCaps(like, NUMCOLORS), count);
    DeleteDC(like);
  }
  DeleteDC(memory);
  DeleteDC(display);
  // Comes last because the display context draws on this bitmap and would block its deletion.
  DeleteObject(screen);
}

// The origin and the clip are both in surface coordinates, and a logical point is moved by the
// origin before it is clipped. With origin (2, 1), logical (-1, 0) is surface (1, 1), the first
// pixel inside the clip, so negative coordinates can be valid here.
TEST(DrawObjects, SurfaceContextDrawsOnlyInsideItsClipAtItsOrigin) {
  Canvas screen(6, 4, RGB(0, 0, 0));
  HDC window = CreateSurfaceDC(screen.bitmap(), POINT{2, 1}, RECT{1, 1, 5, 3});
  // Only memory contexts take bitmaps.
  HBITMAP other = CreateCompatibleBitmap(window, 1, 1);
  EXPECT_FALSE(SelectObject(window, other));
  DeleteObject(other);
  RECT all{-10, -10, 10, 10};
  FillRect(window, &all, GetStockBrush(WHITE_BRUSH));
  EXPECT_EQ(screen.Mask(RGB(255, 255, 255)), lumivane::test::Rows({
                                                 "......",
                                                 ".####.",
                                                 ".####.",
                                                 "......",
                                             }));
  EXPECT_EQ(GetPixel(window, 0, 0), RGB(255, 255, 255));   // surface (2, 1)
  EXPECT_EQ(GetPixel(window, -1, 0), RGB(255, 255, 255));  // surface (1, 1)
  EXPECT_EQ(GetPixel(window, -2, 0), CLR_INVALID);          // left of the clip
  EXPECT_EQ(GetPixel(window, 0, 2), CLR_INVALID);           // below the clip
  // The width reported is that of the clip, 5 - 1, not the 6 columns of the surface.
  EXPECT_EQ(GetDeviceCaps(window, HORZRES), 4);

  // Its pixels as rows: the clip's, starting at the logical point of the clip's corner.
  const DcRows rows = GetDcRows(window);
  // The pointer goes directly into the surface's own pixels, so writing through it draws on the
  // screen bitmap.
  EXPECT_EQ(rows.rows.pixels, BitmapRows(screen.bitmap()).Row(1) + 1);
  EXPECT_EQ(rows.rows.width, 4);
  EXPECT_EQ(rows.rows.height, 2);
  // The step from row to row is the width of the surface, not that of the clip.
  EXPECT_EQ(rows.rows.stride, 6);
  // The clip's corner less the origin: 1 - 2 = -1 across and 1 - 1 = 0 down.
  EXPECT_EQ(rows.at.x, -1);
  EXPECT_EQ(rows.at.y, 0);
  DeleteDC(window);
  // A deleted context gives a null pointer, which callers can test before they draw.
  EXPECT_FALSE(GetDcRows(window).rows.pixels);
}

}  // namespace
