// Fonts found through fontconfig and rendered monochrome by FreeType. Internal.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/gdi.h"

namespace plat::draw {

// Set pixels [left, right) of a glyph bitmap's row.
struct GlyphRun {
  int row = 0;
  int left = 0;
  int right = 0;
};

// One rendered character.
struct Glyph {
  int advance = 0;  // whole pixels
  int left = 0;     // bitmap offset from the pen position
  int top = 0;      // bitmap top above the baseline
  // The bitmap as runs of set pixels, row by row: a glyph is drawn as a few short fills.
  std::vector<GlyphRun> runs;
};

class FontFace {
 public:
  ~FontFace();
  const TEXTMETRIC& Metrics() const { return metrics_; }
  // The glyph of a Windows-1252 byte, rendered on first use.
  const Glyph& GlyphOf(unsigned char code);

 private:
  friend std::shared_ptr<FontFace> OpenFontFace(const LOGFONT& font);
  struct FaceRecord;
  std::unique_ptr<FaceRecord> face_;
  TEXTMETRIC metrics_;
  std::array<std::optional<Glyph>, 256> glyphs_;
};

// The font fontconfig finds for the request, or null, after saying once on standard error
// that no usable font exists.
std::shared_ptr<FontFace> OpenFontFace(const LOGFONT& font);

}  // namespace plat::draw
