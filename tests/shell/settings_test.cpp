#include "shell/settings.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "ephemeris/solar_tick.h"
#include "platform/window/backend.h"
#include "platform/window/system_classes.h"
#include "platform/zone/system_zone.h"
#include "shell/main_window.h"
#include "shell/system_menu.h"
#include "shell/system_zone.h"
#include "state/shell_settings.h"
#include "state/shell_state.h"
#include "state/step_table.h"
#include "tests/shell/clock_fixture.h"

using namespace plat;

namespace {

class SavedLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::filesystem::temp_directory_path() /
            ("lumivane-location-" + std::to_string(::getpid()) + ".ini");
    setenv("LUMIVANE_PROFILE", path_.c_str(), 1);
  }
  void TearDown() override {
    std::filesystem::remove(path_);
    unsetenv("LUMIVANE_PROFILE");
  }
  void Profile(const std::string& text) { std::ofstream(path_) << text; }
  std::filesystem::path path_;
};

TEST_F(SavedLocation, MissingProfileGivesTheDefaults) {
  const LocationSettings place = ReadSavedLocation();
  EXPECT_EQ(place.longitude, 7.1);
  EXPECT_EQ(place.latitude, 50.73);
  EXPECT_EQ(place.zoneHours, 1.0);
  EXPECT_EQ(place.daylightSaving, 0);
}

TEST_F(SavedLocation, FieldsAreTakenUpToTheFirstThatDoesNotConvert) {
  const struct {
    const char* value;
    LocationSettings expected;
  } cases[] = {
      {"-122.42   37.77 -8.0 1", {-122.42, 37.77, -8.0, 1}},
      {" 5.50  12.25", {5.5, 12.25, 1.0, 0}},
      {"10 north 5 1", {10, 50.73, 1.0, 0}},
      {"garbage", {7.1, 50.73, 1.0, 0}},
  };
  for (const auto& c : cases) {
    Profile(std::string("[lumivane]\nLOCATION=") + c.value + "\n");
    const LocationSettings place = ReadSavedLocation();
    EXPECT_EQ(place.longitude, c.expected.longitude) << c.value;
    EXPECT_EQ(place.latitude, c.expected.latitude) << c.value;
    EXPECT_EQ(place.zoneHours, c.expected.zoneHours) << c.value;
    EXPECT_EQ(place.daylightSaving, c.expected.daylightSaving) << c.value;
  }
}

// With no place saved, the zone and daylight saving in force on the system, and the principal
// city of its zone in the time zone database (zone1970.tab: Kolkata +2232+08822, Kathmandu
// +2743+08519, Eucla -3143+12852); the built-in place where the zone names no city.
TEST_F(SavedLocation, AFirstStartTakesTheSystemZoneAndItsPrincipalCity) {
  const struct {
    const char* tz;
    LocationSettings expected;
  } cases[] = {
      {"Asia/Kolkata", {88.37, 22.53, 5.5, 0}},
      {":Asia/Kathmandu", {85.32, 27.72, 5.75, 0}},
      {"Australia/Eucla", {128.87, -31.72, 8.75, 0}},
      {"UTC", {7.1, 50.73, 0, 0}},
      {"<-0930>9:30", {7.1, 50.73, -9.5, 0}},
  };
  const std::string before = std::getenv("TZ") ? std::getenv("TZ") : "";
  for (const auto& c : cases) {
    setenv("TZ", c.tz, 1);
    const LocationSettings place = ReadSavedLocation();
    EXPECT_EQ(place.longitude, c.expected.longitude) << c.tz;
    EXPECT_EQ(place.latitude, c.expected.latitude) << c.tz;
    EXPECT_EQ(place.zoneHours, c.expected.zoneHours) << c.tz;
    EXPECT_EQ(place.daylightSaving, c.expected.daylightSaving) << c.tz;
    EXPECT_EQ(place.systemZone, 0) << c.tz;
  }
  EXPECT_FALSE(std::filesystem::exists(path_));
  // A saved place, even one of defaults, is the user's: the system's zone is not asked.
  Profile("[Lumivane]\nLocation=7.10   50.73  1.0 0\n");
  EXPECT_EQ(ReadSavedLocation().zoneHours, 1.0);
  setenv("TZ", before.c_str(), 1);
}

