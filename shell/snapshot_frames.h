// Frames of the map view composed as the window composes them, on the headless platform, for
// one view size, panel selection and set of extras.
#pragma once

#include <cstdint>

#include "ephemeris/solar_state.h"
#include "platform/types.h"
#include "state/map_extras.h"

class SnapshotFrames {
 public:
  // Resets the headless platform, then builds the base map and holds the digit strip, as a
  // size change and the main window's creation do.
  SnapshotFrames(plat::SIZE size, std::int16_t panelMode, const MapExtrasState& extras);
  ~SnapshotFrames();
  SnapshotFrames(const SnapshotFrames&) = delete;
  SnapshotFrames& operator=(const SnapshotFrames&) = delete;

  // The frame the clock's first tick at this moment and place draws; the bitmap is the
  // same for every call and holds the latest frame.
  plat::HBITMAP At(std::int64_t displayClock, const LocationSettings& place);

 private:
  plat::RECT client_;
  std::int16_t panelMode_;
  MapExtrasState extras_;
  plat::HDC screen_;
  plat::HBITMAP picture_;
};
