// The extras the user may add to the map, each off unless chosen: the twilight bands and the
// marks of the sun's and the moon's places.
#pragma once

#include <cstdint>

struct MapExtrasState {
  std::int16_t Twilight = 0;    // graded bands between day and night
  std::int16_t SunAndMoon = 0;  // marks at the subsolar and sublunar points
};
// Owner: shell/ (the settings, the system menu's checked items, the snapshot command's options).
inline MapExtrasState MapExtras;
