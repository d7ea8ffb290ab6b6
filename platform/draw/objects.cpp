// Object tables, stock objects, device contexts and selection.
#include "platform/draw/objects.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/draw/mix.h"

namespace plat::draw {

// Implements handle-based drawing objects: creating, selecting and deleting them, and reading or
// writing a context's attributes and pixels. One counter numbers the handles of every table.
// Selection goes through Replace, which keeps each object's user count in step with the contexts
// holding it, and deletion refuses objects still held. Drawing and pixel access first turn a
// context into a Target, whose clip is cut to the bitmap. Bitmap memory circulates through a small
// store of released buffers, unless PlaceBitmap has moved the rows into memory the caller
// provides.
std::uintptr_t NextHandleValue() {
  static std::uintptr_t next = 0x100;
  return next++;
}

namespace {

// Pixel memory of deleted bitmaps, for new bitmaps of the same size: a view or window
// rebuilt at a size it had reuses pages already mapped instead of faulting in fresh zeroed
// ones. Only large buffers are worth keeping, and only a few, the latest first, so that
// little memory stays held after the sizes have changed.
class PixelStore {
 public:
  // The limits include both ends: a 128 x 128 bitmap is 65536 bytes and is kept, a 1024 x 1024 one
  // is 4 MiB and still kept. A refused buffer is not moved from, so the caller still owns it and
  // frees it.
  void Keep(PixelBuffer&& pixels) {
    const std::size_t bytes = pixels.capacity() * sizeof(COLORREF);
    if (bytes < MinimumBytes || bytes > MaximumBytes) return;
    if (kept_.size() == Count) kept_.pop_back();
    kept_.insert(kept_.begin(), std::move(pixels));
  }
  // count black pixels, in kept memory when some fits exactly.
  PixelBuffer Take(std::size_t count) {
    PixelBuffer pixels;
    // Matching the exact capacity lets the assign below refill the buffer without allocating.
    const auto fits = std::find_if(kept_.begin(), kept_.end(), [&](const auto& p) { return p.capacity() == count; });
    if (fits == kept_.end()) {
      pixels.resize(count);  // fresh memory, black as it comes
      return pixels;
    }
    pixels = std::move(*fits);
    kept_.erase(fits);
    // Kept memory still holds the old picture, and a resize would leave it there because the
    // allocator constructs nothing without a value.
    pixels.assign(count, RGB(0, 0, 0));
    return pixels;
  }

