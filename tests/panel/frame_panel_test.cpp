// The readout panel in the composed map frame and in `lumivane snapshot`.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ephemeris/display_clock.h"
#include "ephemeris/solar_tick.h"
#include "map/base_map.h"
#include "map/frame.h"
#include "panel/digit_strip.h"
#include "panel/readout_panel.h"
#include "pixel_checks.h"
#include "shell/snapshot_command.h"
#include "state/program_records.h"

namespace {

using namespace plat;

constexpr int W = 200, H = 100;

class FramePanelTest : public DigitStripTest {
 protected:
  void SetUp() override {
    DigitStripTest::SetUp();
    SetObserverPlace({0.0, 50.0, 0.0, 0});
    const HDC screen = CreateCompatibleDC(nullptr);
    RebuildMapBitmaps(screen, {0, 0, W, H});
    DeleteDC(screen);
  }
  void TearDown() override {
    FreeMapBitmaps();
    DigitStripTest::TearDown();
  }
  // The frame of 2026-12-16 13:30 local (and Universal) time with this panel.
  void Compose(const Canvas& target, int16_t panelMode) {
    SetObserverPlace(ObserverPlace());  // the day's events computed afresh for each frame
    SolarState state{};
    state.displayClock = *CalendarToClock({2026, 11, 16, 0, 13, 30, 0});
    ComposeFrame({0, 0, W, H}, target.dc(), state, panelMode);
  }
};

TEST_F(FramePanelTest, PanelIsLaidOverTheMapOnlyWhenSelected) {
  Canvas plain(W, H), withPanel(W, H);
  Compose(plain, 0);
  Compose(withPanel, 2);
  const LedCells clock{1, 3, 3, 0};
  EXPECT_TRUE(FigureAt(withPanel, 1, 1, clock));
  EXPECT_TRUE(FigureAt(withPanel, 1, 17, clock));  // Universal Time at zone 0
  EXPECT_FALSE(FigureAt(plain, 1, 1, clock));
  // Outside the two rows, figure and label box, the frames are the same.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool inPanel = x >= 1 && x < 82 && y >= 1 && y < 33;
      if (!inPanel) {
        ASSERT_EQ(plain.At(x, y), withPanel.At(x, y)) << x << ", " << y;
      }
    }
}

// A PNG file read back into a canvas of its size.
void ReadPngInto(const std::string& path, Canvas& canvas) {
  int width = 0, height = 0;
  const std::vector<plat::COLORREF> pixels = lumivane::test::ReadPng(path.c_str(), &width, &height);
  ASSERT_EQ(pixels.size(), std::size_t(width) * std::size_t(height)) << path;
  ASSERT_FALSE(pixels.empty()) << path;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(canvas.dc(), x, y, pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]);
}

// Bad selections are refused with the other bad options (tests/shell).
class SnapshotPanel : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramRecords(); }
  void TearDown() override { ResetProgramRecords(); }
};

TEST_F(SnapshotPanel, ShowsTheSelectedPanelWithTheStrip) {
  const std::string path = testing::TempDir() + "snapshot-panel.png";
  for (const int16_t mode : {6, 0}) {
    std::ostringstream out, err;
    const SnapshotCommandContext context{out, err, [] { return 0; }, [] { return LocationSettings{}; }};
    ASSERT_EQ(RunSnapshotCommand({"--at", "2026-12-16T13:30:00", "--size", "200x100", "--panel",
                                  std::to_string(mode), "-o", path},
                                 context),
              0)
        << err.str();
    Canvas snapshot(200, 100);
    ReadPngInto(path, snapshot);
    EXPECT_EQ(bool(FigureAt(snapshot, 1, 1, {1, 3, 3, 0})), mode != 0) << "panel " << mode;
    EXPECT_FALSE(DigitStrip) << "the strip is released after the snapshot";
  }
  std::remove(path.c_str());
}

}  // namespace
