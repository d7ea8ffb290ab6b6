// The message queue: sending, posting, the loop's order, timers, painting, the keyboard and
// the mouse, accelerators.
#include <cstdio>
#include <cstring>
#include <sstream>

#include "platform/window/accelerators.h"
#include "platform/window/message_trace.h"
#include "tests/platform/window/window_fixture.h"

namespace plat::testing {
namespace {

// Drives windows with sent messages, posted messages and simulated input, then checks what arrived
// and in what order. Tests that create a window through MakeWindow read the result from the
// fixture's Log(), which is shared and keeps growing, so they clear it after the set-up steps and
// before the action under test. Posted messages and input reach a window when a loop runs: Drain()
// in most tests, or a hand-written loop where the loop itself matters. Time is virtual, so timers
// and click intervals depend on AdvanceTime or on an idle GetMessage, not on the real clock.
constexpr DWORD Titled = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;

using MessagesTest = WindowTest;

// The log holds one entry straight after SendMessage because the window procedure has already run.
// It still holds one after the three posts, and Drain() then adds 8, 9 and 10 behind the 7.
TEST_F(MessagesTest, SendRunsTheReceiverBeforeReturningAndPostedMessagesWaitForTheLoopInOrder) {
  HWND w = MakeWindow("Main", Titled, {0, 0, 200, 100});
  Log().clear();
  SendMessage(w, WM_USER, 7, 0);
  ASSERT_EQ(Log().size(), 1u);
  EXPECT_EQ(Log()[0].wParam, 7u);
  for (WPARAM n : {8, 9, 10}) PostMessage(w, WM_USER, n, 0);
  EXPECT_EQ(Log().size(), 1u);
  Drain();
  std::vector<WPARAM> order;
  for (const Received& r : Log()) order.push_back(r.wParam);
  EXPECT_EQ(order, (std::vector<WPARAM>{7, 8, 9, 10}));
}

// Runs what it is given with the message trace on and gives back the lines.
std::vector<std::string> Traced(const std::function<void()>& run) {
  std::FILE* sink = std::tmpfile();
  detail::MessageTrace = sink;
  run();
  // Tracing stops before the file is read and closed, so a later message cannot write to a closed
  // stream.
  detail::MessageTrace = nullptr;
  std::rewind(sink);
  // Each line loses its last character, the newline. This relies on a trace line fitting the
  // buffer: at most 511 characters with its newline.
  std::vector<std::string> lines;
  char line[512];
  while (std::fgets(line, sizeof line, sink)) lines.emplace_back(line, std::strlen(line) - 1);
  std::fclose(sink);
  return lines;
}

TEST_F(MessagesTest, TraceNamesEachMessageWithItsRouteDepthReceiverAndResult) {
  HWND w = MakeWindow("Main", Titled, {0, 0, 200, 100});
  std::ostringstream handle;
  handle << "0x" << std::hex << w.value << " Main \"Main\"";
  std::vector<std::string> lines = Traced([&] {
    SendMessage(w, WM_GETTEXTLENGTH, 0, 0);
    PostMessage(w, WM_USER + 2, 0x10, 0x20);
    Drain();
    SendMessage(w, WM_CLOSE, 0, 0);
  });
  // The later indexing needs these lines: sent, posted, dispatched, and at least WM_DESTROY and
  // WM_CLOSE from the closing.
  ASSERT_GE(lines.size(), 5u);
  // The result 4 is the length of the title "Main".
  EXPECT_EQ(lines[0], "message 1 sent " + handle.str() + " WM_GETTEXTLENGTH 0x0 0x0 -> 4");
  // A posted line carries no result because nothing has run yet; the dispatched line for the same
  // message does.
  EXPECT_EQ(lines[1], "message 1 posted " + handle.str() + " WM_USER+2 0x10 0x20");
  EXPECT_EQ(lines[2], "message 1 dispatched " + handle.str() + " WM_USER+2 0x10 0x20 -> 0");
  // What the receiver sends while it runs comes first, one level deeper.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "message 2 sent " + handle.str() + " WM_DESTROY 0x0 0x0 -> 0"),
            lines.end());
  // A sent line includes the result, so it can be written only after the receiver returns. That is
  // why WM_CLOSE stands last, behind the WM_DESTROY it caused.
  EXPECT_EQ(lines.back(), "message 1 sent " + handle.str() + " WM_CLOSE 0x0 0x0 -> 0");
  EXPECT_TRUE(Traced([&] { SendMessage(HWND(), WM_USER, 0, 0); }).empty()) << "nothing delivered, nothing traced";
}

TEST_F(MessagesTest, QuitEndsTheLoopWithItsCode) {
  MakeWindow("Main", Titled, {0, 0, 200, 100});
  PostQuitMessage(3);
  MSG m;
  while (GetMessage(&m, HWND(), 0, 0)) DispatchMessage(&m);
  // GetMessage returns zero for WM_QUIT but still fills in the message, so the exit code can be
  // read after the loop.
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3u);
}

