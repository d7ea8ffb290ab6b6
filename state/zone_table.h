// The time zones the Location dialog offers, east of Greenwich positive.
#pragma once

struct ZoneEntry {
  double hours;
  const char* text;  // as the list shows it
};

constexpr int ZoneCount = 29;
extern const ZoneEntry ZoneTable[ZoneCount];
