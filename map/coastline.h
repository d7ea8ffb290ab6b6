// The world's coastlines compiled into the program: outlines of land masses, islands and inland
// waters in drawing order, vertices in hundredths of a degree (longitude east-positive first,
// then latitude north-positive). An outline's edge from its last vertex back to its first is
// implied; outlines follow each other with no separator, so a reader walks CoastlineCounts and
// advances one cursor through CoastlinePoints.
#pragma once

#include <cstdint>

constexpr int CoastlineOutlineCount = 83;
constexpr int CoastlineVertexCount = 992;

extern const int16_t CoastlinePoints[CoastlineVertexCount * 2];
extern const int16_t CoastlineCounts[CoastlineOutlineCount];
