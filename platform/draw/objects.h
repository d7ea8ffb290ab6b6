// The drawing objects behind the handles, and the tables that count them. Internal.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/draw/gdi.h"

namespace plat::draw {

class FontFace;

// Memory that comes zeroed from calloc, so that a new bitmap's black pixels cost no fill pass:
// elements made without a value are left as they came. Only fresh memory may grow that way.
template <class T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(std::size_t n) {
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, std::size_t) { std::free(p); }
  template <class U>
  void construct(U*) {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};

using PixelBuffer = std::vector<COLORREF, ZeroedAllocator<COLORREF>>;

// An object that device contexts can hold: while `users` > 0 it cannot be deleted.
struct Selectable {
  int users = 0;
  std::uint64_t uses = 0;  // times it was put into a device context or let go by one
};

struct Bitmap : Selectable {
  Bitmap() = default;
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  ~Bitmap();  // its own pixel memory is kept for a new bitmap of the same size
  int width = 0;
  int height = 0;
  PixelBuffer pixels;  // its own memory: empty while placed
  PixelRows placed;    // else its rows in memory another keeps (PlaceBitmap)
  std::ptrdiff_t Stride() const { return placed.pixels ? placed.stride : width; }
  COLORREF* Row(int y) { return (placed.pixels ? placed.pixels : pixels.data()) + std::ptrdiff_t(y) * Stride(); }
  const COLORREF* Row(int y) const { return const_cast<Bitmap*>(this)->Row(y); }
};

struct Pen : Selectable {
  COLORREF colour = 0;
  bool null = false;
};

struct Brush : Selectable {
  COLORREF colour = 0;
  bool null = false;
};

// Stored as polygon vertices: a rectangle region is the polygon on its corners.
struct Region {
  std::vector<POINT> points;
};

struct Font : Selectable {
  LOGFONT request;
  // Opened on first use (FaceOf): contexts that draw no text never start fontconfig.
  bool opened = false;
  std::shared_ptr<FontFace> face;  // null when no usable font was found
};

struct Dc {
  bool memory = true;
  HBITMAP bitmap;
  HPEN pen;
  HBRUSH brush;
  HFONT font;
  int rop2 = R2_COPYPEN;
  COLORREF textColour = RGB(0, 0, 0);
  COLORREF bkColour = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  POINT position;
  POINT origin;       // the bitmap pixel of logical (0, 0)
  RECT clip;          // in bitmap pixels; for memory contexts the whole bitmap
  bool clipped = false;
  int numColors = DISPLAY_NUMCOLORS;
};

// Live objects of one kind by handle value. Stock objects live here too, uncounted.
template <class T, class H>
class ObjectTable {
 public:
  H Add(std::unique_ptr<T> object, bool stock = false);
  T* Find(H handle) const {
    auto it = objects_.find(handle.value);
    return it == objects_.end() ? nullptr : it->second.object.get();
  }
  bool IsStock(H handle) const {
    auto it = objects_.find(handle.value);
    return it != objects_.end() && it->second.stock;
  }
  void Remove(H handle) { objects_.erase(handle.value); }
  int Count() const { return int(objects_.size()) - stockCount_; }

 private:
  struct Slot {
    std::unique_ptr<T> object;
    bool stock = false;
  };
  std::unordered_map<std::uintptr_t, Slot> objects_;
  int stockCount_ = 0;
};

// Handle values are never reused, so a stale handle finds nothing.
std::uintptr_t NextHandleValue();

template <class T, class H>
H ObjectTable<T, H>::Add(std::unique_ptr<T> object, bool stock) {
  H handle(NextHandleValue());
  objects_.emplace(handle.value, Slot{std::move(object), stock});
  if (stock) ++stockCount_;
  return handle;
}

// Never destroyed, so that a static object's destructor may still delete its handles.
template <class T, class H>
ObjectTable<T, H>& TableOf() {
  static auto* table = new ObjectTable<T, H>;
  return *table;
}
inline ObjectTable<Bitmap, HBITMAP>& Bitmaps() { return TableOf<Bitmap, HBITMAP>(); }
inline ObjectTable<Dc, HDC>& Dcs() { return TableOf<Dc, HDC>(); }
inline ObjectTable<Pen, HPEN>& Pens() { return TableOf<Pen, HPEN>(); }
inline ObjectTable<Brush, HBRUSH>& Brushes() { return TableOf<Brush, HBRUSH>(); }
inline ObjectTable<Region, HRGN>& Regions() { return TableOf<Region, HRGN>(); }
inline ObjectTable<Font, HFONT>& Fonts() { return TableOf<Font, HFONT>(); }

// The overlap of two rectangles, with right = left or bottom = top when there is none.
RECT Intersect(const RECT& a, const RECT& b);
// Whether pixel (x, y) lies inside the rectangle.
inline bool Contains(const RECT& r, std::int64_t x, std::int64_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Large enough for any window, small enough that a bad size cannot exhaust memory.
constexpr int kMaxBitmapSide = 1 << 14;

// A new bitmap of the given size (black), or 0 when a side is not in 1 to kMaxBitmapSide.
HBITMAP AddBitmap(int width, int height);

// The pixels a device context may touch: a bitmap, the bitmap pixel of logical (0, 0), and
// the clip rectangle in bitmap pixels, already inside the bitmap. `bitmap` is null when
// there is nothing to draw on.
struct Target {
  Bitmap* bitmap = nullptr;
  std::int64_t originX = 0;
  std::int64_t originY = 0;
  RECT clip;
};
Target TargetOf(HDC dc);
Target TargetOf(const Dc& dc);

// The part of a logical rectangle inside the target's clip, in bitmap pixels; may be empty.
RECT ClipToTarget(const Target& target, const RECT& logical);
// Fills a logical rectangle with a colour by plain copy, clipped.
void CopyFill(const Target& target, const RECT& logical, COLORREF colour);

}  // namespace plat::draw
