#include "map/twilight.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ephemeris/angles.h"
#include "map/projection.h"

using namespace plat;

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 6.283185307179586;

// Sines of the altitudes where the bands end: -6, -12 and -18 degrees.
const double BandEnds[3] = {std::sin(-6 * DegToRad), std::sin(-12 * DegToRad), std::sin(-18 * DegToRad)};

// Cosines of the columns' hour angles, -pi at column 0, kept while the width stays.
const std::vector<double>& ColumnCosines(int w) {
  static std::vector<double> cosines;
  if (int(cosines.size()) != w) {
    cosines.resize(std::size_t(w));
    const double step = TwoPi / w;
    for (int x = 0; x < w; ++x) cosines[std::size_t(x)] = std::cos(-Pi + x * step);
  }
  return cosines;
}

// Sines and cosines of the rows' latitudes, kept while the projection stays.
struct RowLatitudes {
  std::int16_t equatorY = 0;
  double degPerPixelY = 0;
  std::vector<double> sines, cosines;
};
const RowLatitudes& LatitudesOfRows(const MapProjection& projection, int h) {
  static RowLatitudes kept;
  if (kept.equatorY != projection.equatorY || kept.degPerPixelY != projection.degPerPixelY ||
      int(kept.sines.size()) != h) {
    kept = {projection.equatorY, projection.degPerPixelY, {}, {}};
    for (int y = 0; y < h; ++y) {
      const double latitude = (projection.equatorY - y) * projection.degPerPixelY * DegToRad;
      kept.sines.push_back(std::sin(latitude));
      kept.cosines.push_back(std::cos(latitude));
    }
  }
  return kept;
}

struct Segment {
  int left, right;
  std::uint8_t shade;
};

// One row's columns by shade, left to right. The sine of the altitude, a + b cos(hour angle)
// with b >= 0, rises to the middle column and falls after it, so each band's edge on either
// side is found by bisection, the same comparison as a pixel's own.
void RowSegments(const std::vector<double>& cosines, double a, double b, Segment (&out)[8]) {
  const int w = int(cosines.size());
  const auto middle = cosines.begin() + w / 2;
  int rising[3], falling[3];
  for (int k = 0; k < 3; ++k) {
    const double end = BandEnds[k];
    auto below = [&](double c) { return a + b * c < end; };
    rising[k] = int(std::partition_point(cosines.begin(), middle, below) - cosines.begin());
    falling[k] = int(std::partition_point(middle, cosines.end(), [&](double c) { return !below(c); }) - cosines.begin());
  }
  const int m = w / 2;
  out[0] = {0, rising[2], FullShade};
  out[1] = {rising[2], rising[1], AstronomicalShade};
  out[2] = {rising[1], rising[0], NauticalShade};
  out[3] = {rising[0], m, CivilShade};
  out[4] = {m, falling[0], CivilShade};
  out[5] = {falling[0], falling[1], NauticalShade};
  out[6] = {falling[1], falling[2], AstronomicalShade};
  out[7] = {falling[2], w, FullShade};
}

}  // namespace

void SplitNightIntoTwilight(Night& night, const RECT& view, double declination) {
  const int southernLimit = SouthernLimit();
  if (!IsDrawableView(view, southernLimit) || night.runs.empty()) return;
  const MapProjection projection = ComputeProjection(view, southernLimit);
  const std::vector<double>& cosines = ColumnCosines(view.right);
  const RowLatitudes& rows = LatitudesOfRows(projection, view.bottom);
  const double sinDeclination = std::sin(declination * DegToRad);
  const double cosDeclination = std::cos(declination * DegToRad);
  std::vector<RegionRun> runs;
  std::vector<std::uint8_t> shades;
  runs.reserve(night.runs.size() * 2);
  shades.reserve(night.runs.size() * 2);
  Segment segments[8];
  int segmentsRow = -1;
  for (const RegionRun& run : night.runs) {
    if (run.y != segmentsRow) {
      const std::size_t y = std::size_t(run.y);
      RowSegments(cosines, rows.sines[y] * sinDeclination, rows.cosines[y] * cosDeclination, segments);
      segmentsRow = run.y;
    }
    for (const Segment& segment : segments) {
      const int left = std::max(run.left, segment.left), right = std::min(run.right, segment.right);
      if (left >= right) continue;
      if (!shades.empty() && shades.back() == segment.shade && runs.back().y == run.y && runs.back().right == left) {
        runs.back().right = right;  // the civil band's two halves meet in the middle
        continue;
      }
      runs.push_back({run.y, left, right});
      shades.push_back(segment.shade);
    }
  }
  night.runs = std::move(runs);
  night.shades = std::move(shades);
}
