// A long accelerated run through the real window procedures leaves as many drawing objects,
// windows, menus and timers as there were before it.
#include <gtest/gtest.h>

#include "platform/draw/gdi.h"
#include "platform/window/user.h"
#include "state/map_view_state.h"
#include "tests/shell/clock_fixture.h"
#include "tests/soak/clock_soak.h"

using namespace plat;

namespace {

using SoakTest = ClockTest;

TEST_F(SoakTest, TenThousandWeeklyTicksLeaveNothingBehind) {
  Start();
  AccelerateByTheWeek();
  RunSoak(600);  // icons, fonts and dialog resources load once
  const GdiObjectCounts gdi = GetGdiObjectCounts();
  const UserObjectCounts user = GetUserObjectCounts();
  const std::int64_t clock = MapView.Solar.displayClock;
  RunSoak(9600);
  // A week a tick; the clock runs on while a dialog is open too.
  const std::int64_t week = 7 * 86400;
  EXPECT_GE(MapView.Solar.displayClock - clock, 9600 * week);
  EXPECT_EQ((MapView.Solar.displayClock - clock) % week, 0);
  EXPECT_EQ(GetGdiObjectCounts(), gdi);
  EXPECT_EQ(GetUserObjectCounts(), user);
  EXPECT_GT(gdi.Total(), 0);
  EXPECT_GT(user.windows, 0);
}

}  // namespace