 private:
  static constexpr std::size_t MinimumBytes = 64 * 1024;
  static constexpr std::size_t MaximumBytes = 4 * 1024 * 1024;
  static constexpr std::size_t Count = 4;
  std::vector<PixelBuffer> kept_;
};

// Never destroyed, as the object tables: bitmaps may be deleted during exit.
PixelStore& KeptPixels() {
  static auto* store = new PixelStore;
  return *store;
}

// A 1 x 1 bitmap shared by new memory contexts, so that they have something selected before the
// caller chooses a bitmap.
HBITMAP StockBitmap() {
  static HBITMAP stock = [] {
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->width = bitmap->height = 1;
    bitmap->pixels.assign(1, RGB(0, 0, 0));
    return Bitmaps().Add(std::move(bitmap), true);
  }();
  return stock;
}

// The stock test comes before the user count: deleting a stock object reports success and does
// nothing, even while contexts hold it.
template <class T, class H>
bool DeleteSelectable(ObjectTable<T, H>& table, H handle) {
  T* object = table.Find(handle);
  if (!object) return false;
  if (table.IsStock(handle)) return true;
  if (object->users > 0) return false;
  table.Remove(handle);
  return true;
}

// Puts `handle` into `slot`, moving the use count, and returns what was there.
template <class T, class H>
H Replace(ObjectTable<T, H>& table, H& slot, H handle) {
  // Looked up first, so that a bad handle leaves the slot and both counts as they were.
  T* incoming = table.Find(handle);
  if (!incoming) return H();
  // Finds nothing while AddDc fills a new context's empty slots. Selecting the object already
  // there leaves `users` unchanged and adds 2 to `uses`.
  if (T* outgoing = table.Find(slot)) {
    --outgoing->users;
    ++outgoing->uses;
  }
  ++incoming->users;
  ++incoming->uses;
  H previous = slot;
  slot = handle;
  return previous;
}

// Leaves the context's own slot alone, so it suits only a context about to be removed; a second
// call would count the same holder down twice.
template <class T, class H>
void Release(ObjectTable<T, H>& table, H handle) {
  if (T* object = table.Find(handle)) {
    --object->users;
    ++object->uses;
  }
}

// Registers a context drawing on `bitmap`, with the stock pen, brush and font.
HDC AddDc(std::unique_ptr<Dc> dc, HBITMAP bitmap) {
  // The table owns the context through a pointer, so this reference stays good after the move.
  Dc& d = *dc;
  HDC handle = Dcs().Add(std::move(dc));
  Replace(Bitmaps(), d.bitmap, bitmap);
  Replace(Pens(), d.pen, GetStockPen(BLACK_PEN));
  Replace(Brushes(), d.brush, GetStockBrush(WHITE_BRUSH));
  Replace(Fonts(), d.font, GetStockFont(SYSTEM_FONT));
  return handle;
}

}  // namespace

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  // Without this, {0, 0, 10, 10} and {20, 0, 30, 10} would give left 20 and right 10, a width of
  // -10; now right becomes 20 and the width 0.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

// For a placed bitmap `pixels` has no capacity, so nothing is kept and the memory it was placed in
// is left to its owner.
Bitmap::~Bitmap() { KeptPixels().Keep(std::move(pixels)); }

HBITMAP AddBitmap(int width, int height) {
  // Checked before the sides are multiplied: the largest bitmap is 16384 x 16384 pixels, 1 GiB.
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return HBITMAP();
  auto bitmap = std::make_unique<Bitmap>();
  bitmap->width = width;
  bitmap->height = height;
  bitmap->pixels = KeptPixels().Take(std::size_t(width) * std::size_t(height));
  return Bitmaps().Add(std::move(bitmap));
}

Target TargetOf(HDC handle) {
  const Dc* dc = Dcs().Find(handle);
  return dc ? TargetOf(*dc) : Target();
}

// Worked out afresh at each call, so it follows the bitmap now selected. A clip of {-5, 0, 50, 20}
// on a 40 x 30 bitmap becomes {0, 0, 40, 20}. The bitmap pointer is borrowed from the table and
// ends with the bitmap.
Target TargetOf(const Dc& dc) {
  Target target;
  Bitmap* bitmap = Bitmaps().Find(dc.bitmap);
  if (!bitmap) return target;
  target.bitmap = bitmap;
  target.originX = dc.origin.x;
  target.originY = dc.origin.y;
  RECT whole{0, 0, bitmap->width, bitmap->height};
  target.clip = dc.clipped ? Intersect(dc.clip, whole) : whole;
  return target;
}

}  // namespace plat::draw

