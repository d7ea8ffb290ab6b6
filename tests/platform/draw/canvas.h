// A small bitmap in a memory device context for pixel tests. When the test has failed by
// the time the canvas goes away, its picture is written beside the test output as
// <suite>.<test>[-n].png.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/gdi.h"

namespace lumivane::test {

class Canvas {
 public:
  Canvas(int width, int height, plat::COLORREF background = plat::RGB(255, 255, 255));
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  plat::HDC dc() const { return dc_; }
  plat::HBITMAP bitmap() const { return bitmap_; }
  plat::COLORREF At(int x, int y) const { return plat::GetPixel(dc_, x, y); }
  // One text row per pixel row: '#' where the pixel is `colour`, '.' elsewhere.
  std::string Mask(plat::COLORREF colour) const;

 private:
  int width_;
  int height_;
  plat::HDC dc_;
  plat::HBITMAP bitmap_;
  plat::HBITMAP previous_;
};

// The pixels of a PNG file, row by row, with its size; empty when it cannot be read.
std::vector<plat::COLORREF> ReadPng(const char* path, int* width, int* height);

// Rows joined with line feeds, for writing expected masks one row a line.
std::string Rows(std::initializer_list<const char*> rows);

}  // namespace lumivane::test
