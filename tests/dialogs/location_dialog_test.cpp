// The Location Settings dialog through DLGTZONE: opening texts, spin steps and their limits,
// the repeat timing, the zone list, OK and Cancel, help, and a missing arrow image.
#include <cmath>

#include "dialogs/location_dialog.h"
#include "dialogs/spin_pair.h"
#include "ephemeris/solar_tick.h"
#include "platform/headless/headless.h"
#include "platform/window/look.h"
#include "state/shell_state.h"
#include "state/zone_table.h"
#include "tests/dialogs/dialog_fixture.h"

using namespace plat;

namespace dialogs_test {
namespace {

constexpr int LongitudeText = 415, LatitudeText = 420;
constexpr int LongitudeUp1 = 416, LongitudeDown1 = 417, LongitudeUpHundredth = 418;
constexpr int LatitudeDown1 = 422;
constexpr int ZoneList = 410, DaylightSaving = 411;

class LocationDialogTest : public DialogTest {
 protected:
  int Run(std::vector<std::function<void()>> steps) {
    return DialogTest::Run(LocationDialogId, DLGTZONE, std::move(steps));
  }
};

TEST_F(LocationDialogTest, OpensWithTheSavedPlaceZoneAndDaylightSaving) {
  std::vector<std::string> zones;
  int result = Run({[&] {
    EXPECT_EQ(Text(LongitudeText), " 7.10");
    EXPECT_EQ(Text(LatitudeText), " 50.73");
    EXPECT_EQ(Selection(ZoneList), 15);  // +1:00
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), DaylightSaving), BST_UNCHECKED);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDOK);
    zones = ListTexts(ZoneList);
    headless::PressKey(VK_ESCAPE);
  }});
  EXPECT_EQ(result, 0);
  ASSERT_EQ(zones.size(), 29u);
  for (int i = 0; i < ZoneCount; ++i) EXPECT_EQ(zones[i], ZoneTable[i].text);
  EXPECT_EQ(zones[23], " -7:00 Moutain Time; US & Canada");
}

TEST_F(LocationDialogTest, ANegativeValueShowsItsMinusSign) {
  SolarTick.Location.longitude = -122.42;
  Run({[] {
    EXPECT_EQ(Text(LongitudeText), "-122.42");
    headless::PressKey(VK_ESCAPE);
  }});
}

TEST_F(LocationDialogTest, TheDegreeStepIsRefusedBeforeTheLimitWhileTheHundredthClimbs) {
  SolarTick.Location.longitude = 178.0;
  std::vector<std::string> shown;
  int result = Run({
      [] { Press(LongitudeUp1); },
      [&] {
        shown.push_back(Text(LongitudeText));
        headless::AdvanceTime(1000);  // many repeats
      },
      [&] {
        shown.push_back(Text(LongitudeText));
        Release(LongitudeUp1);
        Click(LongitudeUpHundredth);
      },
      [&] {
        Click(LongitudeUpHundredth);
      },
      [&] {
        shown.push_back(Text(LongitudeText));
        Click(IDOK);
      },
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{" 179.00", " 179.00", " 179.02"}));
  EXPECT_NEAR(SolarTick.Location.longitude, 179.02, 1e-9);
}

