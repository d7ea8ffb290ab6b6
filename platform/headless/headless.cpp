/*
 * Gives the window layer a virtual machine: one static backend object holds virtual time, the wall
 * clock, the screen and the idle hook, and the free functions change or read it. Injected input
 * goes into the window layer's queue and also bumps a progress counter, as does moving time. When
 * the message loop runs dry, Wait runs the hook and tells by that counter whether anything
 * happened. Reset installs the backend, so it comes before any use of windows.
 */
#include "platform/headless/headless.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/draw/gdi.h"
#include "platform/window/look.h"

namespace plat::headless {
namespace {

// The third field is the day of the week: this is Wednesday, 26 January 1994, 12:00.
constexpr SYSTEMTIME DefaultWallClock{1994, 1, 3, 26, 12, 0, 0, 0};
constexpr int MaxIdleSpins = 100000;

class HeadlessBackend final : public Backend {
 public:
  std::int64_t NowMs() override { return now_; }

  // Adds the virtual time passed since wall_ was set, then splits the sum into date and time
  // again. Set to 23:59:59 and moved on by 2000 ms, it gives 00:00:01 of the next day. The weekday
  // is worked out from the date, so the one in wall_ is not used.
  SYSTEMTIME WallClock() override {
    using namespace std::chrono;
    sys_days day = year{wall_.wYear} / month{wall_.wMonth} / wall_.wDay;
    milliseconds t = day.time_since_epoch() + hours{wall_.wHour} + minutes{wall_.wMinute} +
                     seconds{wall_.wSecond} + milliseconds{wall_.wMilliseconds} + milliseconds{now_ - wallSetAt_};
    sys_days d = floor<days>(sys_time<milliseconds>{t});
    year_month_day ymd{d};
    hh_mm_ss<milliseconds> hms{t - d.time_since_epoch()};
    SYSTEMTIME s;
    s.wYear = static_cast<WORD>(int(ymd.year()));
    s.wMonth = static_cast<WORD>(unsigned(ymd.month()));
    s.wDay = static_cast<WORD>(unsigned(ymd.day()));
    s.wDayOfWeek = static_cast<WORD>(weekday{d}.c_encoding());
    s.wHour = static_cast<WORD>(hms.hours().count());
    s.wMinute = static_cast<WORD>(hms.minutes().count());
    s.wSecond = static_cast<WORD>(hms.seconds().count());
    s.wMilliseconds = static_cast<WORD>(hms.subseconds().count());
    return s;
  }

  SIZE ScreenSize() override { return screen_; }
  // Without a set area this follows later changes of the screen size.
  RECT WorkArea() override { return workArea_ ? *workArea_ : Backend::WorkArea(); }

  // Returns at once if the hook queued input or moved time, leaving any deadline to the next call.
  // Otherwise time jumps to the deadline; one already past does not turn the clock back.
  void Wait(std::int64_t deadline) override {
    std::int64_t before = progress_;
    if (hook_) hook_();
    if (progress_ != before) {
      spins_ = 0;
      return;
    }
    if (deadline >= 0) {
      Advance(std::max<std::int64_t>(deadline - now_, 0));
      spins_ = 0;
      return;
    }
    // With no deadline only the hook can end the wait. Without a hook that is hopeless at once;
    // with one, 100000 fruitless calls in a row are allowed and the next aborts, so a stuck test
    // ends instead of hanging.
    if (!hook_ || ++spins_ > MaxIdleSpins) {
      std::fprintf(stderr, "headless: the message loop waits for input that nothing will give\n");
      std::abort();
    }
  }

  void Beep() override { ++beeps_; }
  void Present(HWND) override {}
  void Forget(HWND) override {}

  void Advance(std::int64_t ms) {
    now_ += ms;
    ++progress_;
  }
  void Injected() { ++progress_; }
  // progress_ keeps counting, as only its change during one Wait matters.
  void Reset() {
    now_ = 0;
    wall_ = DefaultWallClock;
    wallSetAt_ = 0;
    screen_ = {1024, 768};
    workArea_.reset();
    hook_ = nullptr;
    spins_ = 0;
    desktop_ = detail::ColorDesktop;
    beeps_ = 0;
  }

