/*
 * Finds which values of a saved place the ephemeris would replace, by applying its own limits to a
 * copy and comparing the two. The place passed in is not changed; LoadSettings prints the note and
 * goes on with the place as saved.
 */
#include "shell/place_limits.h"

#include <cstdio>

#include "ephemeris/calendar.h"
#include "platform/files/quoted.h"
#include "platform/window/profile.h"

namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

std::string ReplacedPlaceNote(const LocationSettings& place) {
  // The ephemeris's own limits decide, on a record whose date is in range.
  SolarState limited;
  limited.year = ReplacementYear;
  limited.month = limited.day = 1;
  limited.longitude = place.longitude;
  limited.latitude = place.latitude;
  // A followed system zone makes the stored hours irrelevant, so 0 stands in and no zone is
  // reported below.
  limited.zoneHours = place.systemZone != 0 ? 0 : place.zoneHours;
  ApplyValidityLimits(limited);
  std::string replaced;
  const auto note = [&](const char* what, double read, double used) {
    if (read == used) return;
    // Only the first entry carries the verb: "longitude 400 is computed as 0, latitude 95 as 50".
    replaced += (replaced.empty() ? "" : ", ") + std::string(what) + " " + Number(read) +
                (replaced.empty() ? " is computed as " : " as ") + Number(used);
  };
  note("longitude", place.longitude, limited.longitude);
  note("latitude", place.latitude, limited.latitude);
  if (place.systemZone == 0) note("zone", place.zoneHours, limited.zoneHours);
  if (replaced.empty()) return "";
  return plat::QuotedPath(plat::ProfilePath()) + ": Location out of range: " + replaced +
         "; set the place in the Location dialog";
}
