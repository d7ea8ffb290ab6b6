// The client sizes the map view can have inside the main window's size limits: frames from
// 140 x 125 to 480 x 280 (compact form: the caption's and the status bar's rows less), less the
// thick frame (4 pixels a side), the caption and the status bar (20 pixels each, or neither in
// the compact form) and the view's own border (1 pixel a side).
#pragma once

#include "platform/types.h"

constexpr plat::SIZE SmallestMapView{130, 75};
constexpr plat::SIZE LargestMapView{470, 230};

constexpr bool IsPossibleMapViewSize(int width, int height) {
  return width >= SmallestMapView.cx && width <= LargestMapView.cx && height >= SmallestMapView.cy &&
         height <= LargestMapView.cy;
}
