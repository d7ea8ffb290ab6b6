// The end of the session: the program is asked to stop from outside (a signal) and ends in
// order, as when its main window is closed.
#include "platform/window/backend.h"
#include "platform/window/window_system.h"

namespace plat {
using namespace detail;

void EndSession() {
  std::vector<HWND> unowned;
  for (HWND t : TopLevelWindows())
    if (Window* w = Find(t); w && !w->owner) unowned.push_back(t);
  // Closed from the top down, so a message box without owner ends before the window below.
  for (auto it = unowned.rbegin(); it != unowned.rend(); ++it)
    if (IsWindow(*it) && SendMessage(*it, WM_QUERYENDSESSION, 0, 0))
      PostMessage(*it, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace plat
