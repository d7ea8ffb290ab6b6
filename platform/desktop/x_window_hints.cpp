/*
 * Tells the window manager about a window, and asks it and the X server about one, through window
 * properties and Xlib calls. Functions given an SDL window first turn it into a display and window
 * id; a null display, as on other video drivers, ends them with nothing done or an empty or false
 * answer. Property reads share one helper, which gives an empty list when the property is absent
 * or of another type. Activating a process's window instead opens its own connection, searches the
 * top-level windows by process id and closes the connection again.
 */
#include "platform/desktop/x_window_hints.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace plat::desktop {
namespace {

struct XHandle {
  Display* display = nullptr;
  Window window = 0;
};

XHandle HandleOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to learn which layout of the struct the caller was built with, so it
  // must be set before the call.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

const char* TypeName(WindowKind kind) {
  switch (kind) {
    case WindowKind::Dialog:
    case WindowKind::ModalDialog: return "_NET_WM_WINDOW_TYPE_DIALOG";
    case WindowKind::PopupMenu: return "_NET_WM_WINDOW_TYPE_POPUP_MENU";
    case WindowKind::ComboList: return "_NET_WM_WINDOW_TYPE_COMBO";
    case WindowKind::Main: break;
  }
  return "_NET_WM_WINDOW_TYPE_NORMAL";
}

// A property of 32-bit items (atoms, windows, cardinals), which Xlib hands out as longs.
std::vector<unsigned long> Items(Display* display, Window window, Atom property, Atom type, long most = 1024) {
  Atom actual;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  // The limit counts 32-bit units, so a longer property yields just its first `most` items.
  if (XGetWindowProperty(display, window, property, 0, most, False, type, &actual, &format, &count, &after, &data) ==
          Success &&
      data && format == 32) {
    auto* values = reinterpret_cast<unsigned long*>(data);
    items.assign(values, values + count);
  }
  // Xlib can allocate a buffer even for a property with no items, so it is freed whether or not
  // its contents were used.
  if (data) XFree(data);
  return items;
}

std::optional<unsigned long> Item(Display* display, Window window, Atom property, Atom type) {
  std::vector<unsigned long> items = Items(display, window, property, type, 1);
  return items.empty() ? std::nullopt : std::optional(items.front());
}

bool Iconic(Display* display, Window window) {
  Atom wmState = Intern(display, "WM_STATE");
  // WM_STATE is both the property's name and its type, and its first item is the state. An empty
  // optional equals no number, so a window without the property is not iconic.
  return Item(display, window, wmState, wmState) == static_cast<unsigned long>(IconicState);
}

// The program's own window of the process: mapped or minimised, managed, owned by no other
// window.
bool IsMainWindowOf(Display* display, Window window, long pid) {
  XWindowAttributes attributes;
  Window owner = 0;
  // The process id is compared first, so a window of another process, or one that names none, is
  // refused without the queries that follow. A minimised window is unmapped and so not viewable,
  // hence the second test for iconic ones.
  return Item(display, window, Intern(display, "_NET_WM_PID"), XA_CARDINAL) == static_cast<unsigned long>(pid) &&
         XGetWindowAttributes(display, window, &attributes) &&
         (attributes.map_state == IsViewable || Iconic(display, window)) &&
         !attributes.override_redirect && !(XGetTransientForHint(display, window, &owner) && owner);
}

std::vector<Window> TopLevelWindows(Display* display, Window root, bool managed) {
  // A reparenting window manager puts its frames directly under the root, and the windows that
  // carry the process id inside them, so the manager's own list is used when there is one.
  if (managed) return Items(display, root, Intern(display, "_NET_CLIENT_LIST"), XA_WINDOW);
  std::vector<Window> windows;
  Window unusedRoot, unusedParent, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, root, &unusedRoot, &unusedParent, &children, &count) && children)
    windows.assign(children, children + count);
  if (children) XFree(children);
  return windows;
}

// Whether the window manager holds the window in one of the states (_NET_WM_STATE).
bool HasAnyState(SDL_Window* window, std::initializer_list<const char*> names) {
  XHandle x = HandleOf(window);
  if (!x.display) return false;
  std::vector<unsigned long> states = Items(x.display, x.window, Intern(x.display, "_NET_WM_STATE"), XA_ATOM);
  for (const char* name : names)
    if (std::find(states.begin(), states.end(), Intern(x.display, name)) != states.end()) return true;
  return false;
}

}  // namespace

