#include "platform/zone/system_zone.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "platform/files/read_file.h"

namespace plat {

SystemOffset SystemOffsetAt(std::int64_t universalSeconds) {
  // localtime_r need not read TZ itself; tzset reads it again only when it changed.
  tzset();
  const std::time_t t = std::time_t(universalSeconds);
  std::tm fields{};
  if (!localtime_r(&t, &fields)) return {};
  return {fields.tm_gmtoff, fields.tm_isdst > 0};
}

std::string SystemZoneName() {
  if (const char* tz = std::getenv("TZ"); tz && *tz) return tz[0] == ':' ? std::string(tz + 1) : std::string(tz);
  std::error_code ec;
  const std::filesystem::path link = std::filesystem::read_symlink("/etc/localtime", ec);
  if (ec) return {};
  const std::string path = link.lexically_normal().string();
  const std::string folder = "zoneinfo/";
  const std::size_t at = path.rfind(folder);
  return at == std::string::npos ? std::string() : path.substr(at + folder.size());
}

namespace {

// One coordinate of zone1970.tab: a sign, then degrees and minutes (and maybe seconds), with
// `degreeDigits` digits of degrees. Nothing when the text is not such a coordinate.
std::optional<double> Coordinate(const std::string& text, std::size_t degreeDigits) {
  if (text.size() != 1 + degreeDigits + 2 && text.size() != 1 + degreeDigits + 4) return std::nullopt;
  if (text[0] != '+' && text[0] != '-') return std::nullopt;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t count) { return std::stod(text.substr(at, count)); };
  double value = number(1, degreeDigits) + number(1 + degreeDigits, 2) / 60;
  if (text.size() == 1 + degreeDigits + 4) value += number(3 + degreeDigits, 2) / 3600;
  return text[0] == '-' ? -value : value;
}

}  // namespace

std::optional<ZonePlace> PrincipalPlaceIn(const std::string& table, const std::string& zoneName) {
  if (zoneName.empty()) return std::nullopt;
  std::istringstream lines(table);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    // codes TAB coordinates TAB zone [TAB comments]
    std::istringstream fields(line);
    std::string codes, coordinates, zone;
    if (!std::getline(fields, codes, '\t') || !std::getline(fields, coordinates, '\t') ||
        !std::getline(fields, zone, '\t'))
      continue;
    if (zone != zoneName) continue;
    const std::size_t split = coordinates.find_first_of("+-", 1);
    if (split == std::string::npos) return std::nullopt;
    const auto latitude = Coordinate(coordinates.substr(0, split), 2);
    const auto longitude = Coordinate(coordinates.substr(split), 3);
    if (!latitude || !longitude || *latitude > 90 || *latitude < -90 || *longitude > 180 || *longitude < -180)
      return std::nullopt;
    return ZonePlace{*longitude, *latitude};
  }
  return std::nullopt;
}

std::optional<ZonePlace> PrincipalPlaceOf(const std::string& zoneName) {
  const char* dir = std::getenv("TZDIR");
  const std::string folder = dir && *dir ? dir : "/usr/share/zoneinfo";
  std::string why;
  // The table is some 30 kB; a few times that is no table.
  const auto table = ReadWholeFile(folder + "/zone1970.tab", 1 << 20, why);
  return table ? PrincipalPlaceIn(*table, zoneName) : std::nullopt;
}

}  // namespace plat
