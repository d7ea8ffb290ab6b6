// Shared set-up for the map's pixel tests.
#pragma once

#include <cstdint>

#include "ephemeris/solar_tick.h"
#include "map/base_map.h"
#include "map/overlays.h"
#include "map/projection.h"
#include "platform/draw/gdi.h"
#include "state/program_records.h"
#include "state/shell_state.h"
#include "tests/platform/draw/canvas.h"

using lumivane::test::Canvas;

// The program's records as at start, observer at longitude 0 on the equator; reset after.
class MapTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetProgramRecords();
    SetObserverPlace({0.0, 0.0, 0.0, 0});
  }
  void TearDown() override {
    FreeMapBitmaps();
    ResetProgramRecords();
  }
};

// The base map of a W x H view drawn into a canvas of the map bitmap's size.
struct BaseMapCanvas {
  BaseMapCanvas(int w, int h)
      : canvas(w + 1, h + 1, SeaColour), projection(ComputeProjection({0, 0, w, h}, SouthernLimit())) {
    DrawBaseMap(canvas.dc(), {0, 0, w, h});
  }
  // The colour at a place, projected as the coastlines are.
  plat::COLORREF At(double lon, double lat) const {
    const plat::POINT p = ProjectVertex(projection, int16_t(lon * 100), int16_t(lat * 100));
    return canvas.At(p.x, p.y);
  }
  Canvas canvas;
  MapProjection projection;
};
