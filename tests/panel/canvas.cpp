/*
 * Holds a memory device context with a bitmap selected into it, so that tests can draw and read
 * pixels without a screen.
 */
#include "canvas.h"

#include "platform/draw/gdi.h"

using namespace plat;

Canvas::Canvas(int width, int height, COLORREF background) : width_(width), height_(height) {
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateCompatibleBitmap(dc_, width, height);
  previous_ = SelectObject(dc_, bitmap_);
  Clear(background);
}

void Canvas::Clear(COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  const RECT all{0, 0, width_, height_};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

Canvas::~Canvas() {
  // GDI does not delete a bitmap that is still selected, so the earlier one goes back in first.
  SelectObject(dc_, previous_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

COLORREF Canvas::Pixel(int x, int y) const { return GetPixel(dc_, x, y); }

void Canvas::Save(const std::string& name) const { WritePng(bitmap_, (name + ".actual.png").c_str()); }
