// Basic types shared by the drawing and window halves of the platform layer.
#pragma once

#include <cstdint>
#include <functional>

namespace plat {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;
using LONG = std::int32_t;
// Pointer-sized, so a message can carry an address.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// A colour as 0x00RRGGBB, the same layout as a bitmap pixel.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
  return (COLORREF(r & 0xFF) << 16) | (COLORREF(g & 0xFF) << 8) | COLORREF(b & 0xFF);
}
constexpr int GetRValue(COLORREF c) { return int((c >> 16) & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int(c & 0xFF); }

struct POINT {
  int x = 0;
  int y = 0;
};
struct SIZE {
  int cx = 0;
  int cy = 0;
};
// Left and top inclusive, right and bottom exclusive.
struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const RECT&, const RECT&) = default;
};

// A handle is an opaque non-zero number; each kind is its own type, so a pen cannot be
// passed where a bitmap is expected. 0 is "no object".
template <class Tag>
struct Handle {
  std::uintptr_t value = 0;
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}
  constexpr explicit Handle(std::uintptr_t v) : value(v) {}
  constexpr explicit operator bool() const { return value != 0; }
  friend constexpr bool operator==(Handle, Handle) = default;
};

using HBITMAP = Handle<struct BitmapTag>;
using HDC = Handle<struct DcTag>;
using HPEN = Handle<struct PenTag>;
using HBRUSH = Handle<struct BrushTag>;
using HRGN = Handle<struct RegionTag>;
using HFONT = Handle<struct FontTag>;
using HWND = Handle<struct WindowTag>;
using HMENU = Handle<struct MenuTag>;
using HINSTANCE = Handle<struct InstanceTag>;
using HICON = Handle<struct IconTag>;
using HCURSOR = Handle<struct CursorTag>;
using HACCEL = Handle<struct AccelTag>;

}  // namespace plat

template <class Tag>
struct std::hash<plat::Handle<Tag>> {
  std::size_t operator()(plat::Handle<Tag> h) const noexcept { return std::hash<std::uintptr_t>{}(h.value); }
};