TEST(PrincipalPlace, TheZoneDatabasesTableIsReadAsItIsWritten) {
  const std::string table =
      "# comment\tline\n"
      "DE,DK\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
      "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
      "XX\t+9930+01322\tBad/Latitude\n"
      "XX\t52N13E\tBad/Text\n"
      "XX\t+5230\tBad/Short\n";
  const auto berlin = plat::PrincipalPlaceIn(table, "Europe/Berlin");
  ASSERT_TRUE(berlin);
  EXPECT_DOUBLE_EQ(berlin->latitude, 52.5);
  EXPECT_DOUBLE_EQ(berlin->longitude, 13 + 22 / 60.0);
  const auto york = plat::PrincipalPlaceIn(table, "America/New_York");
  ASSERT_TRUE(york);
  EXPECT_DOUBLE_EQ(york->latitude, 40 + 42 / 60.0 + 51 / 3600.0);
  EXPECT_DOUBLE_EQ(york->longitude, -(74 + 0 / 60.0 + 23 / 3600.0));
  for (const char* name : {"Bad/Latitude", "Bad/Text", "Bad/Short", "Europe/Paris", "", "most of Germany"})
    EXPECT_FALSE(plat::PrincipalPlaceIn(table, name)) << name;
}

}  // namespace

namespace {

using SettingsTest = ClockTest;

// Zones of quarter hours are kept exactly; the choice to follow the system's zone is a key of
// its own beside Location, which keeps the offset in force for builds that know no such key,
// and a profile that never had the key does not gain it.
TEST_F(SettingsTest, QuarterHourZonesAndTheSystemZoneAreKeptExactly) {
  Profile("Location=85.32 27.70 5.75 0\n");
  Start();
  EXPECT_EQ(ObserverPlace().zoneHours, 5.75);
  SystemCommand(CmdSaveNow);
  EXPECT_EQ(ProfileText(), "[Lumivane]\nLocation= 85.32   27.70  5.75 0\nPosition=50 30 530 310\nGeneral=3 0 0\n");

  InstallSystemZone();
  LocationSettings place = ObserverPlace();
  place.systemZone = 1;
  SetObserverPlace(place);
  SystemCommand(CmdSaveNow);
  // The tests' system zone is an hour east, without daylight saving.
  EXPECT_NE(ProfileText().find("Location= 85.32   27.70  1.0 0\n"), std::string::npos) << ProfileText();
  EXPECT_NE(ProfileText().find("SystemZone=1\n"), std::string::npos) << ProfileText();
  // Turned off again in the same session: the key says so.
  place.systemZone = 0;
  SetObserverPlace(place);
  SystemCommand(CmdSaveNow);
  EXPECT_NE(ProfileText().find("SystemZone=0\n"), std::string::npos) << ProfileText();
  // And read at the next start.
  place.systemZone = 1;
  SetObserverPlace(place);
  SystemCommand(CmdSaveNow);
  Settings = {};
  RECT rect;
  LoadSettings(rect);
  EXPECT_EQ(ObserverPlace().systemZone, 1);
  InstallSystemZoneRules(nullptr);
}

TEST_F(SettingsTest, AFirstStartWritesNothingUntilSaved) {
  setenv("TZ", "Asia/Kathmandu", 1);
  Start();
  setenv("TZ", "<+01>-1", 1);
  EXPECT_EQ(ObserverPlace().zoneHours, 5.75);
  EXPECT_EQ(ObserverPlace().latitude, 27.72);
  EXPECT_FALSE(std::filesystem::exists(profile_));
}

TEST_F(SettingsTest, NoSectionGivesTheDefaults) {
  Start();
  EXPECT_EQ(MainRect().left, 50);
  EXPECT_EQ(MainRect().top, 30);
  EXPECT_EQ(MainRect().right, 530);
  EXPECT_EQ(MainRect().bottom, 310);
  EXPECT_EQ(Shell.ShowTitle, 1);
  EXPECT_EQ(ObserverPlace().longitude, 7.1);
  EXPECT_EQ(ObserverPlace().latitude, 50.73);
  EXPECT_EQ(ObserverPlace().zoneHours, 1.0);
  EXPECT_EQ(ObserverPlace().daylightSaving, 0);
  EXPECT_EQ(Step.StepIndex, 0);
  EXPECT_EQ(Step.StepSeconds, 300);
  EXPECT_EQ(Shell.PanelMode, 0);
  EXPECT_EQ(Settings.SaveOnExit, 1);
}

TEST_F(SettingsTest, SavedKeysHaveTheirExactFormats) {
  Profile("Location=-122.419 37.7749 -5.5 1\nGeneral=2 3 4\n");
  Start();
  SystemCommand(CmdSaveNow);
  EXPECT_EQ(ProfileText(),
            "[Lumivane]\nLocation=-122.42   37.77 -5.5 1\nGeneral=2 3 4\nPosition=50 30 530 310\n");
  Profile("Location=7.125 0 5.5 0\n");
  Settings = {};
  RECT rect;
  LoadSettings(rect);
  std::string error;
  ASSERT_TRUE(SaveSettings(Shell.MainWindow, error)) << error;
  EXPECT_NE(ProfileText().find("Location= 7.12   0.00  5.5 0\n"), std::string::npos) << ProfileText();
  LoadSettings(rect);
  EXPECT_EQ(ObserverPlace().zoneHours, 5.5);
  EXPECT_EQ(ObserverPlace().longitude, 7.12);
}

TEST_F(SettingsTest, PartialKeysKeepTheRestAtTheirDefaults) {
  const struct {
    const char* lines;
    int stepIndex, stepSeconds, panelMode, title, saveOnExit;
    double zone;
  } cases[] = {
      {"Location=5.5 12.25\n", 0, 300, 0, 1, 1, 1.0},
      {"General=1 12\n", 8, 604800, 0, 1, 0, 1.0},
      {"General=3 9\n", 8, 604800, 0, 1, 1, 1.0},  // one past the table
      {"General=3 -1 2\n", 0, 300, 2, 1, 1, 1.0},
      {"General=fc 4 x\n", 4, 7200, 0, 0, 0, 1.0},  // flags with no bit 0 or 1
      {"Location=1 2 -3.5 1 extra\nGeneral=2\n", 0, 300, 0, 0, 1, -3.5},
      {"General=3 65539 65537\n", 8, 604800, 6, 1, 1, 1.0},  // held to 16 bits, not wrapped
      {"General=3 0 -32768\n", 0, 300, 0, 1, 1, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    Profile(c.lines);
    RECT rect;
    LoadSettings(rect);
    EXPECT_EQ(Step.StepIndex, c.stepIndex);
    EXPECT_EQ(Step.StepSeconds, c.stepSeconds);
    EXPECT_EQ(Shell.PanelMode, c.panelMode);
    EXPECT_EQ(Shell.ShowTitle, c.title);
    EXPECT_EQ(Settings.TitleAtStart, c.title);
    EXPECT_EQ(Settings.SaveOnExit, c.saveOnExit);
    EXPECT_EQ(ObserverPlace().zoneHours, c.zone);
    EXPECT_EQ(rect.bottom, c.title ? 310 - 2 * Shell.CaptionHeight : 310);
  }
}

TEST_F(SettingsTest, SavingWhileMinimizedLeavesThePosition) {
  Profile("Position=100 100 500 300\n");
  Start();
  ShowWindow(Shell.MainWindow, SW_MINIMIZE);
  Drain();
  EXPECT_EQ(Shell.Minimized, 1);
  SystemCommand(CmdSaveNow);
  EXPECT_NE(ProfileText().find("Position=100 100 500 300\n"), std::string::npos);
  EXPECT_NE(ProfileText().find("General=3 0 0\n"), std::string::npos);
}

TEST_F(SettingsTest, TheCompactFormStoresTheTitledRectangle) {
  Profile("Position=60 40 500 300\n");
  Start();
  SystemCommand(CmdNoTitle);
  EXPECT_EQ(MainRect().bottom, 300 - 2 * Shell.CaptionHeight);
  SystemCommand(CmdSaveNow);
  EXPECT_NE(ProfileText().find("Position=60 40 500 300\n"), std::string::npos) << ProfileText();
  EXPECT_NE(ProfileText().find("General=3 0 0\n"), std::string::npos);  // the start form is not the form in use
}

// A stored place is moved inside the work area (the screen less a desktop's panels), and is
// saved again as it was read while the window stays where it was put; one the user moves is
// saved where the user put it.
TEST_F(SettingsTest, APlaceMovedIntoTheWorkAreaIsSavedAsReadUntilTheUserMovesIt) {
  const struct {
    const char* what;
    RECT area;
    const char* position;
    RECT placed;
  } cases[] = {
      {"under a toolbar at the foot", {0, 0, 1024, 748}, "100 700 580 980", {100, 468, 580, 748}},
      {"under a panel at the top", {0, 30, 1024, 768}, "100 0 580 280", {100, 30, 580, 310}},
      {"beside a panel at the left", {48, 0, 1024, 768}, "0 100 480 380", {48, 100, 528, 380}},
      {"off a smaller screen's right", {0, 0, 640, 400}, "300 200 780 480", {160, 120, 640, 400}},
      {"inside stays as it is", {0, 30, 1024, 740}, "300 200 780 480", {300, 200, 780, 480}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    headless::SetWorkArea(c.area);
    Profile(std::string("Position=") + c.position + "\n");
    Start();
    EXPECT_EQ(MainRect(), c.placed);
    SystemCommand(CmdSaveNow);
    EXPECT_NE(ProfileText().find(std::string("Position=") + c.position + "\n"), std::string::npos) << ProfileText();
    MoveWindow(Shell.MainWindow, c.area.left + 10, c.area.top + 20, 480, 280, TRUE);
    SystemCommand(CmdSaveNow);
    const RECT moved{c.area.left + 10, c.area.top + 20, c.area.left + 490, c.area.top + 300};
    EXPECT_NE(ProfileText().find("Position=" + std::to_string(moved.left) + " " + std::to_string(moved.top) + " " +
                                 std::to_string(moved.right) + " " + std::to_string(moved.bottom) + "\n"),
              std::string::npos)
        << ProfileText();
    TearDown();
    SetUp();
  }
}

// Closing while the desktop holds the window maximised saves where it was before: where it
// goes back to.
TEST_F(SettingsTest, AMaximisedWindowSavesItsNormalPlace) {
  Profile("Position=300 200 780 480\n");
  Start();
  MaximizeFromDesktop(Shell.MainWindow, {0, 0, 1024, 748});
  Drain();
  EXPECT_TRUE(IsZoomed(Shell.MainWindow));
  EXPECT_EQ(MainRect(), (RECT{0, 0, 480, 280}));  // held to the largest frame
  RestoreFromDesktop(Shell.MainWindow);
  Drain();
  EXPECT_FALSE(IsZoomed(Shell.MainWindow));
  EXPECT_EQ(MainRect(), (RECT{300, 200, 780, 480}));
  MaximizeFromDesktop(Shell.MainWindow, {0, 0, 1024, 748});
  DestroyWindow(Shell.MainWindow);
  EXPECT_NE(ProfileText().find("Position=300 200 780 480\n"), std::string::npos) << ProfileText();
}

TEST_F(SettingsTest, SaveOnExitTurnedOffWritesNothingAtTheEnd) {
  Start();
  SystemCommand(CmdSaveOnExit);
  DestroyWindow(Shell.MainWindow);
  EXPECT_FALSE(std::filesystem::exists(profile_));
}

TEST_F(SettingsTest, SaveOnExitOnWritesAtTheEnd) {
  Start();
  headless::PressKey(VK_SPACE);
  Drain();
  DestroyWindow(Shell.MainWindow);
  EXPECT_NE(ProfileText().find("General=3 0 1\n"), std::string::npos);
}

TEST_F(SettingsTest, AFailedSaveSaysWhyNamingTheFile) {
  Profile("");  // a file where the profile's folder would have to be
  const std::string unwritable = (profile_ / "lumivane.ini").string();
  setenv("LUMIVANE_PROFILE", unwritable.c_str(), 1);
  Start();
  std::string shown;
  headless::SetIdleHook([&] {
    char text[512] = "";
    GetDlgItemText(GetActiveWindow(), -1, text, sizeof text);
    shown = text;
    headless::PressKey(VK_RETURN);
  });
  SystemCommand(CmdSaveNow);
  headless::SetIdleHook(nullptr);
  EXPECT_NE(shown.find(unwritable), std::string::npos) << shown;

  testing::internal::CaptureStderr();
  DestroyWindow(Shell.MainWindow);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(unwritable), std::string::npos) << said;
}

// What happened to the profile while body ran: how often it was opened, and how often a new
// file was renamed into its place.
struct ProfileEvents {
  int opens = 0, replacements = 0;
};
ProfileEvents Watch(const std::filesystem::path& profile, const std::function<void()>& body) {
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  EXPECT_GE(inotify_add_watch(watch, profile.parent_path().c_str(), IN_OPEN | IN_MOVED_TO), 0);
  body();
  ProfileEvents events;
  alignas(inotify_event) char buffer[65536];
  for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
    for (char* at = buffer; at < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      if (event->len && profile.filename() == event->name) {
        events.opens += (event->mask & IN_OPEN) != 0;
        events.replacements += (event->mask & IN_MOVED_TO) != 0;
      }
      at += sizeof(inotify_event) + event->len;
    }
  close(watch);
  return events;
}

// Start-up reads the profile once for its three keys; a save writes them in one new file,
// so that a save cut short leaves all three old or all three new.
TEST_F(SettingsTest, StartUpReadsTheProfileOnceAndASaveReplacesItOnce) {
  Profile("Position=60 40 540 320\nLocation=1 2 3 0\nGeneral=3 2 1\n");
  EXPECT_EQ(Watch(profile_, [&] { Start(); }).opens, 1);
  EXPECT_EQ(Step.StepIndex, 2);
  EXPECT_EQ(Watch(profile_, [&] { SystemCommand(CmdSaveNow); }).replacements, 1);
  EXPECT_EQ(ProfileText(), "[Lumivane]\nPosition=60 40 540 320\nLocation= 1.00   2.00  3.0 0\nGeneral=3 2 1\n");
  EXPECT_EQ(Watch(profile_, [&] { ReadSavedLocation(); }).opens, 1);
}

// The session's end (SIGTERM) asks before the window is destroyed: one save, one message.
TEST_F(SettingsTest, TheEndOfTheSessionSavesOnce) {
  Start();
  EXPECT_EQ(Watch(profile_, [&] {
              EndSession();
              Drain();
            }).replacements,
            1);
  EXPECT_FALSE(IsWindow(Shell.MainWindow));
}

// A logout: the session's end, then the display's loss while the program ends (its hook runs
// the ending sequence). One save, of the window as it was, never of a window already gone.
TEST_F(SettingsTest, TheDisplayLostAfterTheEndOfTheSessionSavesNothingMore) {
  Start();
  MoveWindow(Shell.MainWindow, 70, 40, 480, 280, TRUE);
  const HWND main = Shell.MainWindow;
  EXPECT_EQ(Watch(profile_, [&] {
              EndSession();
              Drain();
              EndingSequence(main);
            }).replacements,
            1);
  EXPECT_NE(ProfileText().find("Position=70 40 550 320\n"), std::string::npos) << ProfileText();
}

// A save for a window already gone writes its last known rectangle.
TEST_F(SettingsTest, ASaveForAWindowGoneWritesItsLastKnownRectangle) {
  Start();
  MoveWindow(Shell.MainWindow, 70, 40, 480, 280, TRUE);
  const HWND main = Shell.MainWindow;
  DestroyWindow(main);
  std::string error;
  ASSERT_TRUE(SaveSettings(main, error)) << error;
  EXPECT_NE(ProfileText().find("Position=70 40 550 320\n"), std::string::npos) << ProfileText();
}

TEST_F(SettingsTest, TheEndOfTheSessionReportsAFailedSaveOnce) {
  Profile("");  // a file where the profile's folder would have to be
  setenv("LUMIVANE_PROFILE", (profile_ / "lumivane.ini").c_str(), 1);
  Start();
  testing::internal::CaptureStderr();
  EndSession();
  Drain();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// Values the Location dialog could never give are written back as they were found: printed
// with the key's format they would be too long to be read back whole.
TEST_F(SettingsTest, AnOutOfRangeLocationIsWrittenBackAsFound) {
  Profile("Location=1e300 60 2 1\n");
  Start();
  SystemCommand(CmdSaveNow);
  EXPECT_NE(ProfileText().find("Location=1e300 60 2 1\n"), std::string::npos) << ProfileText();
  RECT rect;
  LoadSettings(rect);
  EXPECT_EQ(ObserverPlace().longitude, 1e300);
  EXPECT_EQ(ObserverPlace().latitude, 60);
  EXPECT_EQ(ObserverPlace().zoneHours, 2);
  EXPECT_EQ(ObserverPlace().daylightSaving, 1);
  // A new place replaces it in the key's format.
  SetObserverPlace({-3.7, 40.42, 1, 1});
  SystemCommand(CmdSaveNow);
  EXPECT_NE(ProfileText().find("Location=-3.70   40.42  1.0 1\n"), std::string::npos) << ProfileText();
}

// A place changed in the Location dialog is saved beside a value too long for the key's format,
// and reads back as it was.
TEST_F(SettingsTest, APlaceChangedInTheLocationDialogIsAlwaysSaved) {
  Profile("Location=1e300 60 2 1\n");
  Start();
  const auto click = [](int id) {
    RECT r{};
    GetWindowRect(GetDlgItem(FindWindow(detail::DialogClassName, nullptr), id), &r);
    headless::Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  };
  constexpr int LatitudeUp1 = 421;
  int steps = 0;
  headless::SetIdleHook([&] {
    if (steps < 2) click(steps++ == 0 ? LatitudeUp1 : IDOK);
  });
  SystemCommand(CmdLocation);
  headless::SetIdleHook(nullptr);
  ASSERT_EQ(ObserverPlace().latitude, 61);
  SystemCommand(CmdSaveNow);
  Settings = {};
  RECT rect;
  LoadSettings(rect);
  EXPECT_EQ(ObserverPlace().longitude, 1e300);
  EXPECT_EQ(ObserverPlace().latitude, 61);
  EXPECT_EQ(ObserverPlace().zoneHours, 2);
  EXPECT_EQ(ObserverPlace().daylightSaving, 1);
}

// Values the ephemeris cannot compute for are computed with its replacements, said in one line.
TEST_F(SettingsTest, AnOutOfRangePlaceIsSaidInOneLine) {
  Profile("Location=400 95 15 2\n");
  testing::internal::CaptureStderr();
  Start();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "lumivane: '" + profile_.string() +
                "': Location out of range: longitude 400 is computed as 0, latitude 95 as 50, zone 15 as 0; set the "
                "place in the Location dialog\n");
  EXPECT_EQ(ObserverPlace().longitude, 400);  // the setting itself is kept
}

// A profile that cannot be read (here a pipe, which would wait for a writer for ever) is said
// in one line, and the clock starts with the defaults.
TEST_F(SettingsTest, AProfileThatCannotBeReadIsSaidInOneLine) {
  ASSERT_EQ(mkfifo(profile_.c_str(), 0600), 0);
  testing::internal::CaptureStderr();
  Start();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "lumivane: '" + profile_.string() + "': not a regular file, so it is not read\n");
  EXPECT_EQ(MainRect().left, 50);
  SystemCommand(CmdSaveOnExit);  // nothing to say at the end
}

// A picture as the profile: one line at the start saying so, the defaults, and the file left
// as it was at the end, with nothing more said.
TEST_F(SettingsTest, AProfileThatIsNotTextIsSaidOnceAndNeverWritten) {
  const std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01", 20);
  std::ofstream(profile_, std::ios::binary) << png;
  testing::internal::CaptureStderr();
  Start();
  EXPECT_EQ(MainRect().left, 50);
  EndSession();
  Drain();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "lumivane: '" + profile_.string() +
                      "': not a profile (bytes that are not UTF-8 text), so it is neither read nor written and no "
                      "settings are saved; move it away, or point LUMIVANE_PROFILE at another file\n");
  EXPECT_EQ(ProfileText(), png);
}

// A byte-order mark before the section hides nothing, and stays.
TEST_F(SettingsTest, AByteOrderMarkBeforeTheSectionHidesNothing) {
  std::ofstream(profile_) << "\xEF\xBB\xBF[Lumivane]\nGeneral=3 4 2\n";
  Start();
  EXPECT_EQ(Step.StepIndex, 4);
  SystemCommand(CmdSaveNow);
  EXPECT_EQ(ProfileText(), "\xEF\xBB\xBF[Lumivane]\nGeneral=3 4 2\nPosition=50 30 530 310\nLocation= 7.10   50.73  1.0 0\n");
}

}  // namespace
