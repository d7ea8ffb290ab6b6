// The time zones the Location dialog offers, east of Greenwich positive: every standard
// offset in use, each named by places whose standard offset it is.
#pragma once

struct ZoneEntry {
  double hours;
  const char* text;  // as the list shows it
};

constexpr int ZoneCount = 38;
extern const ZoneEntry ZoneTable[ZoneCount];
