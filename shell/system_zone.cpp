/*
 * Turns the platform's zone offset into zone hours and a daylight-saving flag, both as the rule
 * installed for the clock and as the start of a first place.
 */
#include "shell/system_zone.h"

#include <cmath>

#include "platform/zone/system_zone.h"

ZoneOffset SystemZoneOffsetAt(std::int64_t universalSeconds) {
  const plat::SystemOffset offset = plat::SystemOffsetAt(universalSeconds);
  // Saving counts as one hour and is taken out of the zone: 7200 seconds east with saving gives 2
  // - 1 = 1 zone hour and flag 1.
  const int saving = offset.daylightSaving ? 1 : 0;
  return {double(offset.secondsEast) / 3600 - saving, std::int16_t(saving)};
}

void InstallSystemZone() { InstallSystemZoneRules(SystemZoneOffsetAt); }

LocationSettings FirstStartPlace(std::int64_t now) {
  LocationSettings place;
  const ZoneOffset offset = SystemZoneOffsetAt(now);
  place.zoneHours = offset.zoneHours;
  place.daylightSaving = offset.daylightSaving;
  if (const auto city = plat::PrincipalPlaceOf(plat::SystemZoneName())) {
    // Two decimals, as the Location dialog shows and the profile keeps a place.
    place.longitude = std::round(city->longitude * 100) / 100;
    place.latitude = std::round(city->latitude * 100) / 100;
  }
  return place;
}
