#include "platform/desktop/x_scaled_picture.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrender.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <vector>

namespace plat::desktop {

struct XScaledPicture::Parts {
  Display* display = nullptr;
  Window window = 0;
  Pixmap pixmap = 0;  // the logical pixels, on the server
  GC gc = nullptr;
  Picture source = 0, target = 0;
  XImage image{};  // describes the pixels, in `shared` or else in `own`; owns neither
  XShmSegmentInfo shared{};  // memory the server reads the pixels from, where it can
  std::vector<COLORREF> own;  // the pixels when the server cannot share memory
  int scale = 1;             // the source's transform

  ~Parts() {
    if (shared.shmaddr) {
      XShmDetach(display, &shared);
      XSync(display, False);
      shmdt(shared.shmaddr);
    }
    if (target) XRenderFreePicture(display, target);
    if (source) XRenderFreePicture(display, source);
    if (gc) XFreeGC(display, gc);
    if (pixmap) XFreePixmap(display, pixmap);
  }
};

namespace {

// Maps each real pixel to the logical pixel it lies in: a scale of 1 / scale, sampled nearest.
void SetScale(Display* display, Picture source, int scale) {
  const XFixed one = XDoubleToFixed(1), shrink = XDoubleToFixed(1.0 / scale);
  XTransform transform{{{shrink, 0, 0}, {0, shrink, 0}, {0, 0, one}}};
  XRenderSetPictureTransform(display, source, &transform);
}

bool attachFailed = false;
int NoteAttachFailure(Display*, XErrorEvent*) {
  attachFailed = true;
  return 0;
}

// Memory shared with a server on this machine, so that each picture is handed over without
// going through the connection; false when the server cannot share (another machine).
bool ShareMemory(Display* display, XShmSegmentInfo& shared, std::size_t bytes) {
  if (!XShmQueryExtension(display)) return false;
  shared.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (shared.shmid < 0) return false;
  void* address = shmat(shared.shmid, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(shared.shmid, IPC_RMID, nullptr);
    return false;
  }
  shared.shmaddr = static_cast<char*>(address);
  shared.readOnly = True;
  // A refusal comes back as an X error, which would otherwise end the program.
  XSync(display, False);
  attachFailed = false;
  const auto previous = XSetErrorHandler(NoteAttachFailure);
  const bool attached = XShmAttach(display, &shared);
  XSync(display, False);
  XSetErrorHandler(previous);
  shmctl(shared.shmid, IPC_RMID, nullptr);  // gone once both sides let go
  if (attached && !attachFailed) return true;
  shmdt(shared.shmaddr);
  shared.shmaddr = nullptr;
  return false;
}

}  // namespace

XScaledPicture::XScaledPicture(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Windows placed in the picture (ComposeWindowInto) leave before its memory goes.
XScaledPicture::~XScaledPicture() { ReleasePicture(Pixels()); }

std::unique_ptr<XScaledPicture> XScaledPicture::For(SDL_Window* window, int width, int height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || width <= 0 || height <= 0 || !SDL_GetWindowWMInfo(window, &info) ||
      info.subsystem != SDL_SYSWM_X11)
    return nullptr;
  Display* display = info.info.x11.display;
  int event = 0, error = 0;
  XWindowAttributes attributes;
  if (!XRenderQueryExtension(display, &event, &error) ||
      !XGetWindowAttributes(display, info.info.x11.window, &attributes))
    return nullptr;
  XRenderPictFormat* windowFormat = XRenderFindVisualFormat(display, attributes.visual);
  XRenderPictFormat* pictureFormat = XRenderFindStandardFormat(display, PictStandardRGB24);
  if (!windowFormat || !pictureFormat) return nullptr;

  auto parts = std::make_unique<Parts>();
  parts->display = display;
  parts->window = info.info.x11.window;
  XImage& image = parts->image;
  image.width = width;
  image.height = height;
  image.format = ZPixmap;
  const std::size_t count = std::size_t(width) * std::size_t(height);
  if (ShareMemory(display, parts->shared, count * sizeof(COLORREF))) {
    image.data = parts->shared.shmaddr;
    image.obdata = reinterpret_cast<char*>(&parts->shared);
  } else {
    parts->own.resize(count);
    image.data = reinterpret_cast<char*>(parts->own.data());
  }
  image.byte_order = LSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = LSBFirst;
  image.bitmap_pad = 32;
  image.depth = 24;
  image.bytes_per_line = width * 4;
  image.bits_per_pixel = 32;
  image.red_mask = 0xFF0000;
  image.green_mask = 0x00FF00;
  image.blue_mask = 0x0000FF;
  if (!XInitImage(&image)) return nullptr;
  parts->pixmap = XCreatePixmap(display, parts->window, unsigned(width), unsigned(height), 24);
  parts->gc = XCreateGC(display, parts->pixmap, 0, nullptr);
  parts->source = XRenderCreatePicture(display, parts->pixmap, pictureFormat, 0, nullptr);
  parts->target = XRenderCreatePicture(display, parts->window, windowFormat, 0, nullptr);
  XRenderSetPictureFilter(display, parts->source, FilterNearest, nullptr, 0);
  return std::unique_ptr<XScaledPicture>(new XScaledPicture(std::move(parts)));
}

PixelRows XScaledPicture::Pixels() {
  return {reinterpret_cast<COLORREF*>(parts_->image.data), parts_->image.width, parts_->image.height,
          parts_->image.width};
}

std::optional<SIZE> XScaledPicture::WindowSize() const {
  Window root;
  int x, y;
  unsigned width, height, border, depth;
  if (!XGetGeometry(parts_->display, parts_->window, &root, &x, &y, &width, &height, &border, &depth))
    return std::nullopt;
  return SIZE{int(width), int(height)};
}

void XScaledPicture::Show(POINT origin, int scale, SIZE window) {
  Parts& p = *parts_;
  if (scale < 1) return;
  if (scale != p.scale) {
    SetScale(p.display, p.source, scale);
    p.scale = scale;
  }
  const int w = p.image.width, h = p.image.height;
  if (p.shared.shmaddr) {
    XShmPutImage(p.display, p.pixmap, p.gc, &p.image, 0, 0, 0, 0, unsigned(w), unsigned(h), False);
  } else {
    XPutImage(p.display, p.pixmap, p.gc, &p.image, 0, 0, 0, 0, unsigned(w), unsigned(h));
  }
  const int right = origin.x + w * scale, bottom = origin.y + h * scale;
  // Black only where the picture is not, so that nothing flickers.
  const XRenderColor black{0, 0, 0, 0xFFFF};
  auto fill = [&](int x, int y, int width, int height) {
    if (width > 0 && height > 0)
      XRenderFillRectangle(p.display, PictOpSrc, p.target, &black, x, y, unsigned(width), unsigned(height));
  };
  fill(0, 0, window.cx, origin.y);
  fill(0, bottom, window.cx, window.cy - bottom);
  fill(0, origin.y, origin.x, h * scale);
  fill(right, origin.y, window.cx - right, h * scale);
  XRenderComposite(p.display, PictOpSrc, p.source, None, p.target, 0, 0, 0, 0, origin.x, origin.y,
                   unsigned(w * scale), unsigned(h * scale));
  // The shared memory is drawn into again for the next picture only once the server has read it.
  if (p.shared.shmaddr)
    XSync(p.display, False);
  else
    XFlush(p.display);
}

}  // namespace plat::desktop
