#include "shell/saved_location.h"

#include <cstdio>

#include "platform/window/profile.h"

LocationSettings ReadSavedLocation() {
  LocationSettings place;
  unsigned int daylightSaving = unsigned(place.daylightSaving);
  char defaultText[128];
  std::snprintf(defaultText, sizeof defaultText, "% 5.2lf  % 5.2lf %lf %x", place.longitude, place.latitude,
                place.zoneHours, daylightSaving);
  char text[127];
  plat::GetProfileString("Lumivane", "Location", defaultText, text, sizeof text);
  // sscanf stops at the first field that does not convert and leaves the rest untouched.
  std::sscanf(text, "%lf %lf %lf %x", &place.longitude, &place.latitude, &place.zoneHours, &daylightSaving);
  place.daylightSaving = std::int16_t(daylightSaving);
  return place;
}