// With everything pending at once: posted messages, then input, then the paint, then the
// timer, so a busy timer cannot hold off a redraw.
TEST_F(MessagesTest, TheLoopTakesPostedThenInputThenPaintThenTimerAndPaintsOnlyWhileInvalid) {
  HWND w = MakeWindow("Main", Titled, {0, 0, 200, 100});
  ShowWindow(w, SW_SHOW);
  Drain();
  // The sources are made ready in the reverse of the expected order (timer, paint, key, post), so
  // the result cannot come from order of arrival.
  SetTimer(w, 1, 10, nullptr);
  headless::AdvanceTime(10);
  Log().clear();
  // No erase is requested, so no WM_ERASEBKGND joins the expected list.
  InvalidateRect(w, nullptr, FALSE);
  headless::PressKey(VK_DOWN);
  PostMessage(w, WM_USER, 0, 0);
  Drain();
  EXPECT_EQ(Messages(w), (std::vector<UINT>{WM_USER, WM_KEYDOWN, WM_KEYUP, WM_PAINT, WM_TIMER}));
  KillTimer(w, 1);
  Log().clear();
  InvalidateRect(w, nullptr, TRUE);
  ValidateRect(w, nullptr);
  Drain();
  EXPECT_TRUE(Log().empty());
}

TEST_F(MessagesTest, MovingTheFocusTellsTheOldWindowThenTheNewOneEachAboutTheOther) {
  HWND main = MakeWindow("Main", Titled, {0, 0, 200, 100});
  HWND a = MakeWindow("Child", WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, main, 1);
  HWND b = MakeWindow("Child", WS_CHILD | WS_VISIBLE, {50, 0, 100, 50}, main, 2);
  ShowWindow(main, SW_SHOW);
  SetFocus(a);
  Log().clear();
  EXPECT_EQ(SetFocus(b), a);
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0].window, a);
  EXPECT_EQ(Log()[0].message, WM_KILLFOCUS);
  // wParam names the window gaining the focus here, and the one that lost it in WM_SETFOCUS below.
  EXPECT_EQ(Log()[0].wParam, b.value);
  EXPECT_EQ(Log()[1].window, b);
  EXPECT_EQ(Log()[1].message, WM_SETFOCUS);
  EXPECT_EQ(Log()[1].wParam, a.value);
  Log().clear();
  SetFocus(b);
  EXPECT_TRUE(Log().empty()) << "the focus did not move";
}

TEST_F(MessagesTest, BeginPaintErasesWithTheClassBrushOnlyWhenAsked) {
  // A bare popup has no frame, so its client area is the full 20 by 10 pixels that get filled.
  HWND w = MakeWindow("Main", WS_POPUP, {0, 0, 20, 10});
  ShowWindow(w, SW_SHOW);
  Drain();
  // Paint the client red, then invalidate without and with erasing.
  HDC dc = GetDC(w);
  RECT all{0, 0, 20, 10};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &all, red);
  DeleteObject(red);
  ReleaseDC(w, dc);
  InvalidateRect(w, nullptr, FALSE);
  Drain();
  dc = GetDC(w);
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 0, 0));
  ReleaseDC(w, dc);
  RECT part{0, 0, 4, 4};
  InvalidateRect(w, &part, TRUE);
  Drain();
  dc = GetDC(w);
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(192, 192, 192));
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 0, 0));  // outside the update region
  ReleaseDC(w, dc);
}

TEST_F(MessagesTest, UpdateWindowPaintsAtOnce) {
  HWND w = MakeWindow("Main", Titled, {0, 0, 200, 100});
  ShowWindow(w, SW_SHOW);
  // No Drain() comes before this: the paint pending since ShowWindow is the one UpdateWindow must
  // deliver.
  Log().clear();
  UpdateWindow(w);
  // WM_ERASEBKGND follows WM_PAINT because it is sent from inside the paint handling.
  EXPECT_EQ(Messages(w), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
}

// Counts timer ticks by id; the test's idle hook moves virtual time on.
struct TimerCount {
  static inline std::vector<WPARAM> ticks;
  static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
      ticks.push_back(wParam);
      return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
  }
};

