// Windows and their tree: creation order, frames, sizing limits, showing, destruction.
#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>

#include "platform/window/backend.h"
#include "platform/window/rects.h"
#include "tests/platform/window/window_fixture.h"

namespace plat::testing {
namespace {

constexpr DWORD Titled = WS_OVERLAPPED | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
constexpr DWORD Compact = WS_POPUP | WS_BORDER | WS_THICKFRAME;

using WindowsTest = WindowTest;

TEST_F(WindowsTest, CreationSendsCreateSizeAndMoveBeforeReturning) {
  HWND main = MakeWindow("Main", Titled, {50, 30, 530, 310});
  ASSERT_TRUE(main);
  EXPECT_EQ(Messages(main), (std::vector<UINT>{WM_GETMINMAXINFO, WM_CREATE, WM_SIZE, WM_MOVE}));
  const Received& size = Log()[2];
  EXPECT_EQ(size.wParam, SIZE_RESTORED);
  EXPECT_EQ(GET_X_LPARAM(size.lParam), 472);
  EXPECT_EQ(GET_Y_LPARAM(size.lParam), 252);

  Log().clear();
  HWND child = MakeWindow("Child", WS_CHILD | WS_BORDER, {0, 0, 100, 50}, main, 1280);
  EXPECT_EQ(Messages(child), (std::vector<UINT>{WM_CREATE, WM_SIZE, WM_MOVE}));
  EXPECT_EQ(GetDlgCtrlID(child), 1280);
  EXPECT_EQ(GetParent(child), main);
}

// However often a top-level window changed, the backend shows it once a round, windows in
// handle order.
TEST_F(WindowsTest, EachChangedWindowIsPresentedOnceARound) {
  struct Counting : Backend {
    Backend& inner = CurrentBackend();
    std::vector<HWND> presented;
    std::int64_t NowMs() override { return inner.NowMs(); }
    SYSTEMTIME WallClock() override { return inner.WallClock(); }
    SIZE ScreenSize() override { return inner.ScreenSize(); }
    void Wait(std::int64_t deadlineMs) override { inner.Wait(deadlineMs); }
    void Present(HWND window) override { presented.push_back(window); }
    void Forget(HWND window) override { inner.Forget(window); }
  } counting;
  HWND first = MakeWindow("First", Titled | WS_VISIBLE, {0, 0, 200, 100});
  HWND second = MakeWindow("Second", Titled | WS_VISIBLE, {50, 50, 250, 150});
  Drain();
  InstallBackend(&counting);
  SetWindowText(second, "Second, renamed");
  SetWindowText(first, "First, renamed");
  SetWindowText(second, "Second, renamed again");
  MoveWindow(first, 10, 10, 200, 100, TRUE);
  headless::SetIdleHook([] { PostQuitMessage(0); });
  MSG m;
  while (GetMessage(&m, HWND(), 0, 0)) DispatchMessage(&m);  // the paints, then one round
  InstallBackend(&counting.inner);
  std::vector<HWND> expected{first, second};
  std::sort(expected.begin(), expected.end(), [](HWND a, HWND b) { return a.value < b.value; });
  EXPECT_EQ(counting.presented, expected);
}

TEST(WorkAreaPlacement, WindowsAreMovedInsideNotCut) {
  const RECT area{0, 24, 800, 576};  // a panel above and below
  struct Case {
    RECT window, placed;
  } cases[] = {
      {{100, 100, 300, 250}, {100, 100, 300, 250}},  // inside: stays
      {{700, 500, 900, 650}, {600, 426, 800, 576}},  // over the right and bottom edges
      {{-50, 0, 150, 150}, {0, 24, 200, 174}},       // over the left and top edges
      {{600, 10, 800, 110}, {600, 24, 800, 124}},    // on the top panel only
      {{0, 476, 800, 576}, {0, 476, 800, 576}},      // exactly fills the bottom
      {{500, 400, 1380, 1160}, {0, 24, 880, 784}},   // larger: its top-left corner stays inside
  };
  for (const Case& c : cases) {
    RECT got = detail::MovedInside(c.window, area);
    EXPECT_EQ((std::vector<LONG>{got.left, got.top, got.right, got.bottom}),
              (std::vector<LONG>{c.placed.left, c.placed.top, c.placed.right, c.placed.bottom}))
        << "window at " << c.window.left << "," << c.window.top;
  }
}

// What is left of a window's surface once its children's places are taken out covers every
// point outside the holes once, and none inside them.
TEST(SurfaceParts, SubtractedHolesLeaveEachOtherPointCoveredOnce) {
  const RECT whole{0, 0, 12, 10};
  struct Case {
    const char* name;
    std::vector<RECT> holes;
  } cases[] = {
      {"a hole inside", {{3, 2, 7, 6}}},
      {"over an edge and a corner", {{-2, -2, 4, 3}, {10, 5, 20, 20}}},
      {"two children tiling the client area", {{1, 1, 11, 7}, {1, 7, 11, 9}}},
      {"outside", {{20, 20, 30, 30}}},
      {"covering all", {{-1, -1, 13, 11}}},
      {"empty", {{5, 5, 5, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RECT> parts{whole};
    for (const RECT& hole : c.holes) detail::Subtract(parts, hole);
    for (int y = whole.top; y < whole.bottom; ++y)
      for (int x = whole.left; x < whole.right; ++x) {
        const POINT p{x, y};
        const bool inHole = std::any_of(c.holes.begin(), c.holes.end(), [&](const RECT& h) { return detail::Contains(h, p); });
        const auto covering = std::count_if(parts.begin(), parts.end(), [&](const RECT& r) { return detail::Contains(r, p); });
        EXPECT_EQ(covering, inHole ? 0 : 1) << "at " << x << "," << y;
      }
  }
}

// A window composed into pixels that show only part of it: each pixel the window covers gets
// the pixel of the window, or of its child, that lies there; the others are left alone. Every
// pixel of both windows has a colour of its own, so a pixel taken from the wrong place shows.
TEST_F(WindowsTest, ComposingCopiesEachCoveredPixelFromItsPlaceAndNoOther) {
  constexpr COLORREF Untouched = RGB(1, 2, 3);
  const RECT place{0, 0, 200, 80}, childPlace{10, 10, 30, 30};
  auto own = [](int x, int y, int which) { return RGB(x, y, which); };  // which: 7 parent, 99 child
  HWND window = MakeWindow("Parent", WS_POPUP | WS_VISIBLE, place);
  HWND child = MakeWindow("Child", WS_CHILD | WS_VISIBLE, childPlace, window);
  Drain();
  for (auto [w, which, size] : {std::tuple{window, 7, place}, std::tuple{child, 99, childPlace}}) {
    HDC dc = GetDC(w);
    for (int y = 0; y < size.bottom - size.top; ++y)
      for (int x = 0; x < size.right - size.left; ++x) SetPixel(dc, x, y, own(x, y, which));
    ReleaseDC(w, dc);
  }
  constexpr int Width = 40, Height = 30;
  for (POINT at : {POINT{-20, -10}, POINT{25, 5}, POINT{-195, 5}, POINT{-5, -75}, POINT{50, 0}}) {
    SCOPED_TRACE(::testing::Message() << "window at " << at.x << "," << at.y);
    std::vector<COLORREF> pixels(Width * Height, Untouched);
    ComposeWindow(window, PixelRows{pixels.data(), Width, Height, Width}, at);
    int wrong = 0;
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        const POINT p{x - at.x, y - at.y};  // in the window
        COLORREF expected = Untouched;
        if (detail::Contains(childPlace, p))
          expected = own(p.x - childPlace.left, p.y - childPlace.top, 99);
        else if (detail::Contains(place, p))
          expected = own(p.x, p.y, 7);
        if (pixels[std::size_t(y * Width + x)] != expected && ++wrong <= 3)
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << pixels[std::size_t(y * Width + x)]
                        << ", not " << expected;
      }
    EXPECT_EQ(wrong, 0);
  }
}

// A window composed again and again into memory kept for it shows exactly what a fresh
// composition shows, whatever happens to its children in between; a child that nothing
// covers draws straight into that memory, and the window's own pixels are copied again only
// when something may have drawn on them.
TEST_F(WindowsTest, ALastingPictureShowsWhatAFreshOneShowsAndAnUncoveredChildDrawsStraightIntoIt) {
  constexpr int Width = 120, Height = 80;
  HWND window = MakeWindow("Parent", WS_POPUP | WS_VISIBLE, {0, 0, Width, Height});
  HWND view = MakeWindow("Child", WS_CHILD | WS_VISIBLE, {10, 10, 60, 40}, window);
  HWND bar = MakeWindow("Child", WS_CHILD | WS_VISIBLE, {0, 60, Width, Height}, window);
  Drain();
  // Every pixel of each window a colour of its own.
  auto paint = [](HWND w, int which) {
    RECT r;
    GetClientRect(w, &r);
    HDC dc = GetDC(w);
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x) SetPixel(dc, x, y, RGB(x, y, which));
    ReleaseDC(w, dc);
  };
  auto paintAll = [&] {
    paint(window, 7);
    if (IsWindow(view)) paint(view, 99);
    paint(bar, 200);
  };
  std::vector<COLORREF> picture(Width * Height, RGB(1, 2, 3));
  const PixelRows rows{picture.data(), Width, Height, Width};
  auto showsAsFresh = [&](const char* step) {
    ComposeWindowInto(window, rows);
    std::vector<COLORREF> fresh(Width * Height, RGB(1, 2, 3));
    ComposeWindow(window, PixelRows{fresh.data(), Width, Height, Width}, {0, 0});
    const auto wrong = std::inner_product(picture.begin(), picture.end(), fresh.begin(), 0, std::plus<>(),
                                          std::not_equal_to<>());
    EXPECT_EQ(wrong, 0) << step;
  };
  // Drawn into the view at (5, 5) without composing: seen in the picture or not. The view
  // is at (10, 10) whenever this is asked.
  auto drawsStraightIn = [&] {
    const COLORREF before = picture[15 * Width + 15];
    HDC dc = GetDC(view);
    const COLORREF own = GetPixel(dc, 5, 5);
    SetPixel(dc, 5, 5, before ^ 0xFFFFFF);
    const bool seen = picture[15 * Width + 15] != before;
    SetPixel(dc, 5, 5, own);
    ReleaseDC(view, dc);
    return seen;
  };
  // The view's own pattern, where it is in the picture (at `at`).
  auto showsTheView = [&](POINT at) {
    int wrong = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 50; ++x) wrong += picture[std::size_t((at.y + y) * Width + at.x + x)] != RGB(x, y, 99);
    return wrong == 0;
  };

  paintAll();
  showsAsFresh("first");
  EXPECT_TRUE(showsTheView({10, 10}));
  EXPECT_TRUE(drawsStraightIn());
  showsAsFresh("drawn into the view");

  // The parent's own pixels are copied again only when something may have drawn on them:
  // a mark in the picture where only the parent shows stays until then.
  constexpr std::size_t ParentOnly = 5 * Width + 5;
  auto marked = [&] {
    picture[ParentOnly] = RGB(1, 2, 3);
    ComposeWindowInto(window, rows);
    return picture[ParentOnly] == RGB(1, 2, 3);
  };
  EXPECT_TRUE(marked());
  paint(window, 7);
  EXPECT_FALSE(marked());
  HDC open = GetDC(window);  // may draw at any time while open
  EXPECT_FALSE(marked());
  EXPECT_FALSE(marked());
  ReleaseDC(window, open);
  EXPECT_FALSE(marked());
  EXPECT_TRUE(marked());

  MoveWindow(bar, 40, 30, 80, 30, TRUE);  // now over the view
  Drain();
  paintAll();
  showsAsFresh("a sibling over the view");
  EXPECT_FALSE(drawsStraightIn());

  MoveWindow(bar, 0, 60, Width, 20, TRUE);
  Drain();
  paintAll();
  showsAsFresh("apart again");
  EXPECT_TRUE(drawsStraightIn());

  // Hidden and moved, the view keeps its pixels (nothing repaints it here).
  ShowWindow(view, SW_HIDE);
  showsAsFresh("the view hidden");
  EXPECT_EQ(picture[15 * Width + 15], RGB(15, 15, 7));
  ShowWindow(view, SW_SHOW);
  showsAsFresh("shown again");
  EXPECT_TRUE(showsTheView({10, 10}));

  MoveWindow(view, 20, 15, 50, 30, FALSE);  // moved, same size
  showsAsFresh("moved");
  EXPECT_TRUE(showsTheView({20, 15}));
  MoveWindow(view, 20, 15, 200, 30, TRUE);  // out of the parent's client area
  Drain();
  paintAll();
  showsAsFresh("partly outside");
  MoveWindow(view, 10, 10, 50, 30, TRUE);
  Drain();
  paintAll();
  showsAsFresh("back inside");

  // Released, the memory can be reused: the view keeps its pixels.
  ReleasePicture(rows);
  std::fill(picture.begin(), picture.end(), RGB(1, 2, 3));
  showsAsFresh("after the release");
  EXPECT_TRUE(showsTheView({10, 10}));
  EXPECT_TRUE(drawsStraightIn());

  DestroyWindow(view);
  Drain();
  showsAsFresh("the view destroyed");
}

TEST_F(WindowsTest, OwnedWindowsOpenInsideTheWorkAreaAndTheMainWindowWhereItWasPut) {
  headless::SetScreenSize(800, 600);
  headless::SetWorkArea({0, 24, 800, 576});
  HWND main = MakeWindow("Main", Titled, {700, 500, 1180, 780});
  HWND owned = MakeWindow("Owned", WS_POPUP | WS_CAPTION, {700, 500, 900, 650}, main);
  RECT r;
  GetWindowRect(main, &r);
  EXPECT_EQ(r.left, 700);
  EXPECT_EQ(r.top, 500);
  GetWindowRect(owned, &r);
  EXPECT_EQ(r.left, 600);
  EXPECT_EQ(r.top, 426);
  EXPECT_EQ(r.right - r.left, 200);
}

TEST_F(WindowsTest, FrameFormsGiveTheirClientAreas) {
  struct Case {
    DWORD style;
    int clientWidth, clientHeight;
  } cases[] = {
      {Titled, 472, 252},                               // thick frame 4 and caption 20
      {Compact, 472, 272},                              // thick frame only
      {WS_POPUP | WS_CAPTION | DS_MODALFRAME, 472, 252},  // dialog frame 4 and caption
      {WS_POPUP | WS_BORDER, 478, 278},
      {WS_POPUP, 480, 280},
  };
  for (const Case& c : cases) {
    HWND w = MakeWindow("Form", c.style, {50, 30, 530, 310});
    RECT r;
    GetClientRect(w, &r);
    EXPECT_EQ(r.right, c.clientWidth) << std::hex << c.style;
    EXPECT_EQ(r.bottom, c.clientHeight) << std::hex << c.style;
    DestroyWindow(w);
  }
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 20);
}

TEST_F(WindowsTest, ChildRectanglesAreInScreenCoordinates) {
  HWND main = MakeWindow("Main", Titled, {50, 30, 530, 310});
  HWND child = MakeWindow("Child", WS_CHILD | WS_BORDER, {0, 232, 472, 252}, main, 1);
  RECT r;
  GetWindowRect(child, &r);
  EXPECT_EQ(r.left, 54);
  EXPECT_EQ(r.top, 30 + 4 + 20 + 232);
  EXPECT_EQ(r.right - r.left, 472);
  GetClientRect(child, &r);
  EXPECT_EQ(r.right, 470);  // inside the one-pixel border
  POINT p{0, 0};
  ClientToScreen(child, &p);
  EXPECT_EQ(p.x, 55);
}

// A window whose size limits are those of the main window's titled form.
LRESULT LimitedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETMINMAXINFO) {
    auto* mm = reinterpret_cast<MINMAXINFO*>(lParam);
    mm->ptMaxSize = {480, 280};
    mm->ptMaxPosition = {50, 30};
    mm->ptMinTrackSize = {140, 125};
    mm->ptMaxTrackSize = {480, 280};
    return 0;
  }
  return RecordingProc(window, message, wParam, lParam);
}

