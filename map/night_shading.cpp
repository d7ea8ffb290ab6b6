#include "map/night_shading.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "ephemeris/angles.h"
#include "map/base_map.h"
#include "map/projection.h"
#include "platform/draw/gdi.h"

using namespace plat;

namespace {

constexpr double EquinoxThreshold = 0.0001;
constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 6.283185307179586;

// How near a pixel boundary (in rows) a sample's row may come before it is recomputed: far
// wider than the few units in the last place by which the arithmetic can stray.
constexpr double RowMargin = 1e-4;

// The terminator's samples for one view, kept from frame to frame. Each sample's row stays
// the same over a range of slopes (-1 / tan of the declination), and the slope moves only a
// little from one frame to the next, so a sample is recomputed only when the slope leaves
// its range: the rows are always those computed afresh.
struct TerminatorSample {
  double cosine = 0;  // of the sample's hour angle
  int y = 0;
  double lowSlope = NAN;  // the slopes for which y stays; none at first
  double highSlope = NAN;
};
// The limits of the rows that truncate alike as cosine * slope products, per whole row count.
struct RowLimits {
  double low = NAN;
  double high = NAN;
};
struct TerminatorSamples {
  int width = 0;
  int16_t equatorY = 0;
  double degPerPixelY = 0;
  std::vector<TerminatorSample> samples;
  // Indexed by the whole row count plus `reach`, the most a latitude can reach; each is
  // computed when first needed and depends on the view alone.
  int reach = 0;
  std::vector<RowLimits> limits;
};
TerminatorSamples Kept;

// The hour angle starts at -pi in column 0 and grows by one step every second column.
void SampleHourAngles(const MapProjection& projection, int w) {
  const double most = 90 / projection.degPerPixelY + 1;
  const int reach = most >= 0 && most < INT16_MAX ? int(most) : INT16_MAX;
  Kept = {w, projection.equatorY, projection.degPerPixelY, {}, reach, std::vector<RowLimits>(2 * std::size_t(reach) + 1)};
  const double step = 2 * (TwoPi / w);
  double hourAngle = -Pi;
  for (int x = 0; x <= w + 1; x += 2) {
    Kept.samples.push_back({std::cos(hourAngle)});
    hourAngle += step;
  }
}

// cosine * slope at which a sample lies `rows` rows from the equator; infinite beyond reach.
double ProductAtRows(double rows, const MapProjection& projection) {
  const double latitude = rows * projection.degPerPixelY / RadToDeg;
  if (latitude >= Pi / 2) return INFINITY;
  if (latitude <= -Pi / 2) return -INFINITY;
  return std::tan(latitude);
}

// The products at `low` and `high`, the limits of the rows that truncate to `whole`.
RowLimits LimitsAround(double whole, double low, double high, const MapProjection& projection) {
  auto fresh = [&] { return RowLimits{ProductAtRows(low, projection), ProductAtRows(high, projection)}; };
  const double at = whole + Kept.reach;
  if (!(at >= 0 && at < double(Kept.limits.size()))) return fresh();
  RowLimits& kept = Kept.limits[std::size_t(at)];
  if (std::isnan(kept.low)) kept = fresh();
  return kept;
}

void Recompute(TerminatorSample& sample, const MapProjection& projection, double slope) {
  const double latitude = std::atan(sample.cosine * slope);
  const double rows = latitude / projection.degPerPixelY * RadToDeg;
  sample.y = projection.equatorY - TruncToPixel(rows);
  // The rows that truncate alike: [k, k + 1) above the equator, (k - 1, k] below it,
  // (-1, 1) for 0; kept RowMargin inside.
  const double whole = std::trunc(rows);
  const double low = (whole > 0 ? whole : whole - 1) + RowMargin;
  const double high = (whole < 0 ? whole : whole + 1) - RowMargin;
  if (!(rows >= low && rows <= high) || std::fabs(whole) > INT16_MAX - 1 || sample.cosine == 0) {
    sample.lowSlope = sample.highSlope = slope;  // this slope only
    return;
  }
  // rows rises with cosine * slope.
  const RowLimits limits = LimitsAround(whole, low, high, projection);
  sample.lowSlope = (sample.cosine > 0 ? limits.low : limits.high) / sample.cosine;
  sample.highSlope = (sample.cosine > 0 ? limits.high : limits.low) / sample.cosine;
}

// The terminator sampled every second column, closed on the dark pole's side.
void TerminatorPolygon(const MapProjection& projection, int w, int h, double declination) {
  if (Kept.width != w || Kept.equatorY != projection.equatorY || Kept.degPerPixelY != projection.degPerPixelY)
    SampleHourAngles(projection, w);
  MapView.PolygonPoints.clear();
  if (declination > 0) {
    MapView.PolygonPoints.push_back({0, h});
  } else {
    MapView.PolygonPoints.push_back({w, 0});
    MapView.PolygonPoints.push_back({0, 0});
  }
  const double slope = std::tan(declination * DegToRad + Pi / 2);  // -1 / tan(declination)
  int x = 0;
  for (TerminatorSample& sample : Kept.samples) {
    if (!(slope >= sample.lowSlope && slope <= sample.highSlope)) Recompute(sample, projection, slope);
    MapView.PolygonPoints.push_back({x, sample.y});
    x += 2;
  }
  if (declination > 0) MapView.PolygonPoints.push_back({w, h});
}

}  // namespace

Night NightOf(HDC frameDc, const RECT& view, double declination) {
  Night night;
  night.mixMode = GetDeviceCaps(frameDc, NUMCOLORS) > 16 ? R2_MASKPEN : R2_NOTMERGEPEN;
  const int southernLimit = SouthernLimit();
  if (!IsDrawableView(view, southernLimit)) return night;
  const int w = view.right;
  const int h = view.bottom;
  if (std::fabs(declination) < EquinoxThreshold) {
    // The terminator is the two meridians 90 degrees either side of the sun.
    const int quarter = w / 4;
    for (int y = 0; y < h; ++y) {
      if (quarter > 0) night.runs.push_back({y, 0, quarter});
      if (3 * quarter < w) night.runs.push_back({y, 3 * quarter, w});
    }
    return night;
  }
  TerminatorPolygon(ComputeProjection(view, southernLimit), w, h, declination);
  const HRGN region = CreatePolygonRgn(MapView.PolygonPoints.data(), int(MapView.PolygonPoints.size()), ALTERNATE);
  night.runs = GetRegionRuns(region, {0, 0, w, h});
  DeleteObject(region);
  return night;
}
