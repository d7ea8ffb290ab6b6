/*
 * Works out the sun and moon for a moment and place and prints them as a text report or as JSON.
 * RunSunCommand reads the options, settles place and moment, and passes the SolarState from
 * FirstSolarTick on to the sky and moon calculations. The rotation fraction is not part of that
 * state: it is read from the global SolarTick, so it has to be taken after FirstSolarTick and
 * before the next case. With --stdin, RunStdin answers a stream of cases instead, with the solar
 * fields alone.
 */
#include "shell/sun_command.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <span>

#include "ephemeris/moon.h"
#include "ephemeris/solar_tick.h"
#include "platform/files/quoted.h"
#include "shell/line_reader.h"
#include "shell/output_check.h"
#include "shell/place_limits.h"

namespace {

// The shortest text that reads back as the same double.
void AppendNumber(std::string& out, double value) {
  // JSON has no notation for NaN or infinity. SunJson relies on this and passes NAN for a moonrise
  // or moonset that does not occur.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  // Without a precision, to_chars needs at most 24 characters for a double, so the buffer cannot
  // run out and the error code is not looked at.
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// ,"name":value for each field.
void AppendNumberFields(std::string& out, std::span<const std::pair<const char*, double>> fields) {
  // Every field brings its own leading comma, so the object must already hold one. The names go
  // out unescaped and must need no escaping.
  for (const auto& [name, value] : fields) {
    out += ",\"";
    out += name;
    out += "\":";
    AppendNumber(out, value);
  }
}

void AppendInteger(std::string& out, std::int64_t value) {
  // A 64-bit integer takes at most 20 characters with its sign.
  char buffer[24];
  out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Cuts the text off after 127 characters, so a pattern should cover no more than a line or so. The
// values must match the conversions exactly, such as a long for %ld.
std::string Format(const char* pattern, auto... values) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, pattern, values...);
  return buffer;
}

// hh:mm:ss of a time of day in hours, to the nearest second (24:00:00 can occur).
std::string Clock(double hours) {
  // Rounding once, before splitting, keeps a 60 out of the seconds: 1.99999 hours is 7199.964
  // seconds, which becomes 7200 and prints as 02:00:00.
  const long seconds = std::lround(hours * 3600);
  return Format("%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// hh:mm to the nearest minute, as the status line shows events.
std::string ClockMinutes(double hours) {
  // The sunrise and sunset fields can hold codes instead of times; HasEvent keeps those from being
  // printed as a time of day.
  if (!HasEvent(hours)) return "none this day";
  // Adding a half and cutting off rounds to the nearest minute, as long as hours is not negative:
  // 5.9999 gives 360.494, so 360 and 06:00.
  const int minutes = int(hours * 60 + 0.5);
  return Format("%02d:%02d", minutes / 60, minutes % 60);
}

// The sign is printed apart from the magnitude, because whole minutes alone would lose it: -0.5 is
// 30 seconds and prints as -0:30.
std::string SignedMinutes(double minutes) {
  const long seconds = std::lround(std::fabs(minutes) * 60);
  return Format("%c%ld:%02ld", minutes < 0 ? '-' : '+', seconds / 60, seconds % 60);
}

// Works on the magnitude in whole minutes, so zones off the full hour come out right: -3.5 is 210
// minutes and prints as UTC-03:30.
std::string ZoneText(double zoneHours) {
  const long minutes = std::lround(std::fabs(zoneHours) * 60);
  return Format("UTC%c%02ld:%02ld", zoneHours < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

const char* const SunHelp =
    "usage: lumivane sun [--at YYYY-MM-DDTHH:MM:SS] [--lon DEG] [--lat DEG] [--zone HOURS] [--dst 0|1]\n"
    "                    [--json] [--stdin]\n"
    "The solar state of the clock's first tick at a local clock time and place; defaults are the\n"
    "saved location and the current local time. --stdin reads one case a line,\n"
    "'YYYY-MM-DDTHH:MM:SS lon lat zone dst', and writes one JSON object a line.\n";

// A --stdin line longer than this is refused: no case needs more than a few dozen bytes.
constexpr std::size_t LongestCaseLine = 4096;

// Answers are written in blocks of about this size.
constexpr std::size_t AnswerBlock = 1 << 16;

// One --stdin line; on failure, error says why.
bool ParseCaseLine(std::string_view line, std::int64_t& clock, LocationSettings& place, std::string& error) {
  // The carriage return counts as a blank, so lines ending in CR LF parse like the others.
  constexpr std::string_view Blanks = " \t\r\v\f";
  std::string_view words[5];
  std::size_t count = 0;
  for (std::size_t at = line.find_first_not_of(Blanks); at != std::string_view::npos;
       at = line.find_first_not_of(Blanks, at)) {
    // For the last word find_first_of returns npos, and min turns that into the end of the line.
    const std::size_t end = std::min(line.find_first_of(Blanks, at), line.size());
    // Tested before the word is stored, so a sixth word cannot be written past the array. Setting
    // count to 0 sends the line into the same complaint as one with too few words.
    if (count == std::size(words)) {
      count = 0;  // one word too many
      break;
    }
    words[count++] = line.substr(at, end - at);
    at = end;
  }
  if (count != std::size(words)) {
    error = "expected 'YYYY-MM-DDTHH:MM:SS lon lat zone dst'";
    return false;
  }
  MomentOptions options;
  // In the order of the words on the line. Each word goes through the parser of the matching
  // command-line option, so both ways in accept the same values.
  const char* const names[] = {"--at", "--lon", "--lat", "--zone", "--dst"};
  for (std::size_t i = 0; i < count; ++i)
    if (TakeMomentOption(names[i], words[i], options, error) != OptionResult::Taken) return false;
  // The outputs are assigned only once all five words have been taken; a refused line leaves them
  // as they were.
  clock = *options.displayClock;
  place = options.location;
  return true;
}

// Answers case after case until the input ends or a write fails. A bad line is reported and passed
// over, and only remembered in status; input that cannot be read ends the run with 1 at once.
int RunStdin(const SunCommandContext& context) {
  std::string answers;  // JSON lines not yet written
  bool written = true;
  // Does nothing once a write has failed, so the failure is reported a single time; written then
  // also ends the loop.
  auto writeAnswers = [&] {
    if (answers.empty() || !written) return;
    errno = 0;
    context.out.write(answers.data(), std::streamsize(answers.size()));
    written = OutputArrived(context.out, context.err, "sun");
    answers.clear();
  };
  LineReader lines(context.in, LongestCaseLine, writeAnswers);
  int status = 0;
  std::string_view line;
  std::string error;
  // Blank and refused lines are counted too, so the number in a complaint is the line's place in
  // the input.
  for (long number = 1; written; ++number) {
    const LineReader::Result read = lines.Next(line);
    if (read == LineReader::Result::End) break;
    if (read == LineReader::Result::Unreadable) {
      writeAnswers();
      context.err << "lumivane sun: cannot read standard input: " << lines.Failure() << "\n";
      return 1;
    }
    // An editor may begin the input with a UTF-8 byte-order mark.
    if (number == 1 && read == LineReader::Result::Line && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (read == LineReader::Result::Line && IsBlankLine(line)) continue;
    std::int64_t clock = 0;
    LocationSettings place;
    if (read == LineReader::Result::TooLong) error = "longer than " + std::to_string(LongestCaseLine) + " bytes";
    // The test for TooLong comes first, so such a line is not parsed and keeps the error set just
    // above.
    if (read == LineReader::Result::TooLong || !ParseCaseLine(line, clock, place, error)) {
      writeAnswers();  // keeps the answers and the complaints in the order of the lines
      context.err << "lumivane sun: line " << number << ": " << error << "\n";
      status = 2;
      continue;
    }
    const SolarState state = FirstSolarTick(clock, place);
    AppendSolarStateJson(answers, state, SolarTick.RotationFraction);
    answers += '\n';
    // Collecting answers into blocks saves a write and a check for every line.
    if (answers.size() >= AnswerBlock) writeAnswers();
  }
  // Sends the last, partly filled block.
  writeAnswers();
  // A failed write outranks a bad line: the code is then 1, even if status is already 2.
  return written ? status : 1;
}

}  // namespace

std::string SolarStateJson(const SolarState& s, double rotationFraction) {
  std::string out;
  AppendSolarStateJson(out, s, rotationFraction);
  return out;
}

// Appends to out without clearing it, which lets RunStdin gather many objects in one string. The
// closing brace must stay the last character, since SunJson removes it to add fields.
void AppendSolarStateJson(std::string& out, const SolarState& s, double rotationFraction) {
  const std::pair<const char*, double> fields[] = {
      {"year", s.year},
      {"month", s.month},
      {"day", s.day},
      {"localClockHours", s.localClockHours},
      {"localSiderealHours", s.localSiderealHours},
      {"localSolarHours", s.localSolarHours},
      {"julianDay", s.julianDay},
      {"universalHours", s.universalHours},
      {"greenwichSiderealHours", s.greenwichSiderealHours},
      {"greenwichSolarHours", s.greenwichSolarHours},
      {"equationOfTime", s.equationOfTime},
      {"sunDistance", s.sunDistance},
      {"rightAscension", s.rightAscension},
      {"declination", s.declination},
      {"longitude", s.longitude},
      {"latitude", s.latitude},
      {"zoneHours", s.zoneHours},
      {"sunsetHours", s.sunsetHours},
      {"sunriseHours", s.sunriseHours},
  };
  out += "{\"displayClock\":";
  // Written as an integer on purpose: the shortest form of a double may use an exponent, which
  // would turn 1700000000 into 1.7e+09.
  AppendInteger(out, s.displayClock);
  AppendNumberFields(out, fields);
  out += ",\"daylightSaving\":";
  AppendInteger(out, s.daylightSaving);
  out += ",\"rotationFraction\":";
  AppendNumber(out, rotationFraction);
  // The polar codes read as times by mistake are easy to miss: say what the day holds. A day
  // near the polar circles can hold a sunset without a sunrise or the other way round.
  const char* events = IsPolarNight(s)               ? "polarNight"
                       : IsPolarDay(s)               ? "polarDay"
                       : !HasEvent(s.sunriseHours)   ? "noSunrise"
                       : !HasEvent(s.sunsetHours)    ? "noSunset"
                                                     : "normal";
  // The polar cases are tested first, so noSunrise and noSunset are said only of a day that is
  // neither polar night nor polar day.
  out += ",\"events\":\"";
  out += events;
  out += "\"}";
}

std::string SunJson(const SolarState& state, double rotationFraction, const SkyPlaces& sky, const MoonEvents& moon) {
  std::string out = SolarStateJson(state, rotationFraction);
  out.pop_back();  // the closing brace, for the sky's fields
  const std::pair<const char*, double> fields[] = {
      {"subsolarLongitude", sky.subsolarLongitude},
      {"subsolarLatitude", sky.subsolarLatitude},
      {"sublunarLongitude", sky.sublunarLongitude},
      {"sublunarLatitude", sky.sublunarLatitude},
      {"moonPhaseAngle", sky.moonPhaseAngle},
      {"moonIlluminatedFraction", sky.moonIlluminatedFraction},
      {"moonriseHours", moon.riseHours.value_or(NAN)},  // null on a date without one
      {"moonsetHours", moon.setHours.value_or(NAN)},
  };
  // The leading comma of the first field continues the object that was just reopened.
  AppendNumberFields(out, fields);
  out += "}";
  return out;
}

std::string SkyPlacesReport(const SkyPlaces& sky, const MoonEvents& moon) {
  // An empty optional reads the same as a value that HasEvent refuses inside ClockMinutes.
  auto event = [](const std::optional<double>& hours) { return hours ? ClockMinutes(*hours) : "none this day"; };
  // Built from one Format call per line because of that function's length limit. The lit fraction
  // is shown in percent, so 0.253 prints as 25.3 %.
  return Format("Subsolar point    longitude %.4f, latitude %.4f\n", sky.subsolarLongitude, sky.subsolarLatitude) +
         Format("Sublunar point    longitude %.4f, latitude %.4f\n", sky.sublunarLongitude, sky.sublunarLatitude) +
         Format("Moon phase        angle %.2f degrees, %.1f %% lit\n", sky.moonPhaseAngle,
                sky.moonIlluminatedFraction * 100) +
         "Moonrise          " + event(moon.riseHours) + "\nMoonset           " + event(moon.setHours) + "\n";
}

std::string SolarStateReport(const SolarState& s) {
  const CalendarFields c = ClockToCalendar(s.displayClock);
  std::string events;
  // On a polar day or night one sentence replaces both event lines. Otherwise ClockMinutes still
  // covers a day that lacks just one of the two.
  if (IsPolarNight(s))
    events = "Polar Night: the sun stays below the horizon all day\n";
  else if (IsPolarDay(s))
    events = "Polar Day: the sun stays above the horizon all day\n";
  else
    events = "Sunrise           " + ClockMinutes(s.sunriseHours) + "\nSunset            " +
             ClockMinutes(s.sunsetHours) + "\n";
  // The calendar's month counts from 0, hence the 1 added for display.
  return Format("Local date        %04d-%02d-%02d %02d:%02d:%02d\n", c.year, c.month + 1, c.day, c.hour, c.minute,
                c.second) +
         "Zone              " + ZoneText(s.zoneHours) + ", daylight saving " +
         (s.daylightSaving ? "on" : "off") + "\n" +
         Format("Place             longitude %.4f, latitude %.4f\n", s.longitude, s.latitude) +
         Format("Julian Day        %.6f\n", s.julianDay) +
         "Universal Time    " + Clock(s.universalHours) + "\n" +
         "Local clock       " + Clock(s.localClockHours) + "\n" +
         "Sidereal time     " + Clock(s.localSiderealHours) + " local, " + Clock(s.greenwichSiderealHours) +
         " Greenwich\n" +
         "Solar time        " + Clock(s.localSolarHours) + " local, " + Clock(s.greenwichSolarHours) +
         " Greenwich (apparent)\n" +
         "Equation of time  " + SignedMinutes(s.equationOfTime) + "\n" +
         Format("Right ascension   %.5f degrees\n", s.rightAscension) +
         Format("Declination       %+.5f degrees\n", s.declination) +
         Format("Distance          %.6f AU\n", s.sunDistance) + events;
}

int RunSunCommand(const std::vector<std::string>& args, const SunCommandContext& context) {
  MomentOptions options;
  bool json = false;
  bool fromStdin = false;
  bool momentGiven = false;
  auto fail = [&](const std::string& message) {
    context.err << "lumivane sun: " << message << "\n";
    return 2;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--json") {
      json = true;
    } else if (name == "--stdin") {
      fromStdin = true;
    } else if (name == "--help" || name == "-h") {
      errno = 0;
      context.out << SunHelp;
      return OutputArrived(context.out, context.err, "sun") ? 0 : 1;
    } else if (IsMomentOption(name)) {
      if (i + 1 >= args.size()) return fail(name + ": missing value");
      std::string error;
      if (TakeMomentOption(name, args[++i], options, error) == OptionResult::Bad) return fail(error);
      // Only noted here and judged after the loop, so --stdin is refused together with a moment or
      // place in whichever order they come.
      momentGiven = true;
    } else {
      return fail("unknown option " + plat::Quoted(name) + " (see lumivane sun --help)");
    }
  }
  if (fromStdin) {
    if (momentGiven) return fail("--stdin takes moment and place from its lines, not from options");
    // --json makes no difference on this path, which writes JSON in either case.
    return RunStdin(context);
  }
  const LocationSettings place = PlaceOf(options, context.savedPlace);
  // Values given as options are in range: what the ephemeris replaces came from the profile.
  if (const std::string note = ReplacedPlaceNote(place); !note.empty()) context.err << "lumivane sun: " << note << "\n";
  std::string error;
  const std::optional<std::int64_t> moment = DisplayClockFor(options, place, context.now(), error);
  // A moment that cannot be settled counts as a bad value and ends with 2, before anything is
  // written to out.
  if (!moment) return fail(error);
  const SolarState state = FirstSolarTick(*moment, place);
  const SkyPlaces sky = ComputeSkyPlaces(state);
  // Moonrise and moonset are worked out from the same state as the other figures, with the place's
  // zone clock passed in beside it.
  const MoonEvents moon = ComputeMoonEvents(state, ZoneClock(place));
  errno = 0;
  context.out << (json ? SunJson(state, SolarTick.RotationFraction, sky, moon) + "\n"
                       : SolarStateReport(state) + SkyPlacesReport(sky, moon));
  return OutputArrived(context.out, context.err, "sun") ? 0 : 1;
}
