// Timers on the backend's clock. A due timer yields one WM_TIMER when the queue has nothing
// else; ticks missed meanwhile merge into that one.
#include <algorithm>
#include <vector>

#include "platform/window/backend.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

struct Timer {
  HWND window;
  UINT id = 0;
  std::int64_t period = 1;
  std::int64_t due = 0;
  TimerProc callback = nullptr;
};
// The window and id together name a timer. SetTimer removes an equal pair before it adds one, so a
// pair occurs once at most.
std::vector<Timer> Timers;

}  // namespace

int LiveTimerCount() { return static_cast<int>(Timers.size()); }

void KillTimersOf(HWND window) {
  std::erase_if(Timers, [&](const Timer& t) { return t.window == window; });
}

std::optional<std::int64_t> NextTimerDue() {
  if (Timers.empty()) return std::nullopt;
  return std::min_element(Timers.begin(), Timers.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; })
      ->due;
}

bool FetchTimer(MSG* message, HWND filter) {
  std::int64_t now = CurrentBackend().NowMs();
  Timer* next = nullptr;
  // The timer that has been due longest wins. The strict comparison leaves a tie to the one set
  // first.
  for (Timer& t : Timers)
    if (t.due <= now && (!filter || t.window == filter) && (!next || t.due < next->due)) next = &t;
  if (!next) return false;
  // The next due time counts from the old one, so a slightly late fetch does not shift the rhythm.
  // With due 100, period 50 and now 120 it becomes 150. With now 270, 150 is past as well, so it
  // becomes 320 and the missed ticks are dropped.
  next->due += next->period;
  if (next->due <= now) next->due = now + next->period;
  *message = MSG{};
  message->hwnd = next->window;
  message->message = WM_TIMER;
  message->wParam = next->id;
  message->lParam = reinterpret_cast<LPARAM>(next->callback);
  message->time = static_cast<DWORD>(now);
  return true;
}

}  // namespace plat::detail

namespace plat {
using namespace detail;

UINT SetTimer(HWND window, UINT id, UINT milliseconds, TimerProc callback) {
  if (window && !Find(window)) return 0;
  // The caller's id is ignored here; the lowest number free among windowless timers is taken and
  // returned.
  if (!window) {
    // Timers without a window get an id of their own.
    id = 1;
    while (std::any_of(Timers.begin(), Timers.end(), [&](const Timer& t) { return !t.window && t.id == id; })) ++id;
  }
  // Setting a timer that already runs replaces it and starts its period afresh.
  KillTimer(window, id);
  Timer t;
  t.window = window;
  t.id = id;
  // At least 1, so that FetchTimer can move the due time past the present.
  t.period = std::max<std::int64_t>(milliseconds, 1);
  t.due = CurrentBackend().NowMs() + t.period;
  t.callback = callback;
  Timers.push_back(t);
  return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT id) {
  return std::erase_if(Timers, [&](const Timer& t) { return t.window == window && t.id == id; }) ? TRUE : FALSE;
}

}  // namespace plat