TEST_F(WindowsTest, SizeLimitsHoldForMoveDragAndMaximize) {
  WNDCLASS wc;
  wc.lpfnWndProc = LimitedProc;
  wc.lpszClassName = "Limited";
  RegisterClass(&wc);
  classes_.push_back("Limited");
  HWND w = CreateWindow("Limited", "Limited", Titled, 50, 30, 600, 400, HWND(), HMENU(), ProgramInstance(), nullptr);
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.right - r.left, 480);
  EXPECT_EQ(r.bottom - r.top, 280);

  MoveWindow(w, 100, 100, 50, 50, TRUE);
  GetWindowRect(w, &r);
  EXPECT_EQ(r.right - r.left, 140);
  EXPECT_EQ(r.bottom - r.top, 125);

  ShowWindow(w, SW_SHOW);
  // Dragging the bottom-right corner far out stops at the largest tracking size.
  headless::MouseDown({100 + 139, 100 + 124});
  headless::MouseMove({900, 700});
  headless::MouseUp({900, 700});
  Drain();
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.right - r.left, 480);
  EXPECT_EQ(r.bottom - r.top, 280);

  // Dragging the caption moves without sizing.
  headless::MouseDown({300, 110});
  headless::MouseMove({310, 130});
  headless::MouseUp({310, 130});
  Drain();
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 110);
  EXPECT_EQ(r.top, 120);
  EXPECT_EQ(r.right - r.left, 480);

  ShowWindow(w, SW_SHOWMAXIMIZED);
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.top, 30);
  EXPECT_EQ(r.right - r.left, 480);
}

