// WinHelp and the help viewer: a window of its own that shows one topic of a help file at a
// time; the index topic lists the others as links. The viewer stays open while any window
// that opened it has not said HELP_QUIT, or until the user closes it. It opens inside the
// work area, made smaller where that is, and a page taller than it scrolls. Keys: Tab and
// Shift+Tab move the focus among the links, Enter follows the focused one, Backspace goes
// back to the page before, Escape closes the viewer; Up and Down scroll by a line, Page Up
// and Page Down by a page, Home and End to the ends, the wheel three lines a notch.
#include <algorithm>
#include <limits>
#include <set>

#include "platform/window/backend.h"
#include "platform/window/help_file.h"
#include "platform/window/help_page.h"
#include "platform/window/look.h"
#include "platform/window/rects.h"
#include "platform/window/system_classes.h"
#include "platform/window/window_system.h"

namespace plat::detail {
namespace {

struct HelpViewer : WindowExtra {
  HelpFile file;
  std::size_t topic = 0;
  std::vector<HelpLink> links;
  int focused = -1;  // the link with the keyboard focus
  int scroll = 0;    // pixels of the page above the window's top
  bool more = false;  // the page goes on below the window's foot
  struct Visit {
    std::size_t topic;
    int focused;
    int scroll;
  };
  std::vector<Visit> back;  // the pages before, for Backspace
};

constexpr int WheelLines = 3;
constexpr RECT ViewerPlace{540, 40, 980, 420};

HWND Viewer;
std::set<std::uintptr_t> Openers;

int LineHeight() { return DialogFontHeight(); }

void PaintViewer(HWND window, HDC dc) {
  HelpViewer* v = ExtraOf<HelpViewer>(window);
  if (!v) return;
  RECT r;
  GetClientRect(window, &r);
  HelpPage page = DrawHelpPage(dc, r, v->file, v->topic, v->scroll);
  // Scrolled past the end (a page down, a larger window): the end goes to the foot.
  if (!page.more && v->scroll > 0 && page.end < r.bottom) {
    v->scroll = std::max(0, v->scroll - (r.bottom - page.end));
    page = DrawHelpPage(dc, r, v->file, v->topic, v->scroll);
  }
  v->links = std::move(page.links);
  v->more = page.more;
  if (v->focused >= 0 && v->focused < static_cast<int>(v->links.size())) {
    const RECT& a = v->links[v->focused].area;
    FocusRect(dc, {a.left - 2, a.top - 1, a.right + 2, a.bottom + 1});
  }
}

void ShowTopic(HWND window, std::size_t topic) {
  if (HelpViewer* v = ExtraOf<HelpViewer>(window); v && topic < v->file.topics.size()) {
    v->topic = topic;
    v->focused = -1;
    v->scroll = 0;
    InvalidateRect(window, nullptr, TRUE);
  }
}

void Follow(HWND window, HelpViewer& v, const HelpLink& link) {
  v.back.push_back({v.topic, v.focused, v.scroll});
  ShowTopic(window, link.topic);
}

void GoBack(HWND window, HelpViewer& v) {
  if (v.back.empty()) return;
  HelpViewer::Visit before = v.back.back();
  v.back.pop_back();
  ShowTopic(window, before.topic);
  v.focused = before.focused;
  v.scroll = before.scroll;
}

// Down only while the page goes on below; the paint keeps the end at the foot.
void ScrollBy(HWND window, HelpViewer& v, int pixels) {
  if (pixels > 0 && !v.more) return;
  const int scroll = std::max(0, v.scroll + pixels);
  if (scroll == v.scroll) return;
  v.scroll = scroll;
  InvalidateRect(window, nullptr, FALSE);
}

int PageHeight(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  return std::max(LineHeight(), r.bottom - LineHeight());
}

// Tab moves to the next link, Shift+Tab to the one before, round the page.
void MoveFocus(HWND window, HelpViewer& v, int step) {
  int n = static_cast<int>(v.links.size());
  if (n == 0) return;
  v.focused = v.focused < 0 ? (step > 0 ? 0 : n - 1) : (v.focused + step + n) % n;
  InvalidateRect(window, nullptr, FALSE);
}

// The keys of the viewer; false for a key it leaves to the default processing.
bool HelpKey(HWND window, HelpViewer& v, WPARAM key) {
  switch (key) {
    case VK_TAB: MoveFocus(window, v, GetKeyState(VK_SHIFT) < 0 ? -1 : 1); return true;
    case VK_RETURN:
      if (v.focused >= 0 && v.focused < static_cast<int>(v.links.size())) Follow(window, v, v.links[v.focused]);
      return true;
    case VK_BACK: GoBack(window, v); return true;
    case VK_DOWN: ScrollBy(window, v, LineHeight()); return true;
    case VK_UP: ScrollBy(window, v, -LineHeight()); return true;
    case VK_NEXT: ScrollBy(window, v, PageHeight(window)); return true;
    case VK_PRIOR: ScrollBy(window, v, -PageHeight(window)); return true;
    case VK_HOME: ScrollBy(window, v, -v.scroll); return true;
    case VK_END: ScrollBy(window, v, std::numeric_limits<int>::max() / 2 - v.scroll); return true;
    case VK_ESCAPE:
      if (GetKeyState(VK_CONTROL) < 0) return false;  // Ctrl+Esc: Switch To
      DestroyWindow(window);
      return true;
    default: return false;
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
            Follow(window, *v, link);
            break;
          }
      }
      return 0;
    case WM_MOUSEWHEEL:
      if (HelpViewer* v = ExtraOf<HelpViewer>(window))
        ScrollBy(window, *v, -GET_WHEEL_DELTA_WPARAM(wParam) * WheelLines * LineHeight() / WHEEL_DELTA);
      return 0;
    case WM_KEYDOWN:
      if (HelpViewer* v = ExtraOf<HelpViewer>(window); v && HelpKey(window, *v, wParam)) return 0;
      return DefWindowProc(window, message, wParam, lParam);
    case WM_DESTROY:
      Viewer = HWND();
      Openers.clear();
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace

std::optional<HelpViewState> ShownHelp() {
  HelpViewer* v = Viewer ? ExtraOf<HelpViewer>(Viewer) : nullptr;
  if (!v) return std::nullopt;
  return HelpViewState{v->topic, v->focused, v->links, v->scroll};
}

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
  if (!Viewer) {
    // A window of its own (no owner), opened where it can be reached, whole.
    RECT r = FittedInside(ViewerPlace, CurrentBackend().WorkArea());
    Viewer = CreateWindow(HelpClassName, "", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX,
                          r.left, r.top, r.right - r.left, r.bottom - r.top, HWND(), HMENU(), ProgramInstance(), nullptr);
  }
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
