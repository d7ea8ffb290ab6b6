// The coastline table's form: counts, order, closed outlines and the rows that pin it down.
#include "map/coastline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <set>
#include <vector>

#include "tests/map/coastline_outlines.h"

namespace {

TEST(CoastlineTable, CountsInDrawingOrderSumToTheVertices) {
  const std::array<int, CoastlineOutlineCount> expected = {
      149, 33, 34, 8, 35, 35, 84, 54, 178, 21, 6, 5, 5, 10, 9, 6, 14, 5, 4, 5, 4, 9, 11, 5, 6, 6, 6, 7,
      8,   5,  5,  5, 9,  6,  5,  8,  4,   5,  5, 5, 5, 5,  4, 4, 4, 4,  4, 4, 4, 4, 3, 3, 3,  3, 3, 3,
      3,   3,  3,  3, 3,  3,  3,  3,  3,   3,  3, 3, 3, 3,  3, 3, 3, 5,  6, 9, 8, 9, 4, 4, 4,  4, 4};
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), CoastlineCounts));
  EXPECT_EQ(std::accumulate(CoastlineCounts, CoastlineCounts + CoastlineOutlineCount, 0), CoastlineVertexCount);
}

TEST(CoastlineTable, ExactlyElevenOutlinesRepeatTheirFirstVertex) {
  std::set<int> closed;
  for (const Outline& o : AllOutlines())
    if (o.At(0) == o.At(o.count - 1)) closed.insert(o.number);
  EXPECT_EQ(closed, (std::set<int>{1, 2, 5, 28, 34, 49, 54, 61, 69, 78, 80}));
}

TEST(CoastlineTable, NoOutlineLeavesTheGlobeOrCrossesTheAntimeridian) {
  for (const Outline& o : AllOutlines()) {
    for (int i = 0; i < o.count; ++i) {
      const Vertex v = o.At(i);
      const Vertex next = o.At((i + 1) % o.count);  // the implied closing edge too
      EXPECT_LE(std::abs(v.lon), 18000) << "outline " << o.number;
      EXPECT_LE(std::abs(v.lat), 9000) << "outline " << o.number;
      // An edge that crosses 180 degrees would jump by more than half the globe; only
      // Antarctica's closing edge runs the whole width, along the pole's row.
      if (v.lat != -9000 || next.lat != -9000) {
        EXPECT_LE(std::abs(next.lon - v.lon), 18000) << "outline " << o.number << " vertex " << i;
      }
    }
  }
}

struct TellingRow {
  int number;
  int count;
  Vertex first;
  int lonMin, lonMax, latMin, latMax;
};

TEST(CoastlineTable, TellingRows) {
  const TellingRow rows[] = {
      {1, 149, {-14654, 6036}, -16823, -5614, 794, 7109},      // North American mainland
      {5, 35, {-7761, 680}, -8075, -3460, -5388, 1189},        // South America
      {6, 35, {-513, 3566}, -1633, 5152, -3551, 3712},         // Africa
      {7, 84, {-17900, -9000}, -17900, 17900, -9000, -6374},   // Antarctica
      {8, 54, {-4353, 5989}, -7113, -1357, 5989, 8354},        // Greenland
      {9, 178, {17888, 6910}, -867, 17948, 156, 7752},         // Eurasia
      {10, 21, {14253, -1060}, 11409, 15321, -3853, -1060},    // Australia
      {11, 6, {-17987, 6514}, -17987, -17113, 6474, 6842},     // Asia east of 180
      {78, 9, {5222, 4650}, 4817, 5422, 3786, 4650},           // Caspian Sea
      {80, 4, {3371, 0}, 3334, 3371, -342, 0},                 // Lake Victoria
  };
  for (const TellingRow& row : rows) {
    SCOPED_TRACE(row.number);
    const Outline o = OutlineNumber(row.number);
    ASSERT_EQ(o.count, row.count);
    EXPECT_EQ(o.At(0), row.first);
    const Extent e = o.Extents();
    EXPECT_EQ(e.lonMin, row.lonMin);
    EXPECT_EQ(e.lonMax, row.lonMax);
    EXPECT_EQ(e.latMin, row.latMin);
    EXPECT_EQ(e.latMax, row.latMax);
  }
  // Antarctica is closed along the pole's row, Eurasia ends on the Bering Sea coast.
  const Outline antarctica = OutlineNumber(7);
  EXPECT_EQ(antarctica.At(1), (Vertex{-17900, -8437}));
  EXPECT_EQ(antarctica.At(83), (Vertex{17900, -9000}));
  EXPECT_EQ(OutlineNumber(9).At(177), (Vertex{17948, 6488}));
  const Outline victoria = OutlineNumber(80);
  const std::vector<Vertex> lake = {victoria.At(0), victoria.At(1), victoria.At(2), victoria.At(3)};
  EXPECT_EQ(lake, (std::vector<Vertex>{{3371, 0}, {3348, -342}, {3334, -20}, {3371, 0}}));
  // The latitude ranges that make outline 2 polar and outline 22 not.
  EXPECT_EQ(OutlineNumber(2).Extents().latMin, 6233);
  EXPECT_EQ(OutlineNumber(2).Extents().latMax, 7374);
  EXPECT_EQ(OutlineNumber(22).Extents().latMin, 6347);
  EXPECT_EQ(OutlineNumber(22).Extents().latMax, 6641);
}

}  // namespace
