// The map view's window procedure in the running clock: ticks, paints, the accelerated clock
// and the two mouse actions.
#include "map/map_view.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ephemeris/display_clock.h"
#include "state/map_view_state.h"
#include "state/shell_state.h"
#include "state/step_table.h"
#include "status_bar/status_bar.h"
#include "tests/shell/clock_fixture.h"

using namespace plat;

namespace {

// 2026-06-21 as a DisplayClock, plus the time of day.
std::int64_t MidsummerAt(int hour, int minute, int second) { return *CalendarToClock({2026, 5, 21, 0, hour, minute, second}); }

class MapViewTest : public ClockTest {
 protected:
  // Marks the record and the status line, so that a frame or a new line shows as a change.
  void Mark() {
    MapView.Solar.year = -1;
    std::strcpy(Status.StatusText, "mark");
  }
  // Both checks mean something only after Mark, and Mark has to follow Start, whose own frame and
  // status line would overwrite the marks.
  bool FrameDrawn() const { return MapView.Solar.year != -1; }
  bool LineSent() const { return std::strcmp(Status.StatusText, "mark") != 0; }
};

TEST_F(MapViewTest, RealTimeDrawsOnceAMinute) {
  Start();
  EXPECT_EQ(MapView.Solar.displayClock, MidsummerAt(10, 30, 5));
  EXPECT_STREQ(Status.StatusText, "Sun Jun 21 10:30 2026  TZ: +1.0  Sunrise: 04:18  Sunset: 20:49");
  EXPECT_EQ(MapView.TimerArmed, 1);
  Mark();
  // The clock starts at 10:30:05, so 54 seconds stay within the minute already drawn and one more
  // reaches 10:31:00. The display clock still moves every second; only the frame and the line
  // wait.
  Seconds(54);  // up to 10:30:59
  EXPECT_FALSE(FrameDrawn());
  EXPECT_FALSE(LineSent());
  EXPECT_EQ(MapView.Solar.displayClock, MidsummerAt(10, 30, 59));
  Seconds(1);
  EXPECT_TRUE(FrameDrawn());
  EXPECT_STREQ(Status.StatusText, "Sun Jun 21 10:31 2026  TZ: +1.0  Sunrise: 04:18  Sunset: 20:49");
  Mark();
  Seconds(1);
  EXPECT_FALSE(FrameDrawn());
}

TEST_F(MapViewTest, APaintAlwaysDrawsAndKeepsTheMinute) {
  Start();
  Mark();
  // Start has already drawn 10:30, so only the paint itself can cause this frame.
  InvalidateRect(Shell.MapViewWindow, nullptr, FALSE);
  Drain();
  EXPECT_TRUE(FrameDrawn());
  EXPECT_TRUE(LineSent());
  Mark();
  Seconds(1);
  EXPECT_FALSE(FrameDrawn());  // the paint already took this minute
}

TEST_F(MapViewTest, AcceleratedClockStepsOnTicksAndPaints) {
  Start();
  headless::PressKey(VK_TAB);
  Drain();  // the redraw request paints at once: one step
  ASSERT_EQ(Shell.AccelerateMode, 1);
  const std::int64_t start = MidsummerAt(10, 30, 5);
  // One step is 300 seconds here, counted from the moment shown: 10:30:05 becomes 10:35:05.
  EXPECT_EQ(MapView.Solar.displayClock, start + 300);
  Mark();
  Seconds(3);
  EXPECT_TRUE(FrameDrawn());
  // One step from the key's paint and three from the ticks make 20 minutes, 10:50:05. The paint
  // below adds a fifth, hence 10:55 in the status line.
  EXPECT_EQ(MapView.Solar.displayClock, start + 4 * 300);
  InvalidateRect(Shell.MapViewWindow, nullptr, FALSE);  // uncovered
  Drain();
  EXPECT_EQ(MapView.Solar.displayClock, start + 5 * 300);
  EXPECT_STREQ(Status.StatusText, "Sun Jun 21 10:55 2026  TZ: +1.0  Sunrise: 04:18  Sunset: 20:49");

  headless::PressKey(VK_TAB);  // back to the present at once
  Drain();
  EXPECT_EQ(Shell.AccelerateMode, 0);
  // The accelerated time is dropped, not wound back: the wall clock has moved on three seconds
  // since 10:30:05.
  EXPECT_EQ(MapView.Solar.displayClock, MidsummerAt(10, 30, 8));
  EXPECT_STREQ(Status.StatusText, "Sun Jun 21 10:30 2026  TZ: +1.0  Sunrise: 04:18  Sunset: 20:49");
}

TEST_F(MapViewTest, AcceleratedClockStopsAtTheLastMomentOfYear9999) {
  headless::SetWallClock({9999, 12, 5, 24, 22, 0, 0, 0});  // 23:00 on the clock, an hour east
  Profile("General=3 8 0\n");  // one week a step
  Start();
  headless::PressKey(VK_TAB);
  Drain();
  EXPECT_EQ(MapView.Solar.displayClock, LatestDisplayClock - 3599);  // 23:00 a week on
  Mark();
  Seconds(2);  // the step that would pass the end stops there, and the next stays
  EXPECT_TRUE(FrameDrawn());  // the mark still blinks
  EXPECT_EQ(MapView.Solar.displayClock, LatestDisplayClock);
  EXPECT_EQ(std::strncmp(Status.StatusText, "Fri Dec 31 23:59 9999", 21), 0) << Status.StatusText;
  headless::PressKey(VK_TAB);
  Drain();
  EXPECT_EQ(MapView.Solar.displayClock, *CalendarToClock({9999, 11, 24, 0, 23, 0, 2}));
}

TEST_F(MapViewTest, RealTimePastTheOld32BitEnd) {
  headless::SetWallClock({2038, 1, 2, 19, 2, 14, 7, 0});  // 03:14:07 on the clock, an hour east
  Start();
  Seconds(1);
  EXPECT_EQ(MapView.Solar.displayClock, std::int64_t(INT32_MAX) + 1);
  Seconds(52);
  EXPECT_EQ(std::strncmp(Status.StatusText, "Tue Jan 19 03:15 2038", 21), 0) << Status.StatusText;
}

TEST_F(MapViewTest, OnlyTimer110Ticks) {
  Profile("General=3 0 0\n");
  Start();
  SystemCommand(201);
  Mark();
  // Read after the command, so that a step made by the command itself is not counted. The messages
  // below are sent directly and no wall time passes, so the 300 seconds come from the one accepted
  // timer message.
  const std::int64_t before = MapView.Solar.displayClock;
  EXPECT_EQ(SendMessage(Shell.MapViewWindow, WM_TIMER, 111, 0), 0);
  EXPECT_FALSE(FrameDrawn());
  EXPECT_EQ(MapView.Solar.displayClock, before);
  EXPECT_EQ(SendMessage(Shell.MapViewWindow, WM_TIMER, MapTimerId, 0), 0);
  EXPECT_EQ(MapView.Solar.displayClock, before + 300);
}

TEST_F(MapViewTest, DoubleClickSwitchesTheFormBothWays) {
  Start();
  headless::DoubleClick(MapViewCentre());
  Drain();
  // The title flag and the status bar's visibility have to change together in both directions.
  EXPECT_EQ(Shell.ShowTitle, 0);
  EXPECT_FALSE(IsWindowVisible(Shell.StatusBar));
  headless::DoubleClick(MapViewCentre());
  Drain();
  EXPECT_EQ(Shell.ShowTitle, 1);
  EXPECT_TRUE(IsWindowVisible(Shell.StatusBar));
}

TEST_F(MapViewTest, RightClickClosesOnlyTheCompactForm) {
  Start();
  headless::Click(MapViewCentre(), MouseButton::Right);
  Drain();
  ASSERT_TRUE(IsWindow(Shell.MainWindow));
  // The first click, in the titled form, left the window standing; this command switches to the
  // compact form, where the same click closes it.
  SystemCommand(202);
  headless::Click(MapViewCentre(), MouseButton::Right);
  MSG m;
  bool quit = false;
  // The loop stands in for Drain because the test must see WM_QUIT itself. The null window handle
  // lets PeekMessage return messages for every window of the thread, and WM_QUIT, which belongs to
  // none.
  while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) quit = true;
    DispatchMessage(&m);
  }
  EXPECT_FALSE(IsWindow(Shell.MainWindow));
  EXPECT_TRUE(quit);
  // Closing must also disarm the timer and free the map bitmap, not just remove the window.
  EXPECT_EQ(MapView.TimerArmed, 0);
  EXPECT_FALSE(MapView.MapBitmap);
}

TEST_F(MapViewTest, NothingIsLeftBehind) {
  // Counted before Start, so the windows and timers the program makes must all be gone again at
  // the end. The two seconds let the timer run first.
  const UserObjectCounts before = GetUserObjectCounts();
  Start();
  Seconds(2);
  DestroyWindow(Shell.MainWindow);
  EXPECT_EQ(GetUserObjectCounts(), before);
  EXPECT_FALSE(MapView.MapBitmap);
}

}  // namespace
