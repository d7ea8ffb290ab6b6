#include "platform/draw/gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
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

// One frame handed to the encoding thread: its palette indexes, and the palette of its own
// when it has colours beyond the file's.
struct Frame {
  std::vector<GifByteType> indexes;
  std::vector<COLORREF> ownPalette;
};

}  // namespace

// Frames are mapped to palette indexes on the caller's thread while the frame before is
// compressed and written on a thread of the encoder's own: the two take about as long.
struct GifAnimation::Encoder {
  std::function<bool(std::string_view)> write;
  int width = 0, height = 0, delay = 0;
  GifFileType* gif = nullptr;
  std::string pending;  // output not yet written
  std::vector<COLORREF> palette;
  std::size_t globalColours = 0;  // the palette's first entries, written in the header
  static constexpr int RememberedBits = 10;
  struct Remembered {
    COLORREF colour = 0;
    int index = -1;  // none yet
  };
  std::vector<Remembered> remembered = std::vector<Remembered>(std::size_t(1) << RememberedBits);
  Frame frames[2];
  int next = 0;  // the frame the caller fills

  std::mutex lock;
  std::condition_variable changed;
  std::string error;              // under `lock` while the thread runs
  Frame* handedOver = nullptr;    // to the thread, until it is done with it
  bool stop = false;
  std::thread encoding;

  ~Encoder() { StopThread(); }

  static int Output(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* self = static_cast<Encoder*>(gif->UserData);
    self->pending.append(reinterpret_cast<const char*>(bytes), std::size_t(count));
    if (self->pending.size() >= OutputBlock && !self->Flush()) return 0;
    return count;
  }

  std::string Error() {
    std::lock_guard<std::mutex> guard(lock);
    return error;
  }

  void Fail(const std::string& why) {
    std::lock_guard<std::mutex> guard(lock);
    if (error.empty()) error = why;
  }

  bool Flush() {
    if (!Error().empty()) return false;
    if (!pending.empty() && !write(pending)) {
      Fail(std::strerror(errno));
      return false;
    }
    pending.clear();
    return true;
  }

  bool Failed(const char* what, int code) {
    Fail(std::string(what) + ": " + GifErrorString(code));
    return false;
  }

  static ColorMapObject* MakeColourMap(const std::vector<COLORREF>& colours) {
    ColorMapObject* map = GifMakeMapObject(TableSize(colours.size()), nullptr);
    if (!map) return nullptr;
    for (std::size_t i = 0; i < colours.size(); ++i)
      map->Colors[i] = {GifByteType(GetRValue(colours[i])), GifByteType(GetGValue(colours[i])),
                        GifByteType(GetBValue(colours[i]))};
    return map;
  }

