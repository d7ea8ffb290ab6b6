// Records for a local date and time at a place, as the tick would fill them.
#pragma once

#include "ephemeris/solar_state.h"

struct Moment {
  int year, month, day, hour, minute, second;
};

struct Place {
  double longitude = 0, latitude = 0, zoneHours = 0;
  int daylightSaving = 0;
};

inline SolarState RecordFor(Moment m, Place p = {}) {
  SolarState s;
  s.year = m.year;
  s.month = m.month;
  s.day = m.day + (m.hour + m.minute / 60.0 + m.second / 3600.0) / 24.0;
  s.longitude = p.longitude;
  s.latitude = p.latitude;
  s.zoneHours = p.zoneHours;
  s.daylightSaving = std::int16_t(p.daylightSaving);
  return s;
}