namespace plat {

using namespace draw;

// Takes over just the colour count of `like`; when that finds no context the default stays.
HDC CreateCompatibleDC(HDC like) {
  auto dc = std::make_unique<Dc>();
  if (const Dc* model = Dcs().Find(like)) dc->numColors = model->numColors;
  return AddDc(std::move(dc), StockBitmap());
}

// The context counts as a user of `surface`, which cannot be deleted until DeleteDC. The clip may
// reach past the bitmap, since TargetOf trims it.
HDC CreateSurfaceDC(HBITMAP surface, POINT origin, RECT clip) {
  if (!Bitmaps().Find(surface)) return HDC();
  auto dc = std::make_unique<Dc>();
  dc->memory = false;
  dc->origin = origin;
  dc->clip = clip;
  dc->clipped = true;
  return AddDc(std::move(dc), surface);
}

// Sharing the model's origin makes the same logical coordinates reach the same pixels. Pen, brush,
// font, colours and modes start at their defaults, not at the model's.
HDC CreateClippedDC(HDC handle, const RECT& area) {
  const Dc* model = Dcs().Find(handle);
  if (!model) return HDC();
  const Target target = TargetOf(*model);
  if (!target.bitmap) return HDC();
  const int numColors = model->numColors;
  const HDC dc = CreateSurfaceDC(model->bitmap, model->origin, ClipToTarget(target, area));
  SetDeviceColorCount(dc, numColors);
  return dc;
}

BOOL DeleteDC(HDC handle) {
  Dc* dc = Dcs().Find(handle);
  if (!dc) return FALSE;
  // The objects are released while the context still exists, as its slots name them; afterwards
  // they can be deleted.
  Release(Bitmaps(), dc->bitmap);
  Release(Pens(), dc->pen);
  Release(Brushes(), dc->brush);
  Release(Fonts(), dc->font);
  Dcs().Remove(handle);
  return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) { return AddBitmap(width, height); }

HBITMAP SelectObject(HDC handle, HBITMAP bitmap) {
  Dc* dc = Dcs().Find(handle);
  // A surface context stays on the bitmap it was made for.
  if (!dc || !dc->memory) return HBITMAP();
  return Replace(Bitmaps(), dc->bitmap, bitmap);
}
HPEN SelectObject(HDC handle, HPEN pen) {
  Dc* dc = Dcs().Find(handle);
  return dc ? Replace(Pens(), dc->pen, pen) : HPEN();
}
HBRUSH SelectObject(HDC handle, HBRUSH brush) {
  Dc* dc = Dcs().Find(handle);
  return dc ? Replace(Brushes(), dc->brush, brush) : HBRUSH();
}
HFONT SelectObject(HDC handle, HFONT font) {
  Dc* dc = Dcs().Find(handle);
  return dc ? Replace(Fonts(), dc->font, font) : HFONT();
}

BOOL DeleteObject(HBITMAP bitmap) { return DeleteSelectable(Bitmaps(), bitmap); }
BOOL DeleteObject(HPEN pen) { return DeleteSelectable(Pens(), pen); }
BOOL DeleteObject(HBRUSH brush) { return DeleteSelectable(Brushes(), brush); }
BOOL DeleteObject(HFONT font) { return DeleteSelectable(Fonts(), font); }
// Contexts hold no regions, so there is no user count to check.
BOOL DeleteObject(HRGN region) {
  if (!Regions().Find(region)) return FALSE;
  Regions().Remove(region);
  return TRUE;
}

HPEN CreatePen(int style, int, COLORREF colour) {
  auto pen = std::make_unique<Pen>();
  // Stored pixels keep a zero top byte. MixSpan copies a pen or brush colour as given, and the
  // R2_NOTMERGEPEN loop flips just the low 24 bits, so a stray high byte would stay in the
  // picture.
  pen->colour = colour & 0xFFFFFF;
  pen->null = style == PS_NULL;
  return Pens().Add(std::move(pen));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  auto brush = std::make_unique<Brush>();
  brush->colour = colour & 0xFFFFFF;
  return Brushes().Add(std::move(brush));
}

HBRUSH GetStockBrush(int which) {
  static const struct Stock {
    HBRUSH handles[NULL_BRUSH + 1];
    Stock() {
      // The stock constants index `handles` directly, so the colours must stand in the constants'
      // order.
      const COLORREF colours[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64),
                                  RGB(0, 0, 0), RGB(0, 0, 0)};
      for (int i = 0; i <= NULL_BRUSH; ++i) {
        auto brush = std::make_unique<Brush>();
        brush->colour = colours[i];
        brush->null = i == NULL_BRUSH;
        handles[i] = Brushes().Add(std::move(brush), true);
      }
    }
  } stock;
  return which >= WHITE_BRUSH && which <= NULL_BRUSH ? stock.handles[which] : HBRUSH();
}

HPEN GetStockPen(int which) {
  static const struct Stock {
    HPEN handles[3];
    Stock() {
      const COLORREF colours[] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0)};
      for (int i = 0; i < 3; ++i) {
        auto pen = std::make_unique<Pen>();
        pen->colour = colours[i];
        pen->null = i == 2;
        handles[i] = Pens().Add(std::move(pen), true);
      }
    }
  } stock;
  // Pens are numbered from WHITE_PEN, hence the subtraction: WHITE_PEN is entry 0 and NULL_PEN
  // entry 2.
  return which >= WHITE_PEN && which <= NULL_PEN ? stock.handles[which - WHITE_PEN] : HPEN();
}

