// A small memory bitmap to draw into, written out as PNG when the test using it fails.
#pragma once

#include <string>

#include "platform/types.h"

class Canvas {
 public:
  Canvas(int width, int height, plat::COLORREF background);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  plat::HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  plat::COLORREF Pixel(int x, int y) const;
  void Clear(plat::COLORREF colour);
  // Writes the picture as <name>.actual.png in the working directory.
  void Save(const std::string& name) const;

 private:
  int width_, height_;
  plat::HDC dc_;
  plat::HBITMAP bitmap_;
  plat::HBITMAP previous_;
};
