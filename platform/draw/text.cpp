// Fonts as objects, and drawing and measuring text.
#include <algorithm>
#include <cstring>

#include "platform/draw/fonts.h"
#include "platform/draw/objects.h"

namespace plat {

using namespace draw;

namespace {

// Opens the face at most once per font: opened is set even when OpenFontFace gives nothing, so a
// font that failed returns null from then on without another try. The font keeps ownership of the
// face.
FontFace* FaceOf(Font& font) {
  if (!font.opened) font.face = OpenFontFace(font.request);
  font.opened = true;
  return font.face.get();
}

// Stock fonts open when text is first drawn with them; a created font opens at once, so that
// its creation fails when no usable font exists.
HFONT AddFont(const LOGFONT& request, bool stock) {
  auto font = std::make_unique<Font>();
  font->request = request;
  // A created font that has no face is freed here, before it is added, so no handle to it ever
  // exists.
  if (!stock && !FaceOf(*font)) return HFONT();
  return Fonts().Add(std::move(font), stock);
}

LOGFONT SansFont(int height, int weight) {
  LOGFONT font;
  font.lfHeight = height;
  font.lfWeight = weight;
  std::strcpy(font.lfFaceName, "DejaVu Sans");
  return font;
}

// Null both when the DC's font handle finds nothing and when the face cannot be opened, so callers
// need one check. A stock font's face may be opened here.
FontFace* FaceOf(const Dc& dc) {
  Font* font = Fonts().Find(dc.font);
  return font ? FaceOf(*font) : nullptr;
}

// A given spacing replaces the glyphs' own advances, one entry per byte: {7, 9} gives 16 whatever
// the glyphs are. DrawGlyphs moves its pen by the same rule; if the two differed, the opaque cell
// would not fit the text.
int TextWidth(FontFace& face, const char* text, std::size_t count, const int* spacing) {
  int width = 0;
  for (std::size_t i = 0; i < count; ++i)
    width += spacing ? spacing[i] : face.GlyphOf(static_cast<unsigned char>(text[i])).advance;
  return width;
}

// Sets the glyphs' pixels, the cell's top-left corner at logical (x, y).
void DrawGlyphs(const Target& target, FontFace& face, int x, int y, const char* text, std::size_t count,
                const int* spacing, COLORREF colour) {
  std::int64_t penX = x + target.originX;
  const std::int64_t baseline = y + target.originY + face.Metrics().tmAscent;
  const RECT& clip = target.clip;
  for (std::size_t i = 0; i < count; ++i) {
    const Glyph& glyph = face.GlyphOf(static_cast<unsigned char>(text[i]));
    for (const GlyphRun& run : glyph.runs) {
      // glyph.top counts rows up from the baseline: with baseline 20 and top 9, run row 0 lands on
      // row 11.
      const std::int64_t py = baseline - glyph.top + run.row;
      const std::int64_t left = std::max<std::int64_t>(penX + glyph.left + run.left, clip.left);
      const std::int64_t right = std::min<std::int64_t>(penX + glyph.left + run.right, clip.right);
      // Runs outside the clip are dropped before Row is called, so the cast to int and the pixel
      // offset only see values within the clip.
      if (py < clip.top || py >= clip.bottom || left >= right) continue;
      std::fill_n(target.bitmap->Row(int(py)) + left, right - left, colour);
    }
    penX += spacing ? spacing[i] : glyph.advance;
  }
}

}  // namespace

HFONT GetStockFont(int which) {
  // The first call adds both fonts, whichever is asked for; later calls return the same handles.
  // An unknown index gives the null handle.
  static const HFONT system = AddFont(SansFont(16, FW_BOLD), true);
  static const HFONT dialog = AddFont(SansFont(-11, FW_NORMAL), true);
  return which == SYSTEM_FONT ? system : which == DEFAULT_GUI_FONT ? dialog : HFONT();
}

HFONT CreateFontIndirect(const LOGFONT* font) { return font ? AddFont(*font, false) : HFONT(); }

BOOL ExtTextOut(HDC handle, int x, int y, UINT options, const RECT* rect, const char* text, UINT count,
                const int* spacing) {
  const Dc* dc = Dcs().Find(handle);
  if (!dc || (!text && count > 0)) return FALSE;
  Target target = TargetOf(*dc);
  if (!target.bitmap) return TRUE;
  // This fill comes before the font is looked up and before the clip is narrowed, so it stays even
  // when the call then fails for want of a face.
  if ((options & ETO_OPAQUE) && rect) CopyFill(target, *rect, dc->bkColour);
  FontFace* face = FaceOf(*dc);
  if (!face) return FALSE;
  // target is a local copy, so the narrower clip holds for the cell and glyphs of this call only.
  if ((options & ETO_CLIPPED) && rect) target.clip = ClipToTarget(target, *rect);
  if (dc->bkMode == OPAQUE) {
    const RECT cell{x, y, x + TextWidth(*face, text, count, spacing), y + face->Metrics().tmHeight};
    CopyFill(target, cell, dc->bkColour);
  }
  DrawGlyphs(target, *face, x, y, text, count, spacing, dc->textColour);
  return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int count) {
  // Refused before the cast, which would turn -1 into a huge count.
  if (count < 0) return FALSE;
  return ExtTextOut(dc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

BOOL GetTextExtentPoint(HDC handle, const char* text, int count, SIZE* size) {
  const Dc* dc = Dcs().Find(handle);
  if (!size) return FALSE;
  *size = SIZE{};
  FontFace* face = dc ? FaceOf(*dc) : nullptr;
  // Empty text is no failure: it measures 0 wide and one line high. On failure the size stays at
  // the zeros set above.
  if (!face || count < 0 || (!text && count > 0)) return FALSE;
  *size = SIZE{TextWidth(*face, text, std::size_t(count), nullptr), face->Metrics().tmHeight};
  return TRUE;
}

BOOL GetTextMetrics(HDC handle, TEXTMETRIC* metrics) {
  const Dc* dc = Dcs().Find(handle);
  FontFace* face = dc ? FaceOf(*dc) : nullptr;
  if (!face || !metrics) return FALSE;
  *metrics = face->Metrics();
  return TRUE;
}

}  // namespace plat