int GetDeviceCaps(HDC handle, int index) {
  Dc* dc = Dcs().Find(handle);
  if (!dc) return 0;
  switch (index) {
    case NUMCOLORS:
      return dc->numColors;
    case BITSPIXEL:
      return 32;
    case PLANES:
      return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case HORZRES:
    case VERTRES: {
      // The size reported is that of the drawable area: a clip of {10, 10, 110, 60} gives 100 and
      // 50.
      const Target target = TargetOf(*dc);
      if (!target.bitmap) return 0;
      return index == HORZRES ? target.clip.right - target.clip.left : target.clip.bottom - target.clip.top;
    }
    default:
      return 0;
  }
}

BOOL SetDeviceColorCount(HDC handle, int count) {
  Dc* dc = Dcs().Find(handle);
  if (!dc) return FALSE;
  dc->numColors = count;
  return TRUE;
}

namespace {

// The bitmap pixel of logical (x, y) if it lies inside the target's clip.
COLORREF* PixelAt(const Target& target, int x, int y) {
  if (!target.bitmap) return nullptr;
  // The sum is 64 bits wide: origin 10 with x = 2147483647 gives 2147483657, which fails the clip
  // test instead of wrapping round to a negative number.
  const std::int64_t px = target.originX + x;
  const std::int64_t py = target.originY + y;
  return Contains(target.clip, px, py) ? target.bitmap->Row(int(py)) + px : nullptr;
}

}  // namespace

COLORREF GetPixel(HDC dc, int x, int y) {
  const COLORREF* pixel = PixelAt(TargetOf(dc), x, y);
  return pixel ? *pixel : CLR_INVALID;
}

// Returns the colour stored, not the one replaced, and ignores the mix mode.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
  COLORREF* pixel = PixelAt(TargetOf(dc), x, y);
  if (!pixel) return CLR_INVALID;
  *pixel = colour & 0xFFFFFF;
  return *pixel;
}

BOOL GetObject(HBITMAP handle, BITMAP* out) {
  const Bitmap* bitmap = Bitmaps().Find(handle);
  if (!bitmap || !out) return FALSE;
  *out = BITMAP{bitmap->width, bitmap->height, 32};
  return TRUE;
}

std::span<COLORREF> BitmapPixels(HBITMAP handle) {
  Bitmap* bitmap = Bitmaps().Find(handle);
  // Placed rows may lie further apart than the width, so one contiguous span cannot describe them;
  // BitmapRows serves both cases.
  if (!bitmap || bitmap->placed.pixels) return {};
  return bitmap->pixels;
}

PixelRows BitmapRows(HBITMAP handle) {
  Bitmap* bitmap = Bitmaps().Find(handle);
  if (!bitmap) return {};
  if (bitmap->placed.pixels) return bitmap->placed;
  return {bitmap->pixels.data(), bitmap->width, bitmap->height, bitmap->width};
}

// Equal results from two calls mean no context held the bitmap in between. Selected once, `uses`
// is 1; two calls then give 2 and 3, deselecting makes it 4, and later calls keep giving 4. Writes
// through BitmapPixels or BitmapRows are not counted.
std::uint64_t BitmapDrawCount(HBITMAP handle) {
  Bitmap* bitmap = Bitmaps().Find(handle);
  if (!bitmap) return 0;
  if (bitmap->users > 0) ++bitmap->uses;  // a context still open may draw at any time
  return bitmap->uses;
}

DcRows GetDcRows(HDC dc) {
  const Target target = TargetOf(dc);
  if (!target.bitmap) return {};
  const RECT& c = target.clip;
  // The second part is the logical position of the first pixel: with origin (10, 10) and a clip
  // starting at (30, 15) it is (20, 5).
  return {{target.bitmap->Row(c.top) + c.left, c.right - c.left, c.bottom - c.top, int(target.bitmap->Stride())},
          {int(c.left - target.originX), int(c.top - target.originY)}};
}

