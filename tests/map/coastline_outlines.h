// Test helpers: the coastline table read as numbered outlines.
#pragma once

#include <algorithm>
#include <vector>

#include "map/coastline.h"

// Hundredths of a degree, the table's own unit: {-7761, 680} is 77.61 west, 6.80 north.
struct Vertex {
  int lon = 0;
  int lat = 0;
  friend bool operator==(const Vertex&, const Vertex&) = default;
};

struct Extent {
  int lonMin, lonMax, latMin, latMax;
};

struct Outline {
  int number = 0;             // 1-based, as the table is described
  const int16_t* points = nullptr;
  int count = 0;

  Vertex At(int i) const { return {points[2 * i], points[2 * i + 1]}; }
  // The first vertex seeds all four limits, so an outline needs at least one vertex.
  Extent Extents() const {
    Extent e{points[0], points[0], points[1], points[1]};
    for (int i = 0; i < count; ++i) {
      e.lonMin = std::min<int>(e.lonMin, points[2 * i]);
      e.lonMax = std::max<int>(e.lonMax, points[2 * i]);
      e.latMin = std::min<int>(e.latMin, points[2 * i + 1]);
      e.latMax = std::max<int>(e.latMax, points[2 * i + 1]);
    }
    return e;
  }
};

// The table has no separators: an outline starts where the counts before it end, two values per
// vertex. Outline 1 has 149 vertices, so outline 2 starts at value 298.
inline std::vector<Outline> AllOutlines() {
  std::vector<Outline> outlines;
  const int16_t* cursor = CoastlinePoints;
  for (int k = 0; k < CoastlineOutlineCount; ++k) {
    outlines.push_back({k + 1, cursor, CoastlineCounts[k]});
    cursor += 2 * CoastlineCounts[k];
  }
  return outlines;
}

// The number is not checked and must be from 1 to CoastlineOutlineCount.
inline Outline OutlineNumber(int number) { return AllOutlines()[number - 1]; }

// Outlines 74 to 83 are the inland waters.
constexpr int FirstInlandWater = 74;