  SYSTEMTIME wall_ = DefaultWallClock;
  std::int64_t wallSetAt_ = 0;
  SIZE screen_{1024, 768};
  std::optional<RECT> workArea_;
  std::function<void()> hook_;
  COLORREF desktop_ = detail::ColorDesktop;
  int beeps_ = 0;

 private:
  std::int64_t now_ = 0;
  std::int64_t progress_ = 0;
  int spins_ = 0;
};

HeadlessBackend& Instance() {
  static HeadlessBackend backend;
  return backend;
}

void Button(POINT at, MouseButton button, bool down) {
  QueueMouseButton(button, down, at);
  Instance().Injected();
}

// Takes over the bitmap and deletes it whether or not the file was written.
BOOL Write(HBITMAP bitmap, const char* path) {
  BOOL ok = WritePng(bitmap, path);
  DeleteObject(bitmap);
  return ok;
}

}  // namespace

void Reset() {
  Instance().Reset();
  InstallBackend(&Instance());
}

void SetScreenSize(int width, int height) { Instance().screen_ = {width, height}; }
void SetWorkArea(const RECT& area) { Instance().workArea_ = area; }
void SetDesktopColor(COLORREF colour) { Instance().desktop_ = colour; }
int Beeps() { return Instance().beeps_; }
void SetIdleHook(std::function<void()> hook) { Instance().hook_ = std::move(hook); }
void AdvanceTime(std::int64_t milliseconds) { Instance().Advance(milliseconds); }
std::int64_t Now() { return Instance().NowMs(); }

void SetWallClock(const SYSTEMTIME& time) {
  Instance().wall_ = time;
  Instance().wallSetAt_ = Instance().NowMs();
}

void KeyDown(UINT virtualKey) {
  QueueKey(virtualKey, true);
  Instance().Injected();
}

void KeyUp(UINT virtualKey) {
  QueueKey(virtualKey, false);
  Instance().Injected();
}

void PressKeys(std::initializer_list<UINT> keys) {
  for (UINT k : keys) KeyDown(k);
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) KeyUp(*it);
}

void PressKey(UINT virtualKey) { PressKeys({virtualKey}); }

void MouseMove(POINT screen) {
  QueueMouseMove(screen);
  Instance().Injected();
}
void MouseDown(POINT screen, MouseButton button) { Button(screen, button, true); }
void MouseUp(POINT screen, MouseButton button) { Button(screen, button, false); }
void Wheel(POINT screen, int notches) {
  QueueMouseWheel(notches * WHEEL_DELTA, screen);
  Instance().Injected();
}
void Click(POINT screen, MouseButton button) {
  MouseDown(screen, button);
  MouseUp(screen, button);
}
// No virtual time passes between the two clicks.
void DoubleClick(POINT screen, MouseButton button) {
  Click(screen, button);
  Click(screen, button);
}

HBITMAP RenderScreen() {
  SIZE s = Instance().ScreenSize();
  HBITMAP screen = CreateCompatibleBitmap(HDC(), s.cx, s.cy);
  HDC dc = CreateSurfaceDC(screen, {0, 0}, {0, 0, s.cx, s.cy});
  detail::FillColor(dc, {0, 0, s.cx, s.cy}, Instance().desktop_);
  DeleteDC(dc);
  // Bottom to top, so that a higher window covers those below it.
  for (HWND t : ShownTopLevels()) {
    RECT r;
    if (GetWindowRect(t, &r)) ComposeWindow(t, screen, {r.left, r.top});
  }
  return screen;
}

HBITMAP RenderWindow(HWND window) {
  RECT r;
  if (!GetWindowRect(window, &r)) return HBITMAP();
  HBITMAP bitmap = CreateCompatibleBitmap(HDC(), r.right - r.left, r.bottom - r.top);
  ComposeWindow(window, bitmap, {0, 0});
  return bitmap;
}

BOOL WriteScreenPng(const char* path) { return Write(RenderScreen(), path); }
BOOL WriteWindowPng(HWND window, const char* path) { return Write(RenderWindow(window), path); }

}  // namespace plat::headless
