// Waiting for the next timer while nothing happens, without SDL's event pump: the pump reads
// the X connection about a dozen times at every wait, which on a clock that ticks once a
// second cost about as much as drawing the tick. SDL still does the waiting for a while after
// each event, so that what it holds back for later (a change of focus, for a moment) is done
// in its own time.
#pragma once

#include <SDL2/SDL_video.h>

#include <cstdint>
#include <memory>

struct _XDisplay;  // Xlib's Display

namespace plat::desktop {

// When the program is quiet: SDL has waited, and so pumped, long enough after the last event
// that nothing it held back from that event is still due.
class QuietSpell {
 public:
  // Longer than anything SDL holds back: a focus change waits 200 ms.
  static constexpr std::int64_t SettleMs = 500;

  void EventArrived(std::int64_t nowMs) { lastEventMs_ = nowMs; }
  void SdlWaits(std::int64_t nowMs) { lastSdlWaitMs_ = nowMs; }
  bool Quiet() const { return lastSdlWaitMs_ - lastEventMs_ >= SettleMs; }

 private:
  std::int64_t lastEventMs_ = 0;
  std::int64_t lastSdlWaitMs_ = 0;
};

class QuietWait {
 public:
  // For SDL's connection to an X server (`window` is any of its windows), also woken when
  // `wakeFd` (or -1) has something to read; nothing for other video drivers.
  static std::unique_ptr<QuietWait> For(SDL_Window* window, int wakeFd);

  // Sleeps up to `timeoutMs` without SDL while the program is quiet and nothing is queued:
  // true when the time passed with nothing arriving. False when SDL must wait instead (not
  // quiet, something arrived, or no time to wait); time may have passed.
  bool Slept(int timeoutMs);
  // SDL waits, pumping first.
  void SdlWaits(std::int64_t nowMs) { spell_.SdlWaits(nowMs); }
  // SDL delivered an event.
  void EventArrived(std::int64_t nowMs) { spell_.EventArrived(nowMs); }

 private:
  QuietWait(_XDisplay* display, int wakeFd) : display_(display), wakeFd_(wakeFd) {}
  _XDisplay* display_;
  int wakeFd_;
  QuietSpell spell_;
};

}  // namespace plat::desktop
