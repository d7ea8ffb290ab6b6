#include "platform/draw/fonts.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/draw/font_finder.h"

namespace plat::draw {

namespace {

FT_Library Library() {
  // Started once; a failure is remembered as null, which makes every OpenFontFace fail. The
  // library is not shut down here, so faces can be released at any time.
  static FT_Library library = [] {
    FT_Library l = nullptr;
    return FT_Init_FreeType(&l) == 0 ? l : nullptr;
  }();
  return library;
}

void SayNoFontOnce() {
  static bool said = false;
  if (!said) std::fputs("lumivane: no usable font found; text is not drawn\n", stderr);
  said = true;
}

// Where a run's fonts are looked for: the choices kept in the user's cache folder.
FontFinder& Finder() {
  // One finder serves all requests, so the kept choices are read only once.
  static FontFinder finder(FontChoicesPath());
  return finder;
}

std::optional<FontFile> FindFontFile(const LOGFONT& font, const FontFinder::Usable& usable) {
  return Finder().Find(
      {font.lfFaceName[0] ? font.lfFaceName : "DejaVu Sans", font.lfWeight >= FW_BOLD, font.lfItalic != 0}, usable);
}

// Looked at without waiting: opening a pipe to read waits for a writer.
bool IsRegularFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status{};
  const bool regular = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  close(fd);
  return regular;
}

// FreeType measures in 1/64 pixel. This rounds up: 64 gives 1, 65 gives 2.
int CeilPixels(FT_Pos v) { return int((v + 63) >> 6); }

// Unicode of the Windows-1252 bytes 0x80 to 0x9F; the rest are Latin-1.
char32_t ToUnicode(unsigned char code) {
  static constexpr char16_t kHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  return code >= 0x80 && code < 0xA0 ? kHigh[code - 0x80] : char32_t(code);
}

}  // namespace

struct FontFace::FaceRecord {
  FT_Face face = nullptr;
  ~FaceRecord() {
    if (face) FT_Done_Face(face);
  }
};

// Defined here because destroying the unique_ptr needs the complete FaceRecord, which the header
// only declares.
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> OpenFontFace(const LOGFONT& font) {
  std::shared_ptr<FontFace> result(new FontFace);
  result->face_ = std::make_unique<FontFace::FaceRecord>();
  FT_Face& face = result->face_->face;
  // Opens the file's face when it is a scalable font; a pipe or a device is never opened by
  // FreeType, which would wait on it or read it for ever.
  auto opens = [&](const FontFile& file) {
    if (face) FT_Done_Face(face);
    face = nullptr;
    if (!IsRegularFile(file.path)) return false;
    return FT_New_Face(Library(), file.path.c_str(), file.index, &face) == 0 && FT_IS_SCALABLE(face);
  };
  if (!Library() || !FindFontFile(font, opens)) {
    SayNoFontOnce();
    return nullptr;
  }
  // A positive height is the whole cell: take the largest size whose cell fits.
  auto cellAt = [&](int pixels) {
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixels));
    return CeilPixels(face->size->metrics.ascender) + CeilPixels(-face->size->metrics.descender);
  };
  int pixels = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight > 0 ? font.lfHeight : 11;
  if (font.lfHeight > 0) {
    while (pixels > 1 && cellAt(pixels) > font.lfHeight) --pixels;
  }
  cellAt(pixels);
  TEXTMETRIC& m = result->metrics_;
  m.tmAscent = CeilPixels(face->size->metrics.ascender);
  m.tmDescent = CeilPixels(-face->size->metrics.descender);
  m.tmHeight = m.tmAscent + m.tmDescent;
  m.tmInternalLeading = std::max(0, m.tmHeight - pixels);
  m.tmExternalLeading = std::max(0, CeilPixels(face->size->metrics.height) - m.tmHeight);
  m.tmMaxCharWidth = CeilPixels(face->size->metrics.max_advance);
  m.tmWeight = font.lfWeight >= FW_BOLD ? FW_BOLD : FW_NORMAL;
  m.tmAveCharWidth = result->GlyphOf('x').advance;
  return result;
}

const Glyph& FontFace::GlyphOf(unsigned char code) {
  std::optional<Glyph>& slot = glyphs_[code];
  if (slot) return *slot;
  // Filled before rendering, so a character that fails stays an empty glyph with advance 0 and is
  // not tried again.
  slot.emplace();
  FT_Face face = face_->face;
  // A character the font lacks gives index 0, and the font's missing-glyph shape is rendered.
  const FT_UInt index = FT_Get_Char_Index(face, ToUnicode(code));
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0)
    return *slot;
  const FT_GlyphSlot g = face->glyph;
  const FT_Bitmap& b = g->bitmap;
  Glyph& glyph = *slot;
  // Rounds to the nearest pixel: 95/64 gives 1, 96/64 gives 2.
  glyph.advance = int((g->advance.x + 32) >> 6);
  glyph.left = g->bitmap_left;
  glyph.top = g->bitmap_top;
  const int width = int(b.width);
  for (int y = 0; y < int(b.rows); ++y) {
    // Rows are pitch bytes apart, which can be more than the width needs.
    const unsigned char* row = b.buffer + std::ptrdiff_t(y) * b.pitch;
    // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
    auto set = [row](int x) { return (row[x >> 3] >> (7 - (x & 7))) & 1; };
    for (int x = 0; x < width;) {
      if (!set(x)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && set(x)) ++x;
      // The end is exclusive: pixels 0110 give one run from 1 to 3. The runs are copies, so the
      // next load may overwrite FreeType's bitmap.
      glyph.runs.push_back({y, start, x});
    }
  }
  return glyph;
}

}  // namespace plat::draw
