#include "platform/draw/gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/draw/gdi.h"

namespace plat {

namespace {

constexpr std::size_t MaxColours = 256;
constexpr std::size_t OutputBlock = 1 << 16;  // bytes gathered before each write

// The smallest table size GIF allows (a power of 2 from 2 up) that holds `count` colours.
int TableSize(std::size_t count) {
  int size = 2;
  while (std::size_t(size) < count) size *= 2;
  return size;
}

}  // namespace

struct GifAnimation::Encoder {
  std::function<bool(std::string_view)> write;
  int width = 0, height = 0, delay = 0;
  GifFileType* gif = nullptr;
  std::string pending;  // output not yet written
  std::string error;
  std::vector<COLORREF> palette;
  std::size_t globalColours = 0;  // the palette's first entries, written in the header
  std::vector<GifByteType> indexes;

  static int Output(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* self = static_cast<Encoder*>(gif->UserData);
    self->pending.append(reinterpret_cast<const char*>(bytes), std::size_t(count));
    if (self->pending.size() >= OutputBlock && !self->Flush()) return 0;
    return count;
  }

  bool Flush() {
    if (!error.empty()) return false;
    if (!pending.empty() && !write(pending)) {
      error = std::strerror(errno);
      return false;
    }
    pending.clear();
    return true;
  }

  bool Failed(const char* what, int code) {
    if (error.empty()) error = std::string(what) + ": " + GifErrorString(code);
    return false;
  }

  ColorMapObject* MakeColourMap(std::size_t count) const {
    ColorMapObject* map = GifMakeMapObject(TableSize(count), nullptr);
    if (!map) return nullptr;
    for (std::size_t i = 0; i < count; ++i)
      map->Colors[i] = {GifByteType(GetRValue(palette[i])), GifByteType(GetGValue(palette[i])),
                        GifByteType(GetBValue(palette[i]))};
    return map;
  }

  bool Start() {
    int code = 0;
    gif = EGifOpen(this, Output, &code);
    if (!gif) return Failed("cannot start the GIF", code);
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = MakeColourMap(globalColours);
    const int put = EGifPutScreenDesc(gif, width, height, 8, 0, map);
    GifFreeMapObject(map);
    if (put != GIF_OK) return Failed("cannot write the GIF header", gif->Error);
    // The application block that makes viewers loop the animation for ever.
    static const GifByteType Loop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") != GIF_OK || EGifPutExtensionBlock(gif, 3, Loop) != GIF_OK ||
        EGifPutExtensionTrailer(gif) != GIF_OK)
      return Failed("cannot write the GIF loop block", gif->Error);
    return true;
  }

  // Each pixel's palette index; colours not yet in the palette are added to it.
  bool Index(const PixelRows& rows) {
    indexes.resize(std::size_t(width) * std::size_t(height));
    GifByteType* to = indexes.data();
    if (palette.empty()) palette.push_back(rows.Row(0)[0] & 0xFFFFFF);
    COLORREF last = palette[0];
    GifByteType lastIndex = 0;
    for (int y = 0; y < height; ++y) {
      const COLORREF* row = rows.Row(y);
      for (int x = 0; x < width; ++x) {
        const COLORREF c = row[x] & 0xFFFFFF;
        if (c != last) {
          auto found = std::find(palette.begin(), palette.end(), c);
          if (found == palette.end()) {
            if (palette.size() == MaxColours) {
              error = "more than 256 colours";
              return false;
            }
            palette.push_back(c);
            found = palette.end() - 1;
          }
          last = c;
          lastIndex = GifByteType(found - palette.begin());
        }
        *to++ = lastIndex;
      }
    }
    return true;
  }
};

GifAnimation::GifAnimation(std::function<bool(std::string_view)> write, int width, int height, int delayCentiseconds)
    : encoder_(std::make_unique<Encoder>()) {
  Encoder& e = *encoder_;
  e.write = std::move(write);
  e.width = width;
  e.height = height;
  e.delay = delayCentiseconds;
}

GifAnimation::~GifAnimation() {
  if (!encoder_->gif) return;
  // Abandoned: the trailer is not written anywhere.
  if (encoder_->error.empty()) encoder_->error = "abandoned";
  EGifCloseFile(encoder_->gif, nullptr);
}

bool GifAnimation::AddFrame(HBITMAP frame) {
  Encoder& e = *encoder_;
  if (!e.error.empty()) return false;
  const PixelRows rows = BitmapRows(frame);
  if (rows.width < e.width || rows.height < e.height) {
    e.error = "a frame smaller than the animation";
    return false;
  }
  if (!e.Index(rows)) return false;
  if (!e.gif) {
    e.globalColours = e.palette.size();
    if (!e.Start()) return false;
  }
  GraphicsControlBlock control{DISPOSE_DO_NOT, false, e.delay, NO_TRANSPARENT_COLOR};
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(e.gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK)
    return e.Failed("cannot write a frame", e.gif->Error);
  // Colours beyond the global palette come with a palette of the frame's own.
  ColorMapObject* local = e.palette.size() > e.globalColours ? e.MakeColourMap(e.palette.size()) : nullptr;
  const int put = EGifPutImageDesc(e.gif, 0, 0, e.width, e.height, false, local);
  GifFreeMapObject(local);
  if (put != GIF_OK || EGifPutLine(e.gif, e.indexes.data(), e.width * e.height) != GIF_OK)
    return e.Failed("cannot write a frame", e.gif->Error);
  return e.error.empty();
}

bool GifAnimation::Finish() {
  Encoder& e = *encoder_;
  if (!e.gif) {
    if (e.error.empty()) e.error = "no frames";
    return false;
  }
  int code = 0;
  const int closed = EGifCloseFile(e.gif, &code);
  e.gif = nullptr;
  if (closed != GIF_OK) return e.Failed("cannot end the GIF", code);
  return e.Flush();
}

const std::string& GifAnimation::Error() const { return encoder_->error; }

}  // namespace plat