TEST_F(LocationDialogTest, LatitudeStepsDownToMinus86Point5AndNoFurther) {
  SolarTick.Location.latitude = -85.5;
  int result = Run({
      [] { Click(LatitudeDown1); },
      [] { Click(LatitudeDown1); },
      [] {
        EXPECT_EQ(Text(LatitudeText), "-86.50");
        Click(IDOK);
      },
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(SolarTick.Location.latitude, -86.5);
}

TEST_F(LocationDialogTest, AHeldArrowStepsAtOnceThenAfter350AndEvery50Milliseconds) {
  SolarTick.Location.longitude = 0.0;
  std::vector<std::pair<std::int64_t, std::string>> seen;
  auto note = [&] {
    std::string text = Text(LongitudeText);
    if (seen.empty() || seen.back().second != text) seen.push_back({headless::Now(), text});
  };
  std::vector<std::function<void()>> steps{[&] { Press(LongitudeUpHundredth); }};
  for (int i = 0; i < 50; ++i)  // 500 ms in steps of 10
    steps.push_back([&] {
      note();
      headless::AdvanceTime(10);
    });
  steps.push_back([&] {
    note();
    Release(LongitudeUpHundredth);
  });
  steps.push_back([&] {
    EXPECT_EQ(LocationDialog.ActiveSpinPair, 0);
    EXPECT_EQ(GetUserObjectCounts().timers, 0);
    headless::AdvanceTime(500);  // nothing repeats after the release
  });
  steps.push_back([&] {
    note();
    Click(IDCANCEL);
  });
  int result = Run(steps);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(seen, (std::vector<std::pair<std::int64_t, std::string>>{
                      {0, " 0.01"}, {350, " 0.02"}, {400, " 0.03"}, {450, " 0.04"}, {500, " 0.05"}}));
  EXPECT_EQ(SolarTick.Location.longitude, 0.0);
}

// The mouse is not captured: a release that the dialog never sees ends the repeat at the next tick.
TEST_F(LocationDialogTest, AReleaseOutsideTheDialogEndsTheRepeat) {
  SolarTick.Location.longitude = 0.0;
  Run({
      [] { Press(LongitudeUpHundredth); },
      [] { headless::MouseUp({1000, 700}); },
      [] { headless::AdvanceTime(1000); },
      [] {
        EXPECT_EQ(Text(LongitudeText), " 0.01");  // the press alone
        EXPECT_EQ(LocationDialog.ActiveSpinPair, 0);
        EXPECT_EQ(GetUserObjectCounts().timers, 0);
        Click(IDCANCEL);
      },
  });
}

TEST_F(LocationDialogTest, ADoubleClickIsTwoPresses) {
  SolarTick.Location.longitude = 10.0;
  Run({
      [] { headless::DoubleClick(Centre(LongitudeDown1)); },
      [] {
        EXPECT_EQ(Text(LongitudeText), " 8.00");
        Click(IDCANCEL);
      },
  });
}

TEST_F(LocationDialogTest, CancelLeavesEverythingAsItWas) {
  SolarTick.Location = {7.1, 50.73, 1.0, 0};
  int result = Run({
      [] { Click(LongitudeUp1); },
      [] { Click(LatitudeDown1); },
      [] { Click(DaylightSaving); },
      [] {
        SetFocus(GetDlgItem(Dialog(), ZoneList));
        headless::PressKey(VK_DOWN);
      },
      [] {
        EXPECT_EQ(Text(LongitudeText), " 8.10");
        Click(IDCANCEL);
      },
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(SolarTick.Location.longitude, 7.1);
  EXPECT_EQ(SolarTick.Location.latitude, 50.73);
  EXPECT_EQ(SolarTick.Location.zoneHours, 1.0);
  EXPECT_EQ(SolarTick.Location.daylightSaving, 0);
}

TEST_F(LocationDialogTest, TheZoneNearestWithinATenthIsPreselectedElseTheFirst) {
  struct Case {
    double zoneHours;
    LRESULT entry;
    double stored;
  } cases[] = {{-3.5, 19, -3.5}, {9.55, 3, 9.5}, {5.75, 0, 12.0}, {-3.0, 0, 12.0}, {0.0, 16, 0.0}};
  for (const Case& c : cases) {
    SolarTick.Location.zoneHours = c.zoneHours;
    LRESULT selected = -1;
    int result = Run({[&] {
      selected = Selection(ZoneList);
      Click(IDOK);
    }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(selected, c.entry) << c.zoneHours;
    EXPECT_EQ(SolarTick.Location.zoneHours, c.stored) << c.zoneHours;
  }
}

TEST_F(LocationDialogTest, TheKeyboardPicksAZoneAndDaylightSavingAndEnterStoresThem) {
  SolarTick.Location.zoneHours = 1.0;
  int result = Run({
      [] {
        for (int i = 0; i < 4; ++i) headless::PressKey(VK_TAB);  // Cancel, Help, longitude, latitude
        headless::PressKey(VK_TAB);                              // the zone list
      },
      [] {
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), ZoneList);
        headless::PressKey(VK_DOWN);
        headless::PressKey(VK_DOWN);
        headless::PressKeys({VK_MENU, 'S'});
      },
      [] {
        EXPECT_EQ(Selection(ZoneList), 17);
        headless::PressKey(VK_RETURN);
      },
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(SolarTick.Location.zoneHours, -1.0);
  EXPECT_EQ(SolarTick.Location.daylightSaving, 1);
}

TEST_F(LocationDialogTest, HelpOpensAtLocationAndClosesWithTheDialog) {
  ExpectHelpClosesWithTheDialog(LocationDialogId, DLGTZONE, LocationDialog.LocationHelpOpened, "Location");
}

TEST_F(LocationDialogTest, TheArrowImageIsHeldWhileOpenAndNothingIsLeftBehind) {
  const GdiObjectCounts gdi = GetGdiObjectCounts();
  const UserObjectCounts user = GetUserObjectCounts();
  Run({
      [] {
        EXPECT_EQ(SpinArrows.held, 1);
        Press(LongitudeUp1);
      },
      [] { Click(IDOK); },  // closed while the arrow is still held
  });
  EXPECT_EQ(SpinArrows.held, 0);
  EXPECT_EQ(GetGdiObjectCounts(), gdi);
  EXPECT_EQ(GetUserObjectCounts(), user);
}

TEST_F(LocationDialogTest, WithoutTheArrowImageTheFieldsStayEmptyAndOkStillStores) {
  Shell.Instance = HINSTANCE();  // the image cannot be loaded
  SolarTick.Location = {7.1, 50.73, 1.0, 0};
  int result = Run({
      [] {
        EXPECT_EQ(Text(LongitudeText), "");
        EXPECT_EQ(Text(LatitudeText), "");
        Click(LongitudeUp1);
      },
      [] {
        EXPECT_EQ(LocationDialog.ActiveSpinPair, 0);
        EXPECT_EQ(GetUserObjectCounts().timers, 0);
        Click(DaylightSaving);
      },
      [] { Click(IDOK); },
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(SpinArrows.held, 0);
  EXPECT_EQ(SolarTick.Location.longitude, 7.1);
  EXPECT_EQ(SolarTick.Location.latitude, 50.73);
  EXPECT_EQ(SolarTick.Location.zoneHours, 1.0);
  EXPECT_EQ(SolarTick.Location.daylightSaving, 1);
}

// A hand-edited profile can hold anything: the text is cut at 15 characters.
TEST_F(LocationDialogTest, ValuesTooLongForTheFieldAreCutAndKeptAsTheyAre) {
  SolarTick.Location.longitude = 1e300;
  SolarTick.Location.latitude = -INFINITY;
  std::string longitude, latitude;
  int result = Run({[&] {
    longitude = Text(LongitudeText);
    latitude = Text(LatitudeText);
    Click(IDOK);
  }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(longitude, " 10000000000000");
  EXPECT_EQ(latitude, " -inf");
  EXPECT_EQ(SolarTick.Location.longitude, 1e300);
  EXPECT_EQ(SolarTick.Location.latitude, -INFINITY);
}

// Every value the arrows can reach, and every zone, shows whole: its text is no wider, in the
// dialog's font, than the room its field draws text in.
TEST_F(LocationDialogTest, EveryReachableValueAndEveryZoneFitsItsField) {
  RECT longitudeRoom{}, latitudeRoom{};
  COMBOBOXINFO zone{};
  Run({[&] {
    SendDlgItemMessage(Dialog(), LongitudeText, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&longitudeRoom));
    SendDlgItemMessage(Dialog(), LatitudeText, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&latitudeRoom));
    SendDlgItemMessage(Dialog(), ZoneList, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&zone));
    headless::PressKey(VK_ESCAPE);
  }});
  auto widest = [](int limit) {
    int most = 0;
    std::string text;
    for (int hundredths = -100 * limit; hundredths <= 100 * limit; ++hundredths) {
      char shown[SpinTextMax + 1];
      FormatSpinValue(hundredths / 100.0, shown);
      if (int w = detail::MeasureDialogText(shown).cx; w > most) most = w, text = shown;
    }
    return std::pair{most, text};
  };
  auto [longitude, longitudeText] = widest(180);
  EXPECT_LE(longitude, longitudeRoom.right - longitudeRoom.left) << longitudeText;
  auto [latitude, latitudeText] = widest(87);
  EXPECT_LE(latitude, latitudeRoom.right - latitudeRoom.left) << latitudeText;
  for (const auto& entry : ZoneTable)
    EXPECT_LE(detail::MeasureDialogText(entry.text).cx, zone.rcItem.right - zone.rcItem.left) << entry.text;
}

TEST(FormatSpinValue, FormatsWithTwoDecimalsAndCutsAtFifteenCharacters) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{7.1, " 7.10"},        {50.73, " 50.73"},          {-122.42, "-122.42"},
               {0.0, " 0.00"},        {-0.001, "-0.00"},          {-1e300, "-10000000000000"},
               {NAN, "  nan"},         {123456789012.0, " 123456789012.0"}};
  for (const Case& c : cases) {
    char text[SpinTextMax + 1];
    FormatSpinValue(c.value, text);
    EXPECT_STREQ(text, c.text) << c.value;
  }
}

}  // namespace
}  // namespace dialogs_test