TEST_F(MessagesTest, TimersTickAtTheirPeriodMergeLateTicksAndStopWhenKilled) {
  WNDCLASS wc;
  wc.lpfnWndProc = TimerCount::Proc;
  wc.lpszClassName = "Ticking";
  RegisterClass(&wc);
  classes_.push_back("Ticking");
  HWND w = CreateWindow("Ticking", "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), ProgramInstance(), nullptr);
  TimerCount::ticks.clear();
  SetTimer(w, 110, 1000, nullptr);
  // The first number is the id, the second the period: timer 1000 ticks every 350 ms, timer 110
  // every 1000 ms.
  SetTimer(w, 1000, 350, nullptr);
  headless::AdvanceTime(999);
  Drain();
  EXPECT_EQ(TimerCount::ticks, (std::vector<WPARAM>{1000}));  // due at 350 and 700: one tick
  headless::AdvanceTime(1);
  Drain();
  EXPECT_EQ(TimerCount::ticks.back(), 110u);
  KillTimer(w, 1000);
  TimerCount::ticks.clear();
  headless::AdvanceTime(5000);
  Drain();
  EXPECT_EQ(TimerCount::ticks, (std::vector<WPARAM>{110}));  // five seconds late: one tick

  // A loop with nothing to do lets time run to the next tick.
  TimerCount::ticks.clear();
  // Nothing advances the clock by hand here; GetMessage itself must move it the full 1000 ms to
  // the next tick.
  std::int64_t before = headless::Now();
  MSG m;
  GetMessage(&m, HWND(), 0, 0);
  EXPECT_EQ(m.message, WM_TIMER);
  EXPECT_EQ(headless::Now() - before, 1000);
}

TEST_F(MessagesTest, DoubleClicksOnlyForClassesThatAskForThem) {
  HWND plain = MakeWindow("Plain", WS_POPUP, {0, 0, 100, 100});
  HWND dbl = MakeWindow("Double", WS_POPUP, {200, 0, 300, 100}, HWND(), 0, CS_DBLCLKS);
  ShowWindow(plain, SW_SHOW);
  ShowWindow(dbl, SW_SHOW);
  Drain();
  Log().clear();
  headless::DoubleClick({10, 20});
  headless::DoubleClick({210, 20});
  Drain();
  // Keeps only button messages, since moves and activation also reach the log.
  auto mouse = [](HWND w) {
    std::vector<UINT> out;
    for (UINT m : Messages(w))
      if (m >= WM_LBUTTONDOWN && m <= WM_RBUTTONDBLCLK) out.push_back(m);
    return out;
  };
  EXPECT_EQ(mouse(plain), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(mouse(dbl), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
  // In client coordinates.
  for (const Received& r : Log())
    if (r.window == dbl && r.message == WM_LBUTTONDBLCLK) {
      // The click at screen x 210 lies 10 pixels inside a window whose left edge is at 200.
      EXPECT_EQ(GET_X_LPARAM(r.lParam), 10);
      EXPECT_EQ(GET_Y_LPARAM(r.lParam), 20);
    }
  // Too slow for a double click.
  Log().clear();
  // This click follows a double click on the same spot, yet it must count as a plain first press.
  headless::Click({210, 20});
  headless::AdvanceTime(600);
  headless::Click({210, 20});
  Drain();
  EXPECT_EQ(mouse(dbl), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(MessagesTest, KeysGoToTheFocusAndBecomeCharacters) {
  HWND main = MakeWindow("Main", Titled, {0, 0, 200, 100});
  HWND child = MakeWindow("Child", WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, main, 1);
  ShowWindow(main, SW_SHOW);
  EXPECT_EQ(GetFocus(), main);
  SetFocus(child);
  Log().clear();
  headless::PressKey(VK_TAB);
  headless::PressKey(VK_SPACE);
  headless::PressKey('Q');
  Drain();
  std::vector<WPARAM> chars;
  for (const Received& r : Log())
    if (r.message == WM_CHAR) {
      EXPECT_EQ(r.window, child);
      chars.push_back(r.wParam);
    }
  // The key code is the capital letter, but without Shift the character is the small one.
  EXPECT_EQ(chars, (std::vector<WPARAM>{9, 32, 'q'}));
}

TEST_F(MessagesTest, AltF4ClosesTheWindow) {
  HWND main = MakeWindow("Main", Titled, {0, 0, 200, 100});
  ShowWindow(main, SW_SHOW);
  headless::PressKeys({VK_MENU, VK_F4});
  Drain();
  EXPECT_FALSE(IsWindow(main));
}

TEST_F(MessagesTest, TheF1AcceleratorBecomesCommand120) {
  HWND main = MakeWindow("Main", Titled, {0, 0, 200, 100});
  ShowWindow(main, SW_SHOW);
  HACCEL table = CreateAcceleratorTable("# help\nF1 120\nCtrl+Shift+Q 7\n");
  ASSERT_TRUE(table);
  Log().clear();
  headless::PressKey(VK_F1);
  headless::PressKeys({VK_CONTROL, VK_SHIFT, 'Q'});
  // Without its modifiers Q must not match the Ctrl+Shift+Q entry, so command 7 appears once.
  headless::PressKey('Q');
  MSG m;
  while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) {
    // A key taken by the table skips translation and dispatch, so the window gets WM_COMMAND and
    // no WM_KEYDOWN for F1.
    if (TranslateAccelerator(main, table, &m)) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  std::vector<WPARAM> commands;
  bool f1Key = false;
  for (const Received& r : Log()) {
    if (r.message == WM_COMMAND) commands.push_back(r.wParam);
    if (r.message == WM_KEYDOWN && r.wParam == VK_F1) f1Key = true;
  }
  EXPECT_EQ(commands, (std::vector<WPARAM>{120, 7}));
  EXPECT_FALSE(f1Key);
  // An unknown key name, or a key without a command number, yields a null table.
  EXPECT_FALSE(CreateAcceleratorTable("F13 1"));
  EXPECT_FALSE(CreateAcceleratorTable("F1"));
}

}  // namespace
}  // namespace plat::testing
