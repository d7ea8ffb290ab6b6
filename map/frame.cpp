#include "map/frame.h"

#include <algorithm>
#include <vector>

#include "ephemeris/solar_tick.h"
#include "map/base_map.h"
#include "map/overlays.h"
#include "map/projection.h"
#include "map/sky_marks.h"
#include "map/twilight.h"
#include "panel/readout_panel.h"
#include "platform/draw/gdi.h"
#include "state/map_view_state.h"

using namespace plat;

namespace {

// Writes one frame row from the left, each night run in it darkened on the way. `dark` walks
// the row's night runs and is left at the first one not yet passed.
class RowWriter {
 public:
  RowWriter(COLORREF* row, int y, const Night& night, std::vector<RegionRun>::const_iterator dark)
      : row_(row), y_(y), night_(night), dark_(dark) {}

  // Columns [left, right) from the pixels at `source` on.
  void Put(int left, int right, const COLORREF* source) {
    while (left < right) {
      while (InRow() && dark_->right <= left) ++dark_;
      const bool darkHere = InRow() && dark_->left <= left;
      const int stop = darkHere ? std::min(right, dark_->right) : InRow() ? std::min(right, dark_->left) : right;
      const std::uint8_t shade = darkHere ? Shade() : 0;
      // In one row a shade darkens no column, every column, or every second one.
      const bool evenDark = shade != 0 && IsDarkInShade(0, y_, shade);
      const bool oddDark = shade != 0 && IsDarkInShade(1, y_, shade);
      CopyPixels(row_ + left, source, stop - left, NightBrushColour, evenDark && oddDark ? night_.mixMode : R2_NOP);
      if (evenDark != oddDark) DarkenEverySecond(left, stop, source, evenDark ? 0 : 1);
      source += stop - left;
      left = stop;
    }
  }

 private:
  bool InRow() const { return dark_ != night_.runs.end() && dark_->y == y_; }
  std::uint8_t Shade() const {
    return night_.shades.empty() ? FullShade : night_.shades[std::size_t(dark_ - night_.runs.begin())];
  }
  // The columns of [left, right) whose parity is `parity`, darkened from `source`: the run
  // mixed whole into a scratch row, then every second pixel taken from it.
  void DarkenEverySecond(int left, int right, const COLORREF* source, int parity) {
    thread_local std::vector<COLORREF> mixed;
    mixed.resize(std::size_t(right - left));
    CopyPixels(mixed.data(), source, right - left, NightBrushColour, night_.mixMode);
    for (int x = left + ((left & 1) != parity); x < right; x += 2) row_[x] = mixed[std::size_t(x - left)];
  }
  COLORREF* row_;  // indexed by frame column
  int y_;
  const Night& night_;
  std::vector<RegionRun>::const_iterator dark_;
};

}  // namespace

void TurnMapIntoFrame(HDC frameDc, HBITMAP map, int w, int h, int16_t rotationShift, const Night& night) {
  const DcRows frame = GetDcRows(frameDc);
  const PixelRows base = BitmapRows(map);
  if (base.width < w || base.height < h) return;  // another view's map
  const int left = std::max(0, frame.at.x), right = std::min(w, frame.at.x + frame.rows.width);
  const int top = std::max(0, frame.at.y), bottom = std::min(h, frame.at.y + frame.rows.height);
  if (left >= right || top >= bottom) return;
  const int shift = rotationShift > 0 && rotationShift < w ? rotationShift : 0;
  auto dark = night.runs.begin();
  for (int y = top; y < bottom; ++y) {
    while (dark != night.runs.end() && dark->y < y) ++dark;
    RowWriter row(frame.rows.Row(y - frame.at.y) - frame.at.x, y, night, dark);
    // Frame columns [0, w - shift) show base columns from the shift on, the rest those before it.
    const COLORREF* source = base.Row(y);
    const int seam = w - shift;
    if (left < seam) row.Put(left, std::min(right, seam), source + shift + left);
    if (right > seam) row.Put(std::max(left, seam), right, source + std::max(left, seam) - seam);
  }
}

void ComposeFrame(const RECT& client, HDC target, SolarState& state, std::int16_t panelMode,
                  const MapExtrasState& extras) {
  if (!MapView.MapBitmap) return;
  const int w = client.right;
  const int h = client.bottom;
  const int16_t shift = RotationShift(int16_t(w), UpdateSolarState(state));

  // The frame is drawn in place on the target's pixels, limited to the view: what a block
  // copy of a frame composed off screen would leave there, without the copy.
  const HDC frameDc = CreateClippedDC(target, client);
  if (!frameDc) return;
  Night night = NightOf(frameDc, client, state.declination);
  if (extras.Twilight) SplitNightIntoTwilight(night, client, state.declination);
  TurnMapIntoFrame(frameDc, MapView.MapBitmap, w, h, shift, night);
  if (extras.SunAndMoon) DrawSkyMarks(frameDc, client, shift, ComputeSkyPlaces(state));
  DrawOverlays(frameDc, client, shift, state);
  DrawAccelerateMark(frameDc, client);
  DrawReadoutPanel(frameDc, client, state, panelMode);

  DeleteDC(frameDc);
}
