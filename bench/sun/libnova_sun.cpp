// The floor for `lumivane sun --stdin`: the same cases through Debian's libnova, one line of
// the same quantities a case, read and written as the clock's command does (whole blocks,
// shortest round-trip numbers), so that the two differ in the astronomy only.
#include <libnova/julian_day.h>
#include <libnova/nutation.h>
#include <libnova/precession.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>
#include <libnova/earth.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Append(std::string& out, const char* key, double value) {
  char buffer[32];
  out += key;
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

double Hours(double value) { return value - 24 * std::floor(value / 24); }

// The local clock hours of an event's Julian Day.
double LocalHours(double eventJd, double zoneHours) { return Hours((eventJd + 0.5) * 24 + zoneHours); }

bool Answer(std::string_view line, std::string& out) {
  ln_zonedate local{};
  double place[3];
  int dst = 0;
  if (std::sscanf(std::string(line).c_str(), "%d-%d-%dT%d:%d:%lf %lf %lf %lf %d", &local.years, &local.months,
                  &local.days, &local.hours, &local.minutes, &local.seconds, &place[0], &place[1], &place[2],
                  &dst) != 10)
    return false;
  const double zone = place[2] + dst;
  local.gmtoff = long(zone * 3600);
  const double jd = ln_get_julian_local_date(&local);
  ln_lnlat_posn observer{place[0], place[1]};

  ln_equ_posn mean;  // referred to the equinox of J2000: the clock's are of the date
  ln_get_solar_equ_coords(jd, &mean);
  ln_equ_posn sun;
  ln_get_equ_prec(&mean, jd, &sun);
  ln_nutation nutation;
  ln_get_nutation(jd, &nutation);
  // Equation of time from the sun's mean longitude (degrees), in minutes.
  const double t = (jd - 2451545.0) / 365250;
  const double meanLongitude = 280.4664567 + 360007.6982779 * t + 0.03032028 * t * t;
  const double equation = std::remainder(
      meanLongitude - 0.0057183 - sun.ra + nutation.longitude * std::cos(nutation.ecliptic * M_PI / 180), 360) * 4;
  const double greenwichSidereal = ln_get_mean_sidereal_time(jd);
  const double universal = Hours((jd + 0.5) * 24);
  ln_rst_time events;
  const int circumpolar = ln_get_solar_rst(jd, &observer, &events);

  Append(out, "{\"julianDay\":", jd);
  Append(out, ",\"universalHours\":", universal);
  Append(out, ",\"localClockHours\":", Hours(universal + zone));
  Append(out, ",\"greenwichSiderealHours\":", greenwichSidereal);
  Append(out, ",\"localSiderealHours\":", Hours(greenwichSidereal + place[0] / 15));
  Append(out, ",\"greenwichSolarHours\":", Hours(universal + equation / 60));
  Append(out, ",\"localSolarHours\":", Hours(universal + equation / 60 + place[0] / 15));
  Append(out, ",\"equationOfTime\":", equation);
  Append(out, ",\"sunDistance\":", ln_get_earth_solar_dist(jd));
  Append(out, ",\"rightAscension\":", sun.ra);
  Append(out, ",\"declination\":", sun.dec);
  Append(out, ",\"sunriseHours\":", circumpolar ? -1 : LocalHours(events.rise, zone));
  Append(out, ",\"sunsetHours\":", circumpolar ? -1 : LocalHours(events.set, zone));
  out += "}\n";
  return true;
}

}  // namespace

int main() {
  static char block[1 << 16];
  std::string pending;  // a line split across blocks
  std::string out;
  long number = 0;
  int status = 0;
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, stdin)) > 0;) {
    pending.append(block, got);
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      ++number;
      if (!Answer(std::string_view(pending).substr(start, end - start), out)) {
        std::fprintf(stderr, "libnova_sun: line %ld: not a case\n", number);
        status = 2;
      }
    }
    pending.erase(0, start);
    std::fwrite(out.data(), 1, out.size(), stdout);
    out.clear();
  }
  return std::fflush(stdout) == 0 ? status : 1;
}
