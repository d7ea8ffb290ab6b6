#include "shell/sun_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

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
  const auto at = json.find("\"" + key + "\":");
  EXPECT_NE(at, std::string::npos) << key;
  return std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

TEST(SunCommand, JsonHasEveryFieldInOrderWithFullPrecision) {
  const Outcome r = Sun({"--at", "2000-01-01T12:00:00", "--lon", "0", "--lat", "50", "--zone", "0", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  const char* keys[] = {"displayClock", "year", "month", "day", "localClockHours", "localSiderealHours",
                        "localSolarHours", "julianDay", "universalHours", "greenwichSiderealHours",
                        "greenwichSolarHours", "equationOfTime", "sunDistance", "rightAscension", "declination",
                        "longitude", "latitude", "zoneHours", "sunsetHours", "sunriseHours", "daylightSaving",
                        "rotationFraction", "events"};
  std::size_t last = 0;
  for (const char* key : keys) {
    const auto at = r.out.find(std::string("\"") + key + "\":");
    ASSERT_NE(at, std::string::npos) << key;
    EXPECT_GT(at, last) << key;
    last = at;
  }
  EXPECT_EQ(JsonNumber(r.out, "julianDay"), 2451545.0);
  EXPECT_NEAR(JsonNumber(r.out, "declination"), -23.03289, 5e-6);
  EXPECT_EQ(r.out.back(), '\n');
}

TEST(SunCommand, DefaultsAreTheSavedPlaceAndTheCurrentTime) {
  const Outcome r = Sun({"--json"});
  EXPECT_EQ(JsonNumber(r.out, "displayClock"), 764208000);
  EXPECT_EQ(JsonNumber(r.out, "latitude"), 50);
  EXPECT_NEAR(JsonNumber(r.out, "sunriseHours"), 6.015, 0.0005);
}

// The saved place is read only for the fields the options leave out: --stdin and a full set
// of place options never read the profile.
TEST(SunCommand, TheSavedPlaceFillsOnlyWhatTheOptionsLeaveOut) {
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
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(JsonNumber(some, "longitude"), 10);
  EXPECT_EQ(JsonNumber(some, "latitude"), -30);
  EXPECT_EQ(JsonNumber(some, "zoneHours"), 3);
  EXPECT_EQ(JsonNumber(some, "daylightSaving"), 0);
  run({"--stdin"}, "1994-03-21T00:00:00 0 50 0 0\n");
  run({"--json", "--lon", "1", "--lat", "2", "--zone", "3", "--dst", "1"});
  EXPECT_EQ(reads, 1);
}

TEST(SunCommand, ReportForPeople) {
  const Outcome day = Sun({});
  EXPECT_NE(day.out.find("Sunrise           06:01"), std::string::npos) << day.out;
  EXPECT_NE(day.out.find("Local date        1994-03-21 00:00:00"), std::string::npos);
  EXPECT_NE(day.out.find("Equation of time  -7:23"), std::string::npos);
  EXPECT_NE(Sun({"--at", "1994-06-21T00:00:00", "--lat", "80"}).out.find("Polar Day"), std::string::npos);
  EXPECT_NE(Sun({"--at", "1994-12-21T00:00:00", "--lat", "80"}).out.find("Polar Night"), std::string::npos);
}

TEST(SunCommand, BadOptionsGiveOneLineAndExitCodeTwo) {
  const std::vector<std::string> bad[] = {
      {"--at", "1994-02-30T00:00:00"}, {"--at", "0000-12-31T23:59:59"}, {"--at", "1994-03-21 00:00"},
      {"--lon", "east"},               {"--lat", "nan"},                {"--zone", "1e999"},
      {"--dst", "2"},                  {"--lat"},                       {"--colour"},
      {"--stdin", "--lat", "1"},       {"--lon", "+-7"},
      // Out of range: the ephemeris would answer for a replacement place.
      {"--lon", "180.01"},             {"--lon", "-181"},               {"--lat", "95"},
      {"--lat", "-90.5"},              {"--zone", "12.5"},              {"--zone", "-13"},
  };
  for (const auto& args : bad) {
    const Outcome r = Sun(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_TRUE(r.out.empty()) << args[0];
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(args[0]), std::string::npos) << r.err;
  }
}

TEST(SunCommand, RangeEndsAndFourDigitYearsAreAccepted) {
  const std::vector<std::string> good[] = {
      {"--lon", "-180", "--lat", "90", "--zone", "12"},
      {"--lon", "180", "--lat", "-90", "--zone", "-12"},
      {"--at", "2038-01-19T03:14:08"},  // past the old 32-bit clock
      {"--at", "9999-12-31T23:59:59"},
      {"--at", "0001-01-01T00:00:00"},
  };
  for (const auto& args : good) EXPECT_EQ(Sun(args).status, 0) << args[1];
  EXPECT_EQ(JsonNumber(Sun({"--at", "2038-01-19T03:14:08", "--json"}).out, "displayClock"), 2147483648.0);
}

TEST(SunCommand, JsonNamesTheDaysEvents) {
  const struct {
    const char* at;
    const char* latitude;
    const char* events;
  } cases[] = {
      {"1994-03-21T00:00:00", "50", "\"events\":\"normal\"}"},
      {"1994-06-21T00:00:00", "80", "\"events\":\"polarDay\"}"},
      {"1994-12-21T00:00:00", "80", "\"events\":\"polarNight\"}"},
  };
  for (const auto& c : cases) {
    const Outcome r = Sun({"--at", c.at, "--lat", c.latitude, "--json"});
    EXPECT_NE(r.out.find(c.events), std::string::npos) << r.out;
  }
}

TEST(SunCommand, StdinAnswersGoodLinesAndNamesBadOnes) {
  const Outcome r = Sun({"--stdin"},
                    "1994-03-21T00:00:00 0 50 0 0\n"
                    "1994-03-21T00:00:00 0 fifty 0 0\n"
                    "\n"
                    "1994-06-21T00:00:00 2 48 1 1 extra\n"
                    "1994-06-21T00:00:00 2 48 1 1\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lumivane sun: line 2: --lat 'fifty': expected a number\n"
                   "lumivane sun: line 4: expected 'YYYY-MM-DDTHH:MM:SS lon lat zone dst'\n");
  std::istringstream lines(r.out);
  std::string first, second, none;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_FALSE(std::getline(lines, none));
  EXPECT_NEAR(JsonNumber(first, "sunsetHours"), 18.243, 0.0005);
  EXPECT_NEAR(JsonNumber(second, "sunriseHours"), 5.861, 0.0005);
}

TEST(SunCommand, EachStdinLineIsAFirstTick) {
  // The second line is the same day of the month: its events must still be its own.
  const Outcome r = Sun({"--stdin"}, "1994-03-21T00:00:00 0 50 0 0\n1994-06-21T00:00:00 0 50 0 0\n");
  std::istringstream lines(r.out);
  std::string march, june;
  std::getline(lines, march);
  std::getline(lines, june);
  EXPECT_LT(JsonNumber(june, "sunriseHours"), JsonNumber(march, "sunriseHours") - 1);
}

}  // namespace
