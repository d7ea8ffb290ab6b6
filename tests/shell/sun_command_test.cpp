/*
 * Runs the sun command in-process and checks its exit status, standard output and standard error.
 * A SunCommandContext hands RunSunCommand its three streams, a clock and a saved place, so results
 * depend on neither the machine's time nor its settings. Many tests go through one helper with a
 * fixed clock and place; the others build a context to vary those, count profile reads or plug in
 * their own stream buffers. The expected statuses are 0 for success, 2 for refused input and 1
 * when output cannot be written. The stream buffers near the end imitate endless input, a failing
 * output and input that arrives line by line.
 */
#include "shell/sun_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

// A complete --stdin line in the order time, longitude, latitude, zone, daylight saving: 28
// characters and the newline. The length and endless-input tests build on it, so it has to stay a
// case the command answers.
const char* const OneCase = "1994-03-21T00:00:00 0 50 0 0\n";

// What one run leaves behind. Keeping the two streams apart lets a test show that a refused
// request put nothing on standard output.
struct Outcome {
  int status;
  std::string out, err;
};

// Runs the command at a clock of 764208000 with longitude 0, latitude 50, zone 0 and no daylight
// saving saved. A test that gives only some options gets the rest from these, so changing them
// shifts expected values in many tests.
Outcome Sun(std::vector<std::string> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const SunCommandContext context{in, out, err, [] { return 764208000; },  // 1994-03-21 00:00
                                  [] { return LocationSettings{0, 50, 0, 0}; }};
  const int status = RunSunCommand(args, context);
  return {status, out.str(), err.str()};
}

