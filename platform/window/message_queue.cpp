// The message queue and the message loop: posted messages first, then input, then paints,
// then timers, as the classic loop orders them; SendMessage calls the receiver at once.
#include <algorithm>
#include <deque>

#include "platform/window/backend.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

// Besides posted messages, this holds fetched input, paint and timer messages that were only
// peeked at or did not fit the caller's filter.
std::deque<MSG> Posted;
// A flag rather than a queued message, so messages already posted are handed out before the quit.
bool QuitPending = false;
int QuitCode = 0;

// The range includes both ends; zero for both means any message.
bool Matches(const MSG& m, HWND filter, UINT min, UINT max) {
  if (filter && m.hwnd != filter) return false;
  if (min == 0 && max == 0) return true;
  return m.message >= min && m.message <= max;
}

void Stamp(MSG* m) {
  m->time = static_cast<DWORD>(CurrentBackend().NowMs());
}

}  // namespace

void DropPostedMessagesOf(HWND window) {
  Posted.erase(std::remove_if(Posted.begin(), Posted.end(), [&](const MSG& m) { return m.hwnd == window; }),
               Posted.end());
}

void PostFront(const MSG& message) { Posted.push_front(message); }

void RunModalLoop(const std::function<bool()>& done, const std::function<bool(MSG&)>& filter) {
  MSG m;
  while (!done()) {
    if (!GetMessage(&m, HWND(), 0, 0)) {
      // GetMessage has consumed the quit, so it is raised again for the loop outside this one.
      // Nested modal loops thus unwind one by one with the same exit code.
      PostQuitMessage(static_cast<int>(m.wParam));
      return;
    }
    // A filter that returns true has dealt with the message, which is then neither translated nor
    // dispatched.
    if (filter && filter(m)) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

}  // namespace plat::detail

namespace plat {
using namespace detail;

BOOL PeekMessage(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlag) {
  if (!message) return FALSE;
  for (auto it = Posted.begin(); it != Posted.end(); ++it) {
    if (!Matches(*it, window, filterMin, filterMax)) continue;
    *message = *it;
    if (removeFlag & PM_REMOVE) Posted.erase(it);
    return TRUE;
  }
  // Reached only when no posted message matched. The message range is not applied to a quit, but a
  // window filter holds it back.
  if (QuitPending && !window) {
    *message = MSG{};
    message->message = WM_QUIT;
    message->wParam = static_cast<WPARAM>(QuitCode);
    Stamp(message);
    if (removeFlag & PM_REMOVE) QuitPending = false;
    return TRUE;
  }
  MSG found;
  // Stops at the first source that has something, so at most one message is fetched per call.
  bool got = (!window && FetchInput(&found)) || FetchPaint(&found, window) || FetchTimer(&found, window);
  if (!got || !Matches(found, window, filterMin, filterMax)) {
    // Kept for a later call with a wider filter; otherwise the fetched message would be lost.
    if (got) Posted.push_back(found);
    return FALSE;
  }
  *message = found;
  // Put at the front so that the next matching call sees this same message first.
  if (!(removeFlag & PM_REMOVE)) Posted.push_front(found);
  return TRUE;
}

BOOL GetMessage(MSG* message, HWND window, UINT filterMin, UINT filterMax) {
  while (!PeekMessage(message, window, filterMin, filterMax, PM_REMOVE)) {
    PresentChanged();
    std::optional<std::int64_t> due = NextTimerDue();
    CurrentBackend().Wait(due ? *due : -1);
  }
  return message->message == WM_QUIT ? FALSE : TRUE;
}

LRESULT DispatchMessage(const MSG* message) {
  if (!message) return 0;
  // A timer with a callback bypasses the window procedure.
  if (message->message == WM_TIMER && message->lParam) {
    auto callback = reinterpret_cast<TimerProc>(message->lParam);
    callback(message->hwnd, WM_TIMER, static_cast<UINT>(message->wParam), message->time);
    return 0;
  }
  return Deliver(message->hwnd, message->message, message->wParam, message->lParam, MessageRoute::Dispatched);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null window is accepted and queues a message bound to no window; a handle that no longer
  // names a window is refused.
  if (window && !Find(window)) return FALSE;
  if (MessageTrace) [[unlikely]] TracePosted(window, message, wParam, lParam);
  MSG m;
  m.hwnd = window;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  Stamp(&m);
  Posted.push_back(m);
  return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Deliver(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  QuitPending = true;
  QuitCode = exitCode;
}

}  // namespace plat