void DescribeWindow(SDL_Window* window, SDL_Window* owner, WindowKind kind) {
  XHandle x = HandleOf(window);
  if (!x.display) return;
  Display* d = x.display;
  XHandle o = HandleOf(owner);
  // An owner passed for a Main window is ignored. Deleting the property also clears an owner set
  // by an earlier call.
  if (o.window && kind != WindowKind::Main) XSetTransientForHint(d, x.window, o.window);
  else XDeleteProperty(d, x.window, XA_WM_TRANSIENT_FOR);

  Atom type = Intern(d, TypeName(kind));
  XChangeProperty(d, x.window, Intern(d, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&type), 1);

  // SDL's own states (above, fullscreen, ...) stay; ours are set anew.
  Atom netState = Intern(d, "_NET_WM_STATE");
  Atom skipTaskbar = Intern(d, "_NET_WM_STATE_SKIP_TASKBAR"), skipPager = Intern(d, "_NET_WM_STATE_SKIP_PAGER"),
       modal = Intern(d, "_NET_WM_STATE_MODAL");
  std::vector<Atom> states = Items(d, x.window, netState, XA_ATOM);
  // Removing these three first keeps repeated calls from piling up duplicates and lets a window
  // lose a state. A window holding above, modal and skip-taskbar that becomes a plain Dialog ends
  // with above, skip-taskbar and skip-pager.
  std::erase_if(states, [&](Atom a) { return a == skipTaskbar || a == skipPager || a == modal; });
  if (kind != WindowKind::Main) {
    states.push_back(skipTaskbar);
    states.push_back(skipPager);
  }
  if (kind == WindowKind::ModalDialog) states.push_back(modal);
  XChangeProperty(d, x.window, netState, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(states.data()),
                  static_cast<int>(states.size()));
  // Xlib buffers requests; without the flush the changes could wait until a later call sends them.
  XFlush(d);
}

std::optional<SDL_Point> ActualPosition(SDL_Window* window) {
  XHandle x = HandleOf(window);
  if (!x.display) return std::nullopt;
  Window child;
  int left = 0, top = 0;
  // Translates the window's own (0, 0) into root coordinates, so the offset of any frame around it
  // is already included.
  if (!XTranslateCoordinates(x.display, x.window, DefaultRootWindow(x.display), 0, 0, &left, &top, &child))
    return std::nullopt;
  return SDL_Point{left, top};
}

bool FullscreenByWindowManager(SDL_Window* window) {
  return HasAnyState(window, {"_NET_WM_STATE_FULLSCREEN"});
}

bool MaximizedByWindowManager(SDL_Window* window) {
  return HasAnyState(window, {"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"});
}

bool WindowManagerRuns(SDL_Window* window) {
  XHandle x = HandleOf(window);
  return x.display &&
         Item(x.display, DefaultRootWindow(x.display), Intern(x.display, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW);
}

void RingBell(SDL_Window* window) {
  XHandle x = HandleOf(window);
  if (!x.display) return;
  // Zero per cent rings at the base volume set for the keyboard bell.
  XBell(x.display, 0);
  XFlush(x.display);
}

void ActivateWindowOfProcess(long pid) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return;
  Window root = DefaultRootWindow(d);
  bool managed = Item(d, root, Intern(d, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW).has_value();
  std::vector<Window> windows = TopLevelWindows(d, root, managed);
  // The first match wins, and no match leaves every window as it is.
  auto found = std::find_if(windows.begin(), windows.end(), [&](Window w) { return IsMainWindowOf(d, w, pid); });
  if (found != windows.end()) {
    if (managed) {
      // A minimised window is restored as ICCCM has it, by mapping it again; not every window
      // manager restores one on _NET_ACTIVE_WINDOW alone.
      if (Iconic(d, *found)) XMapWindow(d, *found);
      XEvent e{};
      e.xclient.type = ClientMessage;
      e.xclient.window = *found;
      e.xclient.message_type = Intern(d, "_NET_ACTIVE_WINDOW");
      e.xclient.format = 32;
      e.xclient.data.l[0] = 2;  // asked for by the user, through another program
      e.xclient.data.l[1] = CurrentTime;
      // A window manager selects these events on the root window, so a message sent there with
      // these masks reaches it.
      XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    } else {
      // With no manager to answer a message, the stacking and the focus are changed directly.
      XRaiseWindow(d, *found);
      XSetInputFocus(d, *found, RevertToParent, CurrentTime);
    }
  }
  // Closing the connection also sends the requests still buffered, so no flush is needed before
  // it.
  XCloseDisplay(d);
}

}  // namespace plat::desktop