TEST_F(WindowsTest, MoveWindowSendsSizeOnlyWhenTheSizeChanges) {
  HWND w = MakeWindow("Main", Titled, {50, 30, 530, 310});
  Log().clear();
  auto sizes = [&] {
    std::vector<UINT> m = Messages(w);
    return std::count(m.begin(), m.end(), WM_SIZE);
  };
  MoveWindow(w, 60, 40, 480, 280, TRUE);
  EXPECT_EQ(sizes(), 0);
  MoveWindow(w, 60, 40, 400, 200, TRUE);
  EXPECT_EQ(sizes(), 1);
}

TEST_F(WindowsTest, StyleChangeReshapesTheFrame) {
  HWND w = MakeWindow("Main", Titled, {50, 30, 530, 310});
  SetWindowLong(w, GWL_STYLE, static_cast<LONG>(Compact));
  Log().clear();
  MoveWindow(w, 50, 30, 480, 240, TRUE);
  RECT r;
  GetClientRect(w, &r);
  EXPECT_EQ(r.bottom, 232);
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(w, GWL_STYLE)) & WS_CAPTION, WS_BORDER);
}

TEST_F(WindowsTest, MinimizingSendsTheMinimizedSizeAndRestoringBringsTheRectangleBack) {
  HWND w = MakeWindow("Main", Titled, {50, 30, 530, 310});
  ShowWindow(w, SW_SHOW);
  Log().clear();
  ShowWindow(w, SW_MINIMIZE);
  auto size = std::find_if(Log().begin(), Log().end(), [](const Received& r) { return r.message == WM_SIZE; });
  ASSERT_NE(size, Log().end());
  EXPECT_EQ(size->wParam, SIZE_MINIMIZED);
  EXPECT_TRUE(IsIconic(w));
  ShowWindow(w, SW_RESTORE);
  EXPECT_FALSE(IsIconic(w));
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.bottom, 310);
}