  bool Start() {
    int code = 0;
    gif = EGifOpen(this, Output, &code);
    if (!gif) return Failed("cannot start the GIF", code);
    EGifSetGifVersion(gif, true);
    globalColours = palette.size();
    ColorMapObject* map = MakeColourMap(palette);
    const int put = EGifPutScreenDesc(gif, width, height, 8, 0, map);
    GifFreeMapObject(map);
    if (put != GIF_OK) return Failed("cannot write the GIF header", gif->Error);
    // The application block that makes viewers loop the animation for ever.
    static const GifByteType Loop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") != GIF_OK || EGifPutExtensionBlock(gif, 3, Loop) != GIF_OK ||
        EGifPutExtensionTrailer(gif) != GIF_OK)
      return Failed("cannot write the GIF loop block", gif->Error);
    encoding = std::thread([this] { Encode(); });
    return true;
  }

  // The end of the run of pixels equal to row[x]: compared eight at a time while they last,
  // which the compiler can do in one step, then one by one.
  static int RunEnd(const COLORREF* row, int x, int width) {
    const COLORREF raw = row[x];
    int end = x + 1;
    while (end + 8 <= width) {
      COLORREF differs = 0;
      for (int k = 0; k < 8; ++k) differs |= row[end + k] ^ raw;
      if (differs) break;
      end += 8;
    }
    while (end < width && row[end] == raw) ++end;
    return end;
  }

  // Each pixel's palette index; colours not yet in the palette are added to it.
  bool Index(const PixelRows& rows, Frame& frame) {
    frame.indexes.resize(std::size_t(width) * std::size_t(height));
    GifByteType* to = frame.indexes.data();
    if (palette.empty()) palette.push_back(rows.Row(0)[0] & 0xFFFFFF);
    for (int y = 0; y < height; ++y) {
      const COLORREF* row = rows.Row(y);
      for (int x = 0; x < width;) {
        const COLORREF raw = row[x];
        const int end = RunEnd(row, x, width);
        // Dithered areas change colour at every pixel: a colour's index is looked up in a
        // small table first, and in the palette only when the table holds another colour.
        const COLORREF c = raw & 0xFFFFFF;
        Remembered& slot = remembered[(c * 2654435761u) >> (32 - RememberedBits)];
        if (slot.colour != c || slot.index < 0) {
          auto found = std::find(palette.begin(), palette.end(), c);
          if (found == palette.end()) {
            if (palette.size() == MaxColours) {
              Fail("more than 256 colours");
              return false;
            }
            palette.push_back(c);
            found = palette.end() - 1;
          }
          slot = {c, int(found - palette.begin())};
        }
        std::memset(to + x, slot.index, std::size_t(end - x));
        x = end;
      }
      to += width;
    }
    frame.ownPalette.clear();
    if (gif && palette.size() > globalColours) frame.ownPalette = palette;
    return true;
  }

  // The encoding thread: each frame handed over, compressed and written.
  void Encode() {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
      changed.wait(guard, [this] { return handedOver || stop; });
      if (!handedOver) return;
      Frame& frame = *handedOver;
      guard.unlock();
      WriteFrame(frame);
      guard.lock();
      handedOver = nullptr;
      changed.notify_all();
    }
  }

  bool WriteFrame(const Frame& frame) {
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK)
      return Failed("cannot write a frame", gif->Error);
    ColorMapObject* own = frame.ownPalette.empty() ? nullptr : MakeColourMap(frame.ownPalette);
    const int put = EGifPutImageDesc(gif, 0, 0, width, height, false, own);
    GifFreeMapObject(own);
    if (put != GIF_OK || EGifPutLine(gif, const_cast<GifByteType*>(frame.indexes.data()), width * height) != GIF_OK)
      return Failed("cannot write a frame", gif->Error);
    return true;
  }

  // Waits until the thread is done with the frame handed over.
  void WaitForThread() {
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return !handedOver; });
  }

  void HandOver(Frame& frame) {
    std::lock_guard<std::mutex> guard(lock);
    handedOver = &frame;
    changed.notify_all();
  }

  void StopThread() {
    if (!encoding.joinable()) return;
    WaitForThread();
    {
      std::lock_guard<std::mutex> guard(lock);
      stop = true;
      changed.notify_all();
    }
    encoding.join();
  }
};

GifAnimation::GifAnimation(std::function<bool(std::string_view)> write, int width, int height, int delayCentiseconds,
                           std::span<const COLORREF> expected)
    : encoder_(std::make_unique<Encoder>()) {
  Encoder& e = *encoder_;
  e.write = std::move(write);
  e.width = width;
  e.height = height;
  e.delay = delayCentiseconds;
  for (COLORREF c : expected)
    if (e.palette.size() < MaxColours && std::find(e.palette.begin(), e.palette.end(), c & 0xFFFFFF) == e.palette.end())
      e.palette.push_back(c & 0xFFFFFF);
}

GifAnimation::~GifAnimation() {
  Encoder& e = *encoder_;
  e.StopThread();
  if (!e.gif) return;
  // Abandoned: the trailer is not written anywhere.
  e.Fail("abandoned");
  EGifCloseFile(e.gif, nullptr);
}

bool GifAnimation::AddFrame(HBITMAP bitmap) {
  Encoder& e = *encoder_;
  if (!e.Error().empty()) return false;
  const PixelRows rows = BitmapRows(bitmap);
  if (rows.width < e.width || rows.height < e.height) {
    e.Fail("a frame smaller than the animation");
    return false;
  }
  Frame& frame = e.frames[e.next];
  if (!e.Index(rows, frame)) return false;
  if (!e.gif && !e.Start()) return false;
  e.WaitForThread();
  e.HandOver(frame);
  e.next ^= 1;
  return e.Error().empty();
}

bool GifAnimation::Finish() {
  Encoder& e = *encoder_;
  e.StopThread();
  if (!e.gif) {
    e.Fail("no frames");
    return false;
  }
  int code = 0;
  const int closed = EGifCloseFile(e.gif, &code);
  e.gif = nullptr;
  if (closed != GIF_OK) return e.Failed("cannot end the GIF", code);
  return e.Flush();
}

std::string GifAnimation::Error() const { return encoder_->Error(); }

}  // namespace plat
