// WinHelp and the help viewer: a window of its own that shows one topic of a help file at a
// time; the index topic lists the others as links. The viewer stays open while any window
// that opened it has not said HELP_QUIT.
#include <set>

#include "platform/window/help_file.h"
#include "platform/window/help_page.h"
#include "platform/window/rects.h"
#include "platform/window/system_classes.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

struct HelpViewer : WindowExtra {
  HelpFile file;
  std::size_t topic = 0;
  std::vector<HelpLink> links;
};

HWND Viewer;
std::set<std::uintptr_t> Openers;

void PaintViewer(HWND window, HDC dc) {
  HelpViewer* v = ExtraOf<HelpViewer>(window);
  if (!v) return;
  RECT r;
  GetClientRect(window, &r);
  v->links = DrawHelpPage(dc, r, v->file, v->topic);
}

void ShowTopic(HWND window, std::size_t topic) {
  if (HelpViewer* v = ExtraOf<HelpViewer>(window); v && topic < v->file.topics.size()) {
    v->topic = topic;
    InvalidateRect(window, nullptr, TRUE);
  }
}

LRESULT HelpProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintWith(window, [&](HDC dc) { PaintViewer(window, dc); });
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
      if (HelpViewer* v = ExtraOf<HelpViewer>(window)) {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        for (const HelpLink& link : v->links)
          if (Contains(link.area, p)) {
            ShowTopic(window, link.topic);
            break;
          }
      }
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE || wParam == VK_BACK) ShowTopic(window, 0);
      return 0;
    case WM_DESTROY:
      Viewer = HWND();
      Openers.clear();
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace

void RegisterHelpClass() { RegisterSystemClass(HelpClassName, HelpProc); }

}  // namespace plat::detail

namespace plat {
using namespace detail;

BOOL WinHelp(HWND window, const char* helpFile, UINT command, std::uintptr_t data) {
  if (command == HELP_QUIT) {
    Openers.erase(window.value);
    if (Openers.empty() && Viewer) DestroyWindow(Viewer);
    return TRUE;
  }
  if (!helpFile) return FALSE;
  auto file = LoadHelpFile(helpFile);
  if (!file) return FALSE;
  std::size_t topic = command == HELP_KEY && data ? file->Find(reinterpret_cast<const char*>(data)) : 0;
  EnsureSystemClasses();
  if (!Viewer)
    Viewer = CreateWindow(HelpClassName, "", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX,
                          540, 40, 440, 380, HWND(), HMENU(), ProgramInstance(), nullptr);
  Window* w = Find(Viewer);
  if (!w) return FALSE;
  auto viewer = std::make_unique<HelpViewer>();
  viewer->file = std::move(*file);
  SetWindowText(Viewer, viewer->file.title.c_str());
  w->extra = std::move(viewer);
  ShowTopic(Viewer, topic);
  ShowWindow(Viewer, SW_SHOWNORMAL);
  Openers.insert(window.value);
  return TRUE;
}

}  // namespace plat
