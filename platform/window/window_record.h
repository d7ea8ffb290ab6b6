// The window layer's own records of classes and windows. Private to platform/window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/window/message_trace.h"
#include "platform/window/user.h"

namespace plat::detail {

struct WindowClass {
  std::string name;
  UINT style = 0;
  WindowProc procedure = nullptr;
  HINSTANCE instance;
  HICON icon;
  HCURSOR cursor;
  HBRUSH background;
};

// State that a built-in class (controls, dialogs, menus, help) keeps per window.
struct WindowExtra {
  virtual ~WindowExtra() = default;
};

struct Window {
  HWND handle;
  std::shared_ptr<const WindowClass> windowClass;
  WindowProc procedure = nullptr;
  std::string text;
  DWORD style = 0;
  int id = 0;
  HWND parent;  // children only
  HWND owner;   // top-level windows owned by another (dialogs, menus, message boxes)
  RECT rect;    // the whole window: parent's client coordinates for a child, else screen
  RECT normalRect;  // the restored placement while minimized or maximized
  bool minimized = false;
  bool maximized = false;
  bool destroying = false;
  bool noActivate = false;  // menus and drop-down lists never take activation
  bool menuArmed = false;   // a tap of Alt waits for Down or Enter to open the system menu
  std::vector<HWND> children;  // bottom to top
  // The update region, kept as its bounding rectangle in client coordinates.
  RECT update;
  bool hasUpdate = false;
  bool eraseUpdate = false;
  bool framePending = true;  // the non-client frame needs drawing
  HBITMAP surface;           // the window's own pixels, frame included
  // What of the surface a lasting picture last received, so that it is copied there again
  // only when something changed: a record of the composer's alone.
  mutable struct ComposedSurface {
    COLORREF* picture = nullptr;
    HBITMAP surface;
    std::uint64_t drawCount = 0;
    std::vector<RECT> parts;  // in picture pixels
  } lastComposed;
  HMENU systemMenu;
  std::unique_ptr<WindowExtra> extra;
};

Window* Find(HWND window);
const WindowClass* FindClass(const std::string& name);
// Top-level windows, bottom to top.
const std::vector<HWND>& TopLevelWindows();
void BringToTop(HWND window);
HWND TopLevelOf(HWND window);
bool IsChild(const Window& w);
// Visible together with every ancestor.
bool IsShownOnScreen(HWND window);
// The window's rectangle and its client rectangle, both in its own window coordinates
// (the whole window starts at 0, 0).
RECT ClientArea(const Window& w);
// The client area in client coordinates: what GetClientRect gives.
RECT ClientBox(const Window& w);
// Screen position of a window's top-left corner.
POINT WindowOrigin(const Window& w);
// Calls the window's procedure; the route is what a trace says of it.
LRESULT Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                MessageRoute route = MessageRoute::Sent);
// Built-in classes register themselves on first use.
void EnsureSystemClasses();

template <class Extra>
Extra* ExtraOf(HWND window) {
  Window* w = Find(window);
  return w ? dynamic_cast<Extra*>(w->extra.get()) : nullptr;
}

// A control's state, made on first use; its class is the only one to set the window's extra.
template <class Extra>
Extra& EnsureExtra(Window& w) {
  if (!w.extra) w.extra = std::make_unique<Extra>();
  return static_cast<Extra&>(*w.extra);
}

}  // namespace plat::detail
