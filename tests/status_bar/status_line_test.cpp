// The status line's formats and what a narrow bar drops.
#include "status_bar/status_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ephemeris/display_clock.h"
#include "platform/draw/gdi.h"
#include "state/private_messages.h"
#include "state/shell_state.h"
#include "status_bar/status_bar.h"
#include "tests/shell/clock_fixture.h"

using namespace plat;

namespace {

// Each test fills its own solar state, but the composed line lands in the global Status, where
// Line reads it back. The start in SetUp creates the bar whose width and text measurements the
// tests depend on.
class StatusLineTest : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    Start();
    // The month counts from zero, so 1 is February. The 59 seconds show that the line cuts the
    // time to 07:08 and does not round it up.
    state.displayClock = *CalendarToClock({2026, 1, 5, 0, 7, 8, 59});  // Thu Feb 05 07:08:59
    state.zoneHours = 1.0;
    state.sunriseHours = 7.5;
    state.sunsetHours = 17.25;
  }
  std::string Line() {
    ComposeStatusLine(state);
    return Status.StatusText;
  }
  // Measures on the bar's own device context, so the result is in the pixels of that window.
  int Width(const char* text) {
    const HDC dc = GetDC(Shell.StatusBar);
    SIZE size;
    GetTextExtentPoint(dc, text, int(std::strlen(text)), &size);
    ReleaseDC(Shell.StatusBar, dc);
    return size.cx;
  }
  void BarWidth(int client) {
    // The bar's border takes a pixel a side.
    MoveWindow(Shell.StatusBar, 0, 0, client + 2, Shell.CaptionHeight, TRUE);
  }
  SolarState state;
};

TEST_F(StatusLineTest, Formats) {
  // Sunrise -1 with sunset 1 stands for polar night, and the reverse for polar day. Unlike the
  // clock time, event times are rounded to the minute: 7 - 15/3600 hours is 06:59:45 and shows as
  // 07:00.
  const struct {
    double zone, sunrise, sunset;
    const char* line;
  } cases[] = {
      {1.0, 7.5, 17.25, "Thu Feb 05 07:08 2026  TZ: +1.0  Sunrise: 07:30  Sunset: 17:15"},
      {-3.5, 0.0, 24.0, "Thu Feb 05 07:08 2026  TZ: -3.5  Sunrise: 00:00  Sunset: 24:00"},
      {0.0, 7 - 15 / 3600.0, 16.0, "Thu Feb 05 07:08 2026  TZ: +0.0  Sunrise: 07:00  Sunset: 16:00"},
      {1.0, -1.0, 1.0, "Thu Feb 05 07:08 2026  TZ: +1.0  Polar Night"},
      {1.0, 1.0, -1.0, "Thu Feb 05 07:08 2026  TZ: +1.0  Polar Day"},
      // Zones of quarter hours in full; a date near the polar circles without one event.
      {5.75, 6.25, NoEvent, "Thu Feb 05 07:08 2026  TZ: +5.75  Sunrise: 06:15  Sunset: --:--"},
      {-9.5, NoEvent, 0.5, "Thu Feb 05 07:08 2026  TZ: -9.5  Sunrise: --:--  Sunset: 00:30"},
      {12.75, 7.5, 17.25, "Thu Feb 05 07:08 2026  TZ: +12.75  Sunrise: 07:30  Sunset: 17:15"},
  };
  for (const auto& c : cases) {
    state.zoneHours = c.zone;
    state.sunriseHours = c.sunrise;
    state.sunsetHours = c.sunset;
    EXPECT_EQ(Line(), c.line);
  }
}

TEST_F(StatusLineTest, ANarrowBarDropsPiecesIndependently) {
  // These values select the polar day text, a single piece that competes with the zone for room.
  state.sunriseHours = 1.0;
  state.sunsetHours = -1.0;
  const char* date = "Thu Feb 05 07:08 2026";
  const int dateWidth = Width(date);
  const int zone = Width("  TZ: +1.0");
  const int polar = Width("  Polar Day");
  // With equal widths neither piece would be the narrower one, and the checks below could not tell
  // which was dropped.
  ASSERT_NE(polar, zone);
  // Only the narrower piece fits beside the date: it is appended without the other.
  const int narrower = std::min(zone, polar);
  // One pixel more than the two widths together is the smallest bar that still takes the piece.
  BarWidth(dateWidth + narrower + 1);
  EXPECT_EQ(Line(), std::string(date) + (polar < zone ? "  Polar Day" : "  TZ: +1.0"));
  BarWidth(dateWidth + narrower);  // the sum must be less than the width
  EXPECT_EQ(Line(), date);
  BarWidth(dateWidth + zone + polar + 1);
  EXPECT_EQ(Line(), std::string(date) + "  TZ: +1.0  Polar Day");
}

TEST_F(StatusLineTest, BarShowsTheTextItIsSent) {
  // The message carries the text's address in its first parameter.
  EXPECT_EQ(SendMessage(Shell.StatusBar, StatusTextMessage, 0, 0), 0);  // no address: no change
  const std::string before = Status.StatusText;
  EXPECT_FALSE(before.empty());
  const std::string longText(300, 'x');
  SendMessage(Shell.StatusBar, StatusTextMessage, reinterpret_cast<WPARAM>(longText.c_str()), 0);
  // Text of 300 characters is cut to 255.
  EXPECT_EQ(std::strlen(Status.StatusText), 255u);
}

TEST_F(StatusLineTest, PreparingMapUntilTheFirstPaint) {
  // Looks at a newly made state, because SetUp has already started the clock and the global one
  // may hold a composed line.
  EXPECT_STREQ(StatusBarState{}.StatusText, "Preparing Map ...");
}

}  // namespace
