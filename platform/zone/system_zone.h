// The system's time zone as the C library reads it: from TZ, else /etc/localtime.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// The offset in force at a moment (seconds since 1970, Universal Time).
struct SystemOffset {
  long secondsEast = 0;  // local clock time = Universal Time + this
  bool daylightSaving = false;
};
SystemOffset SystemOffsetAt(std::int64_t universalSeconds);

// The zone's name in the time zone database ("Europe/Berlin"): TZ without its leading colon,
// or the path /etc/localtime links to below a "zoneinfo" folder; empty when neither names one.
std::string SystemZoneName();

struct ZonePlace {
  double longitude = 0;  // degrees, east positive
  double latitude = 0;   // degrees, north positive
};

// Where the principal city of the named zone lies, from the database's zone1970.tab (in TZDIR,
// else /usr/share/zoneinfo); nothing for a name the table does not list.
std::optional<ZonePlace> PrincipalPlaceOf(const std::string& zoneName);

// The same from a table's text, as zone1970.tab writes it.
std::optional<ZonePlace> PrincipalPlaceIn(const std::string& table, const std::string& zoneName);

}  // namespace plat