namespace {

// Goes row by row because the two strides can differ. The two areas must not overlap, as memcpy
// requires.
void CopyRows(const Bitmap& from, PixelRows to) {
  const std::size_t bytes = std::size_t(from.width) * sizeof(COLORREF);
  for (int y = 0; y < from.height; ++y) std::memcpy(to.Row(y), from.Row(y), bytes);
}

}  // namespace

// From here on drawing goes straight into the caller's memory, which must stay valid until
// TakeBackBitmap, another placement or the bitmap's deletion.
BOOL PlaceBitmap(HBITMAP handle, PixelRows into) {
  Bitmap* bitmap = Bitmaps().Find(handle);
  if (!bitmap || Bitmaps().IsStock(handle) || !into.pixels || into.width < bitmap->width ||
      into.height < bitmap->height || into.stride < into.width)
    return FALSE;
  into.width = bitmap->width;
  into.height = bitmap->height;
  // Row reads through `placed`, so the picture must be copied before that changes; this also moves
  // a bitmap from one placement to the next.
  CopyRows(*bitmap, into);
  if (!bitmap->placed.pixels) KeptPixels().Keep(std::move(bitmap->pixels));
  // Frees the buffer if the store refused it.
  bitmap->pixels = PixelBuffer();
  bitmap->placed = into;
  return TRUE;
}

// Reads the picture back out of the caller's memory, so call it before that memory goes away.
void TakeBackBitmap(HBITMAP handle) {
  Bitmap* bitmap = Bitmaps().Find(handle);
  if (!bitmap || !bitmap->placed.pixels) return;
  PixelBuffer own = KeptPixels().Take(std::size_t(bitmap->width) * std::size_t(bitmap->height));
  CopyRows(*bitmap, {own.data(), bitmap->width, bitmap->height, bitmap->width});
  bitmap->pixels = std::move(own);
  bitmap->placed = PixelRows();
}

namespace {

// One attribute of a device context: the setter returns the previous value, both give
// `failed` for a bad context.
template <class V>
V SetAttribute(HDC handle, V Dc::*field, V value, V failed) {
  Dc* dc = Dcs().Find(handle);
  return dc ? std::exchange(dc->*field, value) : failed;
}
template <class V>
V GetAttribute(HDC handle, V Dc::*field, V failed) {
  Dc* dc = Dcs().Find(handle);
  return dc ? dc->*field : failed;
}

}  // namespace

int SetROP2(HDC dc, int mode) {
  // Mix uses mode - 1 as a four-bit table, so other values are kept out. The failure value 0 is
  // not a mode itself.
  return IsMixMode(mode) ? SetAttribute(dc, &Dc::rop2, mode, 0) : 0;
}
int GetROP2(HDC dc) { return GetAttribute(dc, &Dc::rop2, 0); }
COLORREF SetTextColor(HDC dc, COLORREF colour) {
  // With the top byte cleared, no stored colour can equal CLR_INVALID.
  return SetAttribute(dc, &Dc::textColour, colour & 0xFFFFFF, CLR_INVALID);
}
COLORREF GetTextColor(HDC dc) { return GetAttribute(dc, &Dc::textColour, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF colour) { return SetAttribute(dc, &Dc::bkColour, colour & 0xFFFFFF, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return GetAttribute(dc, &Dc::bkColour, CLR_INVALID); }
int SetBkMode(HDC dc, int mode) {
  return mode == TRANSPARENT || mode == OPAQUE ? SetAttribute(dc, &Dc::bkMode, mode, 0) : 0;
}
int GetBkMode(HDC dc) { return GetAttribute(dc, &Dc::bkMode, 0); }

// Stock objects are left out, so counts taken before and after some work can be compared even if
// it was the first to ask for one.
GdiObjectCounts GetGdiObjectCounts() {
  return GdiObjectCounts{Bitmaps().Count(), Dcs().Count(), Pens().Count(),
                         Brushes().Count(), Regions().Count(), Fonts().Count()};
}

}  // namespace plat
