/*
 * Composes map frames off screen into one bitmap that is reused from call to call. The constructor
 * sets up the headless platform, the digit strip and the map bitmaps, which At needs and the
 * destructor releases. At also writes the global SolarTick and the observer's place.
 */
#include "shell/snapshot_frames.h"

#include "ephemeris/solar_tick.h"
#include "map/base_map.h"
#include "map/frame.h"
#include "panel/digit_strip.h"
#include "platform/draw/gdi.h"
#include "platform/headless/headless.h"
#include "platform/window/program.h"

using namespace plat;

SnapshotFrames::SnapshotFrames(SIZE size, std::int16_t panelMode, const MapExtrasState& extras)
    : client_{0, 0, size.cx, size.cy}, panelMode_(panelMode), extras_(extras) {
  // No window is shown: the platform runs on its virtual screen.
  headless::Reset();
  LoadDigitStrip(ProgramInstance());
  screen_ = CreateCompatibleDC(nullptr);
  RebuildMapBitmaps(screen_, client_);
  picture_ = CreateCompatibleBitmap(screen_, size.cx, size.cy);
}

SnapshotFrames::~SnapshotFrames() {
  DeleteObject(picture_);
  DeleteDC(screen_);
  FreeMapBitmaps();
  FreeDigitStrip();
}

HBITMAP SnapshotFrames::At(std::int64_t displayClock, const LocationSettings& place) {
  // Starts from an empty tick state, so a frame does not depend on the one drawn before it.
  SolarTick = {};
  SetObserverPlace(place);
  SolarState state;
  state.displayClock = displayClock;
  const HBITMAP previous = SelectObject(screen_, picture_);
  ComposeFrame(client_, screen_, state, panelMode_, extras_);
  // Leaves picture_ selected in no device context, as GDI requires before a bitmap is deleted.
  SelectObject(screen_, previous);
  return picture_;
}
