/*
 * Windows made by MakeWindow share one procedure, which appends each message to a process-wide log
 * before default handling. Tests read that log whole or for one window. TearDown destroys windows
 * before it unregisters their classes, then empties the queue.
 */
#include "tests/platform/window/window_fixture.h"

#include <algorithm>

namespace plat::testing {

std::vector<Received>& Log() {
  static std::vector<Received> log;
  return log;
}

std::vector<UINT> Messages(HWND only) {
  std::vector<UINT> out;
  for (const Received& r : Log())
    if (!only || r.window == only) out.push_back(r.message);
  return out;
}

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Logged before default handling, so messages sent from within it come later: WM_CLOSE precedes
  // the WM_DESTROY it causes.
  Log().push_back({window, message, wParam, lParam});
  return DefWindowProc(window, message, wParam, lParam);
}

void WindowTest::SetUp() {
  headless::Reset();
  Log().clear();
}

void WindowTest::TearDown() {
  // Every top-level window still open goes, then the test's classes and what is queued.
  for (HWND w = GetActiveWindow(); w; w = GetActiveWindow()) DestroyWindow(w);
  // Windows that never became active escape the loop above and are found here by class name.
  for (const std::string& c : classes_) {
    while (HWND w = FindWindow(c.c_str(), nullptr)) DestroyWindow(w);
    UnregisterClass(c.c_str(), HINSTANCE());
  }
  classes_.clear();  // a table test may set up again within one test
  MSG m;
  while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) {
  }
  headless::Reset();
}

HWND WindowTest::MakeWindow(const char* className, DWORD style, RECT r, HWND parent, int id, UINT classStyle) {
  // Only the first call for a class name registers it, so classStyle has no effect on later calls
  // with that name.
  if (std::find(classes_.begin(), classes_.end(), className) == classes_.end()) {
    WNDCLASS wc;
    wc.style = classStyle;
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = ProgramInstance();
    wc.hbrBackground = GetStockBrush(LTGRAY_BRUSH);
    wc.lpszClassName = className;
    RegisterClass(&wc);
    classes_.push_back(className);
  }
  // The rectangle holds edges: {50, 30, 530, 310} makes a window of 480 by 280.
  return CreateWindow(className, className, style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                      (style & WS_CHILD) ? ChildId(id) : HMENU(), ProgramInstance(), nullptr);
}

std::optional<WPARAM> WindowTest::Drain() {
  MSG m;
  while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) {
    // Returns at once, leaving later messages queued.
    if (m.message == WM_QUIT) return m.wParam;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  return std::nullopt;
}

void WindowTest::SaveOnFailure(HBITMAP bitmap, const std::string& name) {
  if (HasFailure()) WritePng(bitmap, (name + ".actual.png").c_str());
}

}  // namespace plat::testing