TEST_F(WindowsTest, DestroyingAParentDestroysItsChildrenAfterIt) {
  HWND main = MakeWindow("Main", Titled, {50, 30, 530, 310});
  HWND a = MakeWindow("Child", WS_CHILD, {0, 0, 10, 10}, main, 1);
  HWND b = MakeWindow("Child", WS_CHILD, {0, 10, 10, 20}, main, 2);
  Log().clear();
  DestroyWindow(main);
  std::vector<HWND> destroyed;
  for (const Received& r : Log())
    if (r.message == WM_DESTROY) destroyed.push_back(r.window);
  EXPECT_EQ(destroyed, (std::vector<HWND>{main, a, b}));
  EXPECT_FALSE(IsWindow(a));
  EXPECT_FALSE(IsWindow(b));
}

TEST_F(WindowsTest, CloseDestroysAndEndSessionConsents) {
  HWND w = MakeWindow("Main", Titled, {50, 30, 530, 310});
  EXPECT_EQ(SendMessage(w, WM_QUERYENDSESSION, 0, 0), TRUE);
  SendMessage(w, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(WindowsTest, AStaleHandleNamesNoWindowAfterItsSlotIsTakenAgain) {
  HWND stale = MakeWindow("Child", WS_POPUP, {0, 0, 10, 10});
  DestroyWindow(stale);
  // Create and destroy until a window takes the same slot (the handles wrap after 0xFFFF).
  HWND reused;
  for (int i = 0; i < 0x10000 && !reused; ++i) {
    HWND w = CreateWindow("Child", "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(w);
    if (LOWORD(w.value) == LOWORD(stale.value)) reused = w;
    else DestroyWindow(w);
    Log().clear();
  }
  ASSERT_TRUE(reused) << "no window took the freed slot again";
  EXPECT_NE(reused, stale);
  EXPECT_TRUE(IsWindow(reused));
  EXPECT_FALSE(IsWindow(stale));
  Log().clear();
  EXPECT_EQ(SendMessage(stale, WM_USER, 1, 2), 0);
  EXPECT_FALSE(PostMessage(stale, WM_USER, 1, 2));
  Drain();
  EXPECT_TRUE(Messages(reused).empty()) << "a message to the stale handle reached the new window";
}

}  // namespace
}  // namespace plat::testing