// The number after "key": in a JSON line.
double JsonNumber(const std::string& json, const std::string& key) {
  // The opening quote in the search text keeps "longitude" from matching inside
  // "subsolarLongitude".
  const auto at = json.find("\"" + key + "\":");
  EXPECT_NE(at, std::string::npos) << key;
  // Skips the key plus two quotes and a colon: for "year" that is 4 + 3 = 7 characters. strtod
  // then stops at the comma. A null reads as 0 here, so tests for null look for the text instead.
  return std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

TEST(SunCommand, JsonHasEveryFieldInOrderWithFullPrecision) {
  const Outcome r = Sun({"--at", "2000-01-01T12:00:00", "--lon", "0", "--lat", "50", "--zone", "0", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const char* keys[] = {"displayClock", "year", "month", "day", "localClockHours", "localSiderealHours",
                        "localSolarHours", "julianDay", "universalHours", "greenwichSiderealHours",
                        "greenwichSolarHours", "equationOfTime", "sunDistance", "rightAscension", "declination",
                        "longitude", "latitude", "zoneHours", "sunsetHours", "sunriseHours", "daylightSaving",
                        "rotationFraction", "events", "subsolarLongitude", "subsolarLatitude",
                        "sublunarLongitude", "sublunarLatitude", "moonPhaseAngle", "moonIlluminatedFraction",
                        "moonriseHours", "moonsetHours"};
  // Each key has to start after the one before it. Starting from 0 works for the first key too,
  // because the opening brace holds position 0 and puts "displayClock" at 1.
  std::size_t last = 0;
  for (const char* key : keys) {
    const auto at = r.out.find(std::string("\"") + key + "\":");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key;
    last = at;
  }
  // Julian days change at noon, so 12:00 in zone 0 on this date is a whole number and can be
  // compared exactly.
  EXPECT_EQ(JsonNumber(r.out, "julianDay"), 2451545.0);
  EXPECT_NEAR(JsonNumber(r.out, "declination"), -23.03289, 5e-6);
  EXPECT_EQ(r.out.back(), '\n');
}

TEST(SunCommand, JsonNumbersAreShortestAndReadBackAsTheSameDouble) {
  // Values that a fixed number of digits would spoil: the ends of the double range, neighbours of
  // 1 and 24 that differ in the last bit, sums that are not quite their decimal look, and negative
  // zero.
  const double awkward[] = {0.1,
                            1.0 / 3,
                            0.1 + 0.2,
                            -0.0,
                            5e-324,  // the least denormal
                            DBL_MIN,
                            DBL_MAX,
                            -DBL_MAX,
                            std::nextafter(1.0, 2.0),
                            std::nextafter(24.0, 0.0),
                            9007199254740993.0,  // 2^53 + 1 rounds to 2^53
                            1e21,
                            1e22,
                            123456789012345680.0,
                            1e-7,
                            2451545.0,
                            -68766233.5,
                            4.35,
                            2.0 / 3 * 1e-300};
  for (const double value : awkward) {
    SolarState state;
    state.declination = value;
    // The value goes in twice, as a field of the state and as the separate argument that is
    // printed as rotationFraction, so both ways into the JSON are checked.
    const std::string json = SolarStateJson(state, value);
    const double back = JsonNumber(json, "declination");
    EXPECT_EQ(back, value) << json;
    // Negative zero compares equal to zero, so the equality above would not notice a lost minus
    // sign.
    EXPECT_EQ(std::signbit(back), std::signbit(value)) << json;
    EXPECT_EQ(JsonNumber(json, "rotationFraction"), value) << json;
  }
  SolarState state;
  state.declination = 0.1;
  state.latitude = -8.9906;
  // JSON has no spelling for NaN or infinity; both have to come out as null to keep the line
  // parseable.
  state.sunDistance = std::numeric_limits<double>::quiet_NaN();
  const std::string json = SolarStateJson(state, std::numeric_limits<double>::infinity());
  // The comma is part of the search text: 0.10000000000000001 would read back as the same double
  // but fail here, which is how the shortest form is proved.
  EXPECT_NE(json.find("\"declination\":0.1,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"latitude\":-8.9906,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"sunDistance\":null,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"rotationFraction\":null,"), std::string::npos) << json;
}

TEST(SunCommand, DefaultsAreTheSavedPlaceAndTheCurrentTime) {
  const Outcome r = Sun({"--json"});
  // The saved zone and daylight saving are both 0, so the local clock equals the system clock
  // without any shift.
  EXPECT_EQ(JsonNumber(r.out, "displayClock"), 764208000);
  EXPECT_EQ(JsonNumber(r.out, "latitude"), 50);
  EXPECT_NEAR(JsonNumber(r.out, "sunriseHours"), 6.015, 0.0005);
}

// The present is Universal Time; the local clock is that plus the zone and daylight saving.
TEST(SunCommand, ThePresentIsUniversalTimeShownInTheSavedZone) {
  // A zone east of Greenwich, one to the west with daylight saving, and no shift at all. For -3.5
  // with saving 1 the shift is -2.5 hours, or -9000 seconds, giving a display clock of 764199000,
  // which is 21:30 on the previous day.
  const struct {
    double zone;
    int saving;
  } cases[] = {{5.75, 0}, {-3.5, 1}, {0.0, 0}};
  for (const auto& c : cases) {
    const double zone = c.zone;
    const int saving = c.saving;
    std::istringstream in;
    std::ostringstream out, err;
    const SunCommandContext context{in, out, err, [] { return 764208000; },
                                    [&] { return LocationSettings{0, 50, zone, std::int16_t(saving)}; }};
    ASSERT_EQ(RunSunCommand({"--json"}, context), 0) << err.str();
    // Universal time stays at midnight whatever the zone. If the clock were taken as local time,
    // this would move by the zone instead.
    EXPECT_NEAR(JsonNumber(out.str(), "universalHours"), 0, 1e-6) << zone;
    EXPECT_EQ(JsonNumber(out.str(), "displayClock"), 764208000 + (zone + saving) * 3600) << zone;
  }
}

TEST(SunCommand, ASystemClockOutsideTheComputedYearsIsRefused) {
  std::istringstream in;
  std::ostringstream out, err;
  // One second after the last local time accepted in zone 0. The moment comes from the clock and
  // not from an option, so the message has to name the clock and point to --at.
  const SunCommandContext context{in, out, err, [] { return std::int64_t(10413792000); },  // 2300-01-01
                                  [] { return LocationSettings{0, 50, 0, 0}; }};
  EXPECT_EQ(RunSunCommand({}, context), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "lumivane sun: the system clock reads 2300-01-01T00:00:00, and the ephemeris computes local times from "
            "1100-01-01T00:00:00 to 2299-12-31T23:59:59 only: give the moment with --at\n");
}

// The saved place is read only for the fields the options leave out: --stdin and a full set
// of place options never read the profile.
TEST(SunCommand, TheSavedPlaceFillsOnlyWhatTheOptionsLeaveOut) {
  // Counts calls to the saved-place callback across all three runs below, so the order of the runs
  // and checks matters.
  int reads = 0;
  auto run = [&](std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const SunCommandContext context{in, out, err, [] { return 764208000; }, [&] {
                                      ++reads;
                                      return LocationSettings{10, 20, 3, 1};
                                    }};
    EXPECT_EQ(RunSunCommand(args, context), 0) << err.str();
    return out.str();
  };
  const std::string some = run({"--json", "--lat", "-30", "--dst", "0"});
  // Longitude and zone were both missing, yet one read serves them both.
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(JsonNumber(some, "longitude"), 10);
  EXPECT_EQ(JsonNumber(some, "latitude"), -30);
  EXPECT_EQ(JsonNumber(some, "zoneHours"), 3);
  EXPECT_EQ(JsonNumber(some, "daylightSaving"), 0);
  run({"--stdin"}, "1994-03-21T00:00:00 0 50 0 0\n");
  run({"--json", "--lon", "1", "--lat", "2", "--zone", "3", "--dst", "1"});
  // Still 1: neither the --stdin run nor the run with all four place options asked for the saved
  // place.
  EXPECT_EQ(reads, 1);
}

// A saved place the ephemeris cannot compute for is computed with its replacements, said in
// one line naming the profile; values the options give are in range and say nothing.
TEST(SunCommand, AnOutOfRangeSavedPlaceIsSaidInOneLine) {
  // The message quotes this name, while the place itself still comes from each case's callback.
  // The variable belongs to the whole process, so it is removed at the end; the checks in between
  // are the non-fatal kind, so a failed one does not skip the removal.
  setenv("LUMIVANE_PROFILE", "saved.ini", 1);
  // Each saved place lists longitude, latitude, zone and daylight saving; a null text means
  // standard error stays empty. The first case names three replaced fields in one line. The fourth
  // has the same bad place but gives all three by option, so there is nothing to report. Zones 14
  // and -12 are the ends of the range and draw no complaint.
  const struct {
    LocationSettings saved;
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{400, 95, 15, 2}, {"--json"}, "longitude 400 is computed as 0, latitude 95 as 50, zone 15 as 0"},
      {{0, NAN, -13, 0}, {"--json"}, "latitude nan is computed as 50, zone -13 as 0"},
      {{-181, 50, 14, 0}, {"--json"}, "longitude -181 is computed as 0"},
      {{400, 95, 15, 0}, {"--json", "--lon", "0", "--lat", "50", "--zone", "0"}, nullptr},
      {{0, 50, -12, 0, 0}, {"--json"}, nullptr},
  };
  for (const auto& c : cases) {
    std::istringstream in;
    std::ostringstream out, err;
    const SunCommandContext context{in, out, err, [] { return 764208000; }, [&] { return c.saved; }};
    EXPECT_EQ(RunSunCommand(c.args, context), 0);
    // Compares the whole of standard error, so a second line or an extra field in the list would
    // fail.
    EXPECT_EQ(err.str(), c.said ? std::string("lumivane sun: 'saved.ini': Location out of range: ") + c.said +
                                      "; set the place in the Location dialog\n"
                                : "");
    // The replacements must reach the computation and not just the message: longitude 0 and
    // latitude 50 appear in the answer.
    if (c.said) {
      EXPECT_EQ(JsonNumber(out.str(), "longitude"), 0) << c.said;
      EXPECT_EQ(JsonNumber(out.str(), "latitude"), 50) << c.said;
    }
  }
  unsetenv("LUMIVANE_PROFILE");
}

TEST(SunCommand, ReportForPeople) {
  const Outcome day = Sun({});
  // The JSON test has sunrise near 6.015 hours, which is 0.9 minutes past six. The report shows
  // 06:01, so times are rounded to the nearest minute and not cut off.
  EXPECT_NE(day.out.find("Sunrise           06:01"), std::string::npos) << day.out;
  EXPECT_NE(day.out.find("Local date        1994-03-21 00:00:00"), std::string::npos);
  EXPECT_NE(day.out.find("Equation of time  -7:23"), std::string::npos);
  // The moon as astronomy-engine has it: -58.0047, -10.9006, phase angle 122.666, 0.2301 lit.
  const std::string moon = Sun({"--at", "2000-01-01T12:00:00", "--zone", "0"}).out;
  EXPECT_NE(moon.find("Sublunar point    longitude -58.00"), std::string::npos) << moon;
  // The lit fraction 0.2301 is printed as a percentage with one decimal, 23.0, and the angle
  // 122.666 with two, 122.67.
  EXPECT_NE(moon.find("Moon phase        angle 122.67 degrees, 23.0 % lit\n"), std::string::npos) << moon;
  // At Bonn on 3 January 2024 the moon sets at 11:58 (astronomy-engine: 11.964 h) and does not rise.
  const std::string noRise = Sun({"--at", "2024-01-03T12:00:00", "--lon", "7.1", "--lat", "50.73", "--zone", "1"}).out;
  // One search text spans both lines, which also fixes their order. The missing moonrise is worded
  // here and is null in the JSON below.
  EXPECT_NE(noRise.find("Moonrise          none this day\nMoonset           11:58\n"), std::string::npos) << noRise;
  const std::string json = Sun({"--at", "2024-01-03T12:00:00", "--lon", "7.1", "--lat", "50.73", "--zone", "1", "--json"}).out;
  EXPECT_NE(json.find("\"moonriseHours\":null,"), std::string::npos) << json;
  // At latitude 80 the sun does not set at the June solstice and does not rise at the December
  // one, so the report has to say so in words.
  EXPECT_NE(Sun({"--at", "1994-06-21T00:00:00", "--lat", "80"}).out.find("Polar Day"), std::string::npos);
  EXPECT_NE(Sun({"--at", "1994-12-21T00:00:00", "--lat", "80"}).out.find("Polar Night"), std::string::npos);
}

TEST(SunCommand, BadOptionsGiveOneLineAndExitCodeTwo) {
  // Each entry breaks one rule: a day that does not exist, year 0, a blank in place of the T, text
  // or nan for a number, a value too large for a double, a missing value, an unknown option,
  // --stdin mixed with a place option, two signs. The range cases lie just past an end, and 5.8
  // hours is 23.2 quarters.
  const std::vector<std::string> bad[] = {
      {"--at", "1994-02-30T00:00:00"}, {"--at", "0000-12-31T23:59:59"}, {"--at", "1994-03-21 00:00"},
      {"--lon", "east"},               {"--lat", "nan"},                {"--zone", "1e999"},
      {"--dst", "2"},                  {"--lat"},                       {"--colour"},
      {"--stdin", "--lat", "1"},       {"--lon", "+-7"},
      // Out of range: the ephemeris would answer for a replacement place.
      {"--lon", "180.01"},             {"--lon", "-181"},               {"--lat", "95"},
      {"--lat", "-90.5"},              {"--zone", "14.25"},             {"--zone", "-12.25"},
      {"--zone", "5.8"},  // zones run in quarter hours
  };
  for (const auto& args : bad) {
    const Outcome r = Sun(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_TRUE(r.out.empty()) << args[0];
    // Exactly one newline means exactly one message, and the next check wants the option at fault,
    // the first argument of each entry, named in it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(args[0]), std::string::npos) << r.err;
  }
}

// Escape sequences and NUL bytes never reach the terminal; a huge value is not echoed whole.
TEST(SunCommand, BadValuesAreQuotedSafely) {
  // The length 12 is given because the text ends in a NUL byte, at which a plain C string would
  // stop. Control bytes come back as a backslash, x and two hex digits.
  EXPECT_EQ(Sun({"--lat", std::string("5\x1b]0;owned\a\0", 12)}).err,
            "lumivane sun: --lat '5\\x1B]0;owned\\x07\\x00': expected a number\n");
  const Outcome huge = Sun({"--at", std::string(10'000'000, '1')});
  EXPECT_EQ(huge.status, 2);
  // The message must stay short however long the value is; it gives the start of the value and its
  // full size in bytes.
  EXPECT_LT(huge.err.size(), 200u) << huge.err.substr(0, 200);
  EXPECT_NE(huge.err.find("'... (10000000 bytes): expected a local time"), std::string::npos)
      << huge.err.substr(0, 200);
  // An unknown option name is user text as well, so it is escaped in the same way as a value.
  EXPECT_EQ(Sun({"--\x1b[2J"}).err, "lumivane sun: unknown option '--\\x1B[2J' (see lumivane sun --help)\n");
}

TEST(SunCommand, RangeEndsAndFourDigitYearsAreAccepted) {
  // The range ends themselves are valid, for both signs. The zones in between are whole quarters:
  // 5.75 is 23 of them and 12.75 is 51.
  const std::vector<std::string> good[] = {
      {"--lon", "-180", "--lat", "90", "--zone", "14"},
      {"--lon", "180", "--lat", "-90", "--zone", "-12"},
      {"--zone", "5.75"},
      {"--zone", "-9.5"},
      {"--zone", "12.75"},
      {"--at", "2038-01-19T03:14:08"},  // past the old 32-bit clock
      {"--at", "1100-01-01T00:00:00"},
      {"--at", "1582-10-10T12:00:00"},  // skipped by the reform of 1582, a day of the proleptic Gregorian calendar
      {"--at", "2299-12-31T23:59:59"},
  };
  for (const auto& args : good) EXPECT_EQ(Sun(args).status, 0) << args[1];
  // 2147483648 is 2 to the power 31, one more than a signed 32-bit integer can hold.
  EXPECT_EQ(JsonNumber(Sun({"--at", "2038-01-19T03:14:08", "--json"}).out, "displayClock"), 2147483648.0);
  EXPECT_EQ(JsonNumber(Sun({"--at", "2150-06-21T12:00:00", "--json"}).out, "year"), 2150);
  EXPECT_EQ(JsonNumber(Sun({"--zone", "5.75", "--json"}).out, "zoneHours"), 5.75);
}

// Answered for 1994 under the requested label, they would be wrong answers that look right.
TEST(SunCommand, YearsTheEphemerisDoesNotComputeAreRefused) {
  // The first two lie one second outside the range on either side; the last two are valid dates
  // far outside it.
  for (const char* at : {"2300-01-01T00:00:00", "1099-12-31T23:59:59", "9999-12-31T23:59:59", "0001-01-01T00:00:00"}) {
    const Outcome r = Sun({"--at", at, "--json"});
    EXPECT_EQ(r.status, 2) << at;
    EXPECT_EQ(r.out, "") << at;
    EXPECT_EQ(r.err, "lumivane sun: --at '" + std::string(at) +
                         "': the ephemeris computes local times from 1100-01-01T00:00:00 to "
                         "2299-12-31T23:59:59 only\n");
  }
  // The same limit holds for lines read from standard input, where the refused line leaves no
  // answer behind.
  const Outcome line = Sun({"--stdin"}, "2300-06-21T12:00:00 0 50 0 0\n");
  EXPECT_EQ(line.status, 2);
  EXPECT_EQ(line.out, "");
}

TEST(SunCommand, JsonNamesTheDaysEvents) {
  const struct {
    const char* at;
    const char* latitude;
    const char* events;
  } cases[] = {
      {"1994-03-21T00:00:00", "50", "\"events\":\"normal\""},
      {"1994-06-21T00:00:00", "80", "\"events\":\"polarDay\""},
      {"1994-12-21T00:00:00", "80", "\"events\":\"polarNight\""},
  };
  for (const auto& c : cases) {
    const Outcome r = Sun({"--at", c.at, "--lat", c.latitude, "--json"});
    EXPECT_NE(r.out.find(c.events), std::string::npos) << r.out;
  }
  // Tromso on 16 May 2026: the sun sets at 00:09 the next day; this date has its rise alone.
  const std::vector<std::string> tromso = {"--at", "2026-05-16T09:00:00", "--lon", "18.955", "--lat", "69.649",
                                           "--zone", "1", "--dst", "1"};
  // A copy, so that the same options can be run again below without --json and the report compared
  // with the JSON.
  std::vector<std::string> json = tromso;
  json.push_back("--json");
  const std::string line = Sun(json).out;
  EXPECT_NE(line.find("\"sunsetHours\":null,"), std::string::npos) << line;
  EXPECT_NE(line.find("\"events\":\"noSunset\""), std::string::npos) << line;
  const std::string report = Sun(tromso).out;
  EXPECT_NE(report.find("Sunrise           01:27\nSunset            none this day\n"), std::string::npos) << report;
}

TEST(SunCommand, StdinAnswersGoodLinesAndNamesBadOnes) {
  const Outcome r = Sun({"--stdin"},
                    "1994-03-21T00:00:00 0 50 0 0\n"
                    "1994-03-21T00:00:00 0 fifty 0 0\n"
                    "\n"
                    "1994-06-21T00:00:00 2 48 1 1 extra\n"
                    "1994-06-21T00:00:00 2 48 1 1\n");
  // One bad line is enough for status 2, although the good lines are still answered.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lumivane sun: line 2: --lat 'fifty': expected a number\n"
                   "lumivane sun: line 4: expected 'YYYY-MM-DDTHH:MM:SS lon lat zone dst'\n");
  std::istringstream lines(r.out);
  std::string first, second, none;
  std::getline(lines, first);
  std::getline(lines, second);
  // Reading a third line must fail: there are two answers for five lines of input, in the order of
  // the good lines.
  EXPECT_FALSE(std::getline(lines, none));
  EXPECT_NEAR(JsonNumber(first, "sunsetHours"), 18.243, 0.0005);
  EXPECT_NEAR(JsonNumber(second, "sunriseHours"), 5.861, 0.0005);
}

// A byte-order mark that an editor put at the start is passed over; anywhere else it is no
// part of a case.
TEST(SunCommand, StdinPassesOverAByteOrderMarkAtTheStart) {
  // The literals are split after the mark because a hex escape takes in all the hex digits that
  // follow, so \xBF would swallow the 1994.
  const Outcome r = Sun({"--stdin"}, "\xEF\xBB\xBF" "1994-03-21T00:00:00 0 50 0 0\n\xEF\xBB\xBF" "1994-03-21T00:00:00 0 50 0 0\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("lumivane sun: line 2: ", 0), 0u) << r.err;
  EXPECT_NEAR(JsonNumber(r.out, "sunsetHours"), 18.243, 0.0005);
}

TEST(SunCommand, EachStdinLineIsAFirstTick) {
  // The second line is the same day of the month: its events must still be its own.
  const Outcome r = Sun({"--stdin"}, "1994-03-21T00:00:00 0 50 0 0\n1994-06-21T00:00:00 0 50 0 0\n");
  std::istringstream lines(r.out);
  std::string march, june;
  std::getline(lines, march);
  std::getline(lines, june);
  // At latitude 50 the June sunrise is well over an hour earlier than the March one. If the first
  // line's events were kept for the second, the two would be equal.
  EXPECT_LT(JsonNumber(june, "sunriseHours"), JsonNumber(march, "sunriseHours") - 1);
}

TEST(SunCommand, StdinRefusesLinesLongerThanFourKilobytes) {
  // The case is 28 characters, so this padding makes a line of exactly 4096 bytes, the longest one
  // accepted; the trailing blanks do not count as a field.
  const std::string fits = "1994-03-21T00:00:00 0 50 0 0" + std::string(4096 - 28, ' ');
  const Outcome r = Sun({"--stdin"}, fits + "\n" +                          // line 1: 4096 bytes
                                         std::string(5000, '7') + "\n" +   // line 2
                                         std::string(9000, ' ') + "\n" +   // line 3: only blanks
                                         OneCase +                         // line 4
                                         std::string(70000, 'x'));         // line 5, no newline
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lumivane sun: line 2: longer than 4096 bytes\n"
                   "lumivane sun: line 5: longer than 4096 bytes\n");
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out;
}

// Endless input made as it is read: a line of `longLine` bytes (none when 0), then cases.
class EndlessInput : public std::streambuf {
 public:
  explicit EndlessInput(std::size_t longLine) : longLeft_(longLine) {}
  // Bytes handed to the stream, added a whole block at a time, so this can run ahead of what the
  // command has actually read.
  std::size_t served = 0;

 protected:
  // The stream calls this when its block is used up, which is why the old block can be cleared. It
  // does not return end of file, so a reader stops only by its own decision.
  int_type underflow() override {
    block_.clear();
    // The limit is checked before each piece, so a block can overshoot: 142 cases of 29 bytes make
    // 4118.
    while (block_.size() < 4096) {
      if (longLeft_ == 0) {
        block_ += OneCase;
        continue;
      }
      const std::size_t part = std::min(longLeft_, 4096 - block_.size());
      block_.append(part, 'x');
      longLeft_ -= part;
      // Ends the long line once, when its last byte goes out. With a length of 0 this branch is
      // not reached, and the input starts directly with a case.
      if (longLeft_ == 0) block_ += '\n';
    }
    served += block_.size();
    // The stream reads straight from block_, so the block must stay unchanged until the next call.
    setg(block_.data(), block_.data(), block_.data() + block_.size());
    return traits_type::to_int_type(block_[0]);
  }

 private:
  std::size_t longLeft_;
  std::string block_;
};

// Takes `room` bytes, then fails every write, as a closed pipe or a full disk does.
class FailingOutput : public std::streambuf {
 public:
  explicit FailingOutput(std::size_t room) : room_(room) {}
  std::string taken;

 protected:
  // Returning fewer bytes than asked is how a buffer reports failure, and the stream then turns
  // bad. With room 1000 and 990 taken, a write of 30 stores 10 and returns 10.
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    const auto fits = std::min<std::streamsize>(count, std::streamsize(room_ - taken.size()));
    taken.append(text, std::size_t(fits));
    return fits;
  }
  // Single characters arrive here because no put area is set up. It respects the same limit, so
  // taken never grows past room_ and the subtraction in xsputn cannot wrap around.
  int_type overflow(int_type c) override {
    if (taken.size() >= room_ || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
    taken += traits_type::to_char_type(c);
    return c;
  }

 private:
  std::size_t room_;
};

TEST(SunCommand, StdinStopsAtTheFirstFailedWrite) {
  EndlessInput source(0);
  std::istream in(&source);
  FailingOutput sink(1000);
  std::ostream out(&sink);
  std::ostringstream err;
  // The clock and the place are dummies: each input line brings its own time and place.
  const SunCommandContext context{in, out, err, [] { return 0; }, [] { return LocationSettings{}; }};
  EXPECT_EQ(RunSunCommand({"--stdin"}, context), 1);
  const std::string said = err.str();
  // rfind from position 0 can match only at the start, so this tests how the message begins and
  // leaves its ending open.
  EXPECT_EQ(said.rfind("lumivane sun: cannot write standard output", 0), 0u) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  // The bound of 1 MiB is about 254 blocks, generous for read-ahead but soon passed by a command
  // that went on reading after the failed write.
  EXPECT_LT(source.served, 1u << 20);  // it stopped reading: the input never ends
}

TEST(SunCommand, StdinPassesOverALongLineWithoutKeepingIt) {
  EndlessInput source(std::size_t(64) << 20);  // 64 MB, then endless cases
  std::istream in(&source);
  FailingOutput sink(3 * 500);  // stops the run after a few answers
  std::ostream out(&sink);
  std::ostringstream err;
  const SunCommandContext context{in, out, err, [] { return 0; }, [] { return LocationSettings{}; }};
  EXPECT_EQ(RunSunCommand({"--stdin"}, context), 1);
  EXPECT_EQ(err.str().rfind("lumivane sun: line 1: longer than 4096 bytes\n", 0), 0u) << err.str().substr(0, 200);
  // The answers start with the case after the long line. The clock value comes from that case, as
  // the context's clock returns 0.
  EXPECT_EQ(sink.taken.rfind("{\"displayClock\":764208000,", 0), 0u) << sink.taken.substr(0, 200);
}

// Input that arrives a line at a time, as from a person or a program awaiting each answer.
class LineAtATime : public std::streambuf {
 public:
  // Takes over the lines but only refers to the output, which has to outlive this object. Each
  // line should hold at least its newline, since underflow returns its first character.
  LineAtATime(std::vector<std::string> lines, const std::ostringstream& out) : lines_(std::move(lines)), out_(out) {}
  std::vector<std::string> outputSeenBeforeEachLine;

 protected:
  int_type underflow() override {
    if (next_ == lines_.size()) return traits_type::eof();
    // Records the output before the line is handed over, which shows what a person would have seen
    // while the command was waiting for input.
    outputSeenBeforeEachLine.push_back(out_.str());
    std::string& line = lines_[next_++];
    setg(line.data(), line.data(), line.data() + line.size());
    return traits_type::to_int_type(line[0]);
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  const std::ostringstream& out_;
};

TEST(SunCommand, StdinAnswersEachLineBeforeWaitingForTheNext) {
  std::ostringstream out, err;
  LineAtATime source({OneCase, "bad\n", OneCase}, out);
  std::istream in(&source);
  const SunCommandContext context{in, out, err, [] { return 0; }, [] { return LocationSettings{}; }};
  EXPECT_EQ(RunSunCommand({"--stdin"}, context), 2);
  auto answers = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  // Nothing before the first line, one answer before the second, and still one before the third
  // because the bad line goes to standard error. The request that meets the end of input is not
  // recorded, so there are three entries.
  const std::vector<long> seen = {0, 1, 1};
  // Stops the test when the counts differ, as the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(source.outputSeenBeforeEachLine.size(), seen.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(answers(source.outputSeenBeforeEachLine[i]), seen[i]) << i;
  EXPECT_EQ(answers(out.str()), 2);
}

}  // namespace
