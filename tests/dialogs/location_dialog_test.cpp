// The Location Settings dialog through DLGTZONE: opening texts, spin steps and their limits,
// the repeat timing, the zone list, OK and Cancel, help, and a missing arrow image.
#include <cmath>
#include <cstdlib>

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

// These numbers must match the control ids in the dialog's template; the steps reach the controls
// through nothing else.
constexpr int LongitudeText = 415, LatitudeText = 420;
constexpr int LongitudeUp1 = 416, LongitudeDown1 = 417, LongitudeUpHundredth = 418;
constexpr int LatitudeUp1 = 421, LatitudeDown1 = 422;
constexpr int ZoneList = 410, DaylightSaving = 411;

class LocationDialogTest : public DialogTest {
 protected:
  // Hides the fixture's Run, fixing the template and procedure for this dialog. The base call has
  // to be qualified because this overload hides it.
  int Run(std::vector<std::function<void()>> steps) {
    return DialogTest::Run(LocationDialogId, DLGTZONE, std::move(steps));
  }
};

TEST_F(LocationDialogTest, OpensWithTheSavedPlaceZoneAndDaylightSaving) {
  int result = Run({[&] {
    EXPECT_EQ(Text(LongitudeText), " 7.10");
    EXPECT_EQ(Text(LatitudeText), " 50.73");
    // The system's zone is entry 0, so a zone's entry is its index in Zones plus one: +1:00 has
    // index 22 and is entry 23.
    EXPECT_EQ(Selection(ZoneList), 23);  // +1:00
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), DaylightSaving), BST_UNCHECKED);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDOK);
    headless::PressKey(VK_ESCAPE);
  }});
  EXPECT_EQ(result, 0);
}

// The zones as the user must see them, in list order, with the hours OK stores for each: every
// standard offset in use today, named by places whose standard offset it is in the time zone
// database (2025b; checked with `TZ=Area/City date` in January and July).
constexpr struct {
  // Compared character for character, including the blanks that pad short offsets. A change to the
  // program's zone list, its order included, has to be made here too.
  const char* text;
  double hours;
} Zones[] = {
    {"+14:00 Kiritimati, Line Islands", 14.0},
    {"+13:00 Apia, Nuku'alofa, Kanton", 13.0},
    {"+12:45 Chatham Islands", 12.75},
    {"+12:00 Auckland, Fiji, Kamchatka", 12.0},
    {"+11:00 Magadan, Noumea, Honiara", 11.0},
    {"+10:30 Lord Howe Island", 10.5},
    {"+10:00 Sydney, Melbourne, Vladivostok", 10.0},
    {" +9:30 Adelaide, Darwin", 9.5},
    {" +9:00 Tokyo, Seoul, Yakutsk", 9.0},
    {" +8:45 Eucla", 8.75},
    {" +8:00 Beijing, Hong Kong, Perth", 8.0},
    {" +7:00 Bangkok, Hanoi, Jakarta", 7.0},
    {" +6:30 Yangon, Cocos Islands", 6.5},
    {" +6:00 Dhaka, Bishkek, Omsk", 6.0},
    {" +5:45 Kathmandu", 5.75},
    {" +5:30 Mumbai, Kolkata, Colombo", 5.5},
    {" +5:00 Karachi, Tashkent, Almaty", 5.0},
    {" +4:30 Kabul", 4.5},
    {" +4:00 Dubai, Baku, Samara", 4.0},
    {" +3:30 Tehran", 3.5},
    {" +3:00 Moscow, Istanbul, Nairobi", 3.0},
    {" +2:00 Cairo, Athens, Helsinki, Kyiv", 2.0},
    {" +1:00 Paris, Berlin, Rome, Casablanca", 1.0},
    {"  0:00 London, Lisbon, Reykjavik, Accra", 0.0},
    {" -1:00 Azores, Cape Verde", -1.0},
    {" -2:00 Nuuk, South Georgia", -2.0},
    {" -3:00 Sao Paulo, Buenos Aires", -3.0},
    {" -3:30 Newfoundland", -3.5},
    {" -4:00 Halifax, Caracas, Santiago", -4.0},
    {" -5:00 EST; US & Canada, Bogota, Lima", -5.0},
    {" -6:00 CST; US & Canada, Mexico City", -6.0},
    {" -7:00 Mountain Time; US & Canada", -7.0},
    {" -8:00 PST; US & Canada, Tijuana", -8.0},
    {" -9:00 Alaska", -9.0},
    {" -9:30 Marquesas Islands", -9.5},
    {"-10:00 Hawaii, Tahiti", -10.0},
    {"-11:00 Pago Pago, Niue, Midway", -11.0},
    {"-12:00 Baker Island, Howland Island", -12.0},
};

// The list opens with the system's zone, then the zones; OK on a zone stores its hours and a
// fixed zone, on the first entry the choice to follow the system's.
TEST_F(LocationDialogTest, EveryZoneShowsItsTextAndOkStoresItsHours) {
  const std::vector<std::string> shown = ListShown(LocationDialogId, DLGTZONE, ZoneList);
  ASSERT_EQ(shown.size(), std::size(Zones) + 1);
  EXPECT_EQ(shown[0], SystemZoneEntryText());
  for (std::size_t i = 0; i < std::size(Zones); ++i) {
    SCOPED_TRACE(Zones[i].text);
    EXPECT_EQ(shown[i + 1], Zones[i].text);
    // Starting from the system's zone makes the later check of systemZone meaningful: it must go
    // from 1 to 0 through OK.
    SetObserverPlace({.systemZone = 1});
    int result = Run({[i] {
      // i + 1 steps over the system's entry at the top of the list.
      SendDlgItemMessage(Dialog(), ZoneList, CB_SETCURSEL, i + 1, 0);
      Click(IDOK);
    }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(LocationDialog.place.zoneHours, Zones[i].hours);
    EXPECT_EQ(LocationDialog.place.systemZone, 0);
  }
  // 5.75 is stored first so that the last check can tell kept hours from overwritten ones.
  SetObserverPlace({.zoneHours = 5.75});
  Run({[] {
    SendDlgItemMessage(Dialog(), ZoneList, CB_SETCURSEL, 0, 0);
    Click(IDOK);
  }});
  EXPECT_EQ(LocationDialog.place.systemZone, 1);
  EXPECT_EQ(LocationDialog.place.zoneHours, 5.75);  // kept for when the user picks a zone again
}

TEST_F(LocationDialogTest, TheSystemZoneEntryNamesTheZoneAsTheDatabaseDoes) {
  // A leading colon, which TZ allows, is dropped from the name. A value with control characters,
  // or the long one with five parts, is not shown at all and leaves the bare "System zone".
  const struct {
    const char* tz;
    const char* text;
  } cases[] = {{"Europe/Berlin", "System zone (Europe/Berlin)"},
               {":America/St_Johns", "System zone (America/St_Johns)"},
               {"a\x1b]0;x\x07", "System zone"},
               {"America/Argentina/ComodRivadavia/And/More", "System zone"}};
  const char* before = std::getenv("TZ");
  // The value is copied because setenv may invalidate the pointer getenv returned. Afterwards the
  // pointer serves only to tell whether TZ was set.
  const std::string saved = before ? before : "";
  for (const auto& c : cases) {
    setenv("TZ", c.tz, 1);
    EXPECT_EQ(SystemZoneEntryText(), c.text) << c.tz;
  }
  // An unset TZ is unset again instead of being left empty, since the two can mean different zones
  // to later tests in the same process.
  before ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
}

TEST_F(LocationDialogTest, ANegativeValueShowsItsMinusSign) {
  SetObserverPlace({.longitude = -122.42});
  Run({[] {
    // The minus sign takes the place of the blank that stands before values of zero and above.
    EXPECT_EQ(Text(LongitudeText), "-122.42");
    headless::PressKey(VK_ESCAPE);
  }});
}

TEST_F(LocationDialogTest, TheDegreeStepIsRefusedBeforeTheLimitWhileTheHundredthClimbs) {
  // The press goes from 178 to 179, and the repeats fail because the next step would land on 180.
  // Two clicks of the hundredth arrow then still give 179.01 and 179.02.
  SetObserverPlace({.longitude = 178.0});
  std::vector<std::string> shown;
  int result = Run({
      [] { Press(LongitudeUp1); },
      [&] {
        shown.push_back(Text(LongitudeText));
        // With a first repeat at 350 ms and one every 50 ms after it, this second holds 14
        // repeats, and each must be refused.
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
  // Repeated hundredths add up in binary fractions, so the stored sum is compared with a
  // tolerance.
  EXPECT_NEAR(LocationDialog.place.longitude, 179.02, 1e-9);
}

TEST_F(LocationDialogTest, LatitudeStepsDownToMinus86Point5AndNoFurther) {
  // The first click gives -86.5. The second would give -87.5, beyond the limit of 87, and must
  // leave the value alone instead of moving it to the limit.
  SetObserverPlace({.latitude = -85.5});
  int result = Run({
      [] { Click(LatitudeDown1); },
      [] { Click(LatitudeDown1); },
      [] {
        EXPECT_EQ(Text(LatitudeText), "-86.50");
        Click(IDOK);
      },
  });
  EXPECT_EQ(result, 1);
  // Exact comparison works here because -85.5 and -86.5 have exact binary forms.
  EXPECT_EQ(LocationDialog.place.latitude, -86.5);
}

// The limits are exclusive: a whole-degree step that would land on one is refused.
TEST_F(LocationDialogTest, ADegreeStepOntoALimitIsRefused) {
  // Each case starts one degree from its limit, 87 for latitude and 180 for longitude, and steps
  // towards it. The shown text must stay at the starting value.
  const struct {
    LocationSettings place;
    int arrow, field;
    const char* shown;
  } cases[] = {
      {{.latitude = -86.0}, LatitudeDown1, LatitudeText, "-86.00"},
      {{.latitude = 86.0}, LatitudeUp1, LatitudeText, " 86.00"},
      {{.longitude = -179.0}, LongitudeDown1, LongitudeText, "-179.00"},
      {{.longitude = 179.0}, LongitudeUp1, LongitudeText, " 179.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    SetObserverPlace(c.place);
    std::string shown;
    Run({[&] { Click(c.arrow); },
         [&] {
           // The text is copied while the dialog is open, because its controls are gone once Run
           // returns.
           shown = Text(c.field);
           Click(IDCANCEL);
         }});
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(LocationDialogTest, AHeldArrowStepsAtOnceThenAfter350AndEvery50Milliseconds) {
  SetObserverPlace({.longitude = 0.0});
  std::vector<std::pair<std::int64_t, std::string>> seen;
  // Records a text only when it differs from the last one seen, together with the virtual time.
  // The list thus holds one entry per step of the value, however often it is sampled.
  auto note = [&] {
    std::string text = Text(LongitudeText);
    if (seen.empty() || seen.back().second != text) seen.push_back({headless::Now(), text});
  };
  std::vector<std::function<void()>> steps{[&] { Press(LongitudeUpHundredth); }};
  // The samples fall at 0, 10 and so on to 490 ms, and the next step takes the one at 500. A
  // repeat is therefore dated to within 10 ms of when it happens.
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
    // This wait is longer than the first delay of 350 ms, so a timer that survived the release
    // would change the text and add an entry to seen.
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
  // The dialog counted up to 0.05, but Cancel must not let that reach the saved place.
  EXPECT_EQ(ObserverPlace().longitude, 0.0);
}

// The mouse is not captured: a release that the dialog never sees ends the repeat at the next tick.
TEST_F(LocationDialogTest, AReleaseOutsideTheDialogEndsTheRepeat) {
  SetObserverPlace({.longitude = 0.0});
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
  SetObserverPlace({.longitude = 10.0});
  Run({
      [] { headless::DoubleClick(Centre(LongitudeDown1)); },
      [] {
        // 10 becomes 9 with the first press and 8 with the second; a second press lost to
        // double-click handling would leave 9.00.
        EXPECT_EQ(Text(LongitudeText), " 8.00");
        Click(IDCANCEL);
      },
  });
}

TEST_F(LocationDialogTest, CancelLeavesEverythingAsItWas) {
  SetObserverPlace({7.1, 50.73, 1.0, 0});
  int result = Run({
      [] { Click(LongitudeUp1); },
      [] { Click(LatitudeDown1); },
      [] { Click(DaylightSaving); },
      [] {
        SetFocus(GetDlgItem(Dialog(), ZoneList));
        // Moves the list from +1:00 to 0:00, so that the zone too has a pending change for Cancel
        // to discard.
        headless::PressKey(VK_DOWN);
      },
      [] {
        // Shows that the edits took effect in the dialog; without this the unchanged values after
        // Cancel would prove little.
        EXPECT_EQ(Text(LongitudeText), " 8.10");
        Click(IDCANCEL);
      },
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ObserverPlace().longitude, 7.1);
  EXPECT_EQ(ObserverPlace().latitude, 50.73);
  EXPECT_EQ(ObserverPlace().zoneHours, 1.0);
  EXPECT_EQ(ObserverPlace().daylightSaving, 0);
}

// A zone the list holds is selected; one it doesn't (a hand-edited profile) shows as an entry
// of its own in its place in the list, and OK keeps it.
TEST_F(LocationDialogTest, TheSavedZoneIsSelectedAndAZoneOfTheUsersOwnIsKept) {
  // Entries count from the system's zone at 0. A zone of the user's own is inserted by its hours:
  // 5.8 has 0.8 * 60 = 48 minutes, shows as +5:48 and takes entry 15, between +6:00 and +5:45. For
  // -0.5 the sign must survive although the whole hours are 0. 1e300 cannot be written as hours
  // and minutes and appears in exponent form.
  struct Case {
    double zoneHours;
    LRESULT entry;
    const char* text;
  } cases[] = {{-3.5, 28, " -3:30 Newfoundland"}, {5.75, 15, " +5:45 Kathmandu"}, {0.0, 24, "  0:00 London, Lisbon, Reykjavik, Accra"},
               {5.8, 15, " +5:48"},    {-3.1, 28, " -3:06"},    {-0.5, 25, " -0:30"},
               {13.25, 2, "+13:15"},   {99, 1, "+99:00"},       {1e300, 1, "+1e+300"}};
  for (const Case& c : cases) {
    SetObserverPlace({.zoneHours = c.zoneHours});
    LRESULT selected = -1;
    std::string text;
    int result = Run({[&] {
      selected = Selection(ZoneList);
      char shown[64] = {};
      SendDlgItemMessage(Dialog(), ZoneList, CB_GETLBTEXT, WPARAM(selected), reinterpret_cast<LPARAM>(shown));
      text = shown;
      Click(IDOK);
    }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(selected, c.entry) << c.zoneHours;
    EXPECT_EQ(text, c.text) << c.zoneHours;
    // Exact equality: OK must keep the stored number and not read it back from the shown text,
    // which for 1e300 has no hours and minutes.
    EXPECT_EQ(LocationDialog.place.zoneHours, c.zoneHours);
    EXPECT_EQ(LocationDialog.place.systemZone, 0);
  }
  // The system's zone brings its own daylight saving: the check box waits for a fixed zone.
  SetObserverPlace({.zoneHours = 2.0, .systemZone = 1});
  LRESULT selected = -1;
  // Both start as the opposite of what is expected, so a step that never ran would fail the test.
  bool savingWhileSystem = true, savingWhileFixed = false;
  Run({[&] {
    selected = Selection(ZoneList);
    savingWhileSystem = IsWindowEnabled(GetDlgItem(Dialog(), DaylightSaving));
    for (int i = 0; i < 5; ++i) headless::PressKey(VK_TAB);  // Cancel, Help, the two fields, the list
  }, [&] {
    // Down moves from the system's entry to +14:00, a fixed zone, which must enable the check box.
    // Up returns to the system's entry, so OK stores systemZone as 1.
    headless::PressKey(VK_DOWN);
  }, [&] {
    savingWhileFixed = IsWindowEnabled(GetDlgItem(Dialog(), DaylightSaving));
    headless::PressKey(VK_UP);
  }, [&] {
    Click(IDOK);
  }});
  EXPECT_EQ(selected, 0);
  EXPECT_FALSE(savingWhileSystem);
  EXPECT_TRUE(savingWhileFixed);
  EXPECT_EQ(LocationDialog.place.systemZone, 1);
}

TEST_F(LocationDialogTest, TheKeyboardPicksAZoneAndDaylightSavingAndEnterStoresThem) {
  SetObserverPlace({.zoneHours = 1.0});
  int result = Run({
      [] {
        // Focus starts on OK, as the opening test checks, so the fifth Tab arrives at the list. A
        // change in the template's tab order breaks this count.
        for (int i = 0; i < 4; ++i) headless::PressKey(VK_TAB);  // Cancel, Help, longitude, latitude
        headless::PressKey(VK_TAB);                              // the zone list
      },
      [] {
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), ZoneList);
        headless::PressKey(VK_DOWN);
        headless::PressKey(VK_DOWN);
        // Alt+S is the check box's keyboard shortcut; it ticks the box without the mouse.
        headless::PressKeys({VK_MENU, 'S'});
      },
      [] {
        // Two steps down from entry 23, +1:00, pass 0:00 and reach -1:00 at entry 25.
        EXPECT_EQ(Selection(ZoneList), 25);
        headless::PressKey(VK_RETURN);
      },
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(LocationDialog.place.zoneHours, -1.0);
  EXPECT_EQ(LocationDialog.place.daylightSaving, 1);
}

TEST_F(LocationDialogTest, HelpOpensAtLocationAndClosesWithTheDialog) {
  // The flag is passed by reference, so the helper can watch it change while the dialog is open.
  ExpectHelpClosesWithTheDialog(LocationDialogId, DLGTZONE, LocationDialog.LocationHelpOpened, "Location");
}

TEST_F(LocationDialogTest, TheArrowImageIsHeldWhileOpenAndNothingIsLeftBehind) {
  // Counted before the dialog opens and compared after it closes, so a leftover timer, window or
  // image shows up as a difference.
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
  // Must come before Run, since the image is loaded when the dialog opens.
  Shell.Instance = HINSTANCE();  // the image cannot be loaded
  SetObserverPlace({7.1, 50.73, 1.0, 0});
  int result = Run({
      [] {
        EXPECT_EQ(Text(LongitudeText), "");
        EXPECT_EQ(Text(LatitudeText), "");
        // Without the image the arrow must do nothing: no active pair and no timer, as the next
        // step checks.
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
  // The fields were empty, so these values show that OK stores the numbers held by the dialog and
  // does not parse the fields.
  EXPECT_EQ(LocationDialog.place.longitude, 7.1);
  EXPECT_EQ(LocationDialog.place.latitude, 50.73);
  EXPECT_EQ(LocationDialog.place.zoneHours, 1.0);
  EXPECT_EQ(LocationDialog.place.daylightSaving, 1);
}

// A hand-edited profile can hold anything: the text is cut at 15 characters.
TEST_F(LocationDialogTest, ValuesTooLongForTheFieldAreCutAndKeptAsTheyAre) {
  SetObserverPlace({.longitude = 1e300, .latitude = -INFINITY});
  std::string longitude, latitude;
  int result = Run({[&] {
    longitude = Text(LongitudeText);
    latitude = Text(LatitudeText);
    Click(IDOK);
  }});
  EXPECT_EQ(result, 1);
  // One blank and 14 digits make up the 15 characters; the cut falls far before the decimal point,
  // so the text no longer tells the value's size.
  EXPECT_EQ(longitude, " 10000000000000");
  EXPECT_EQ(latitude, " -inf");
  // The cut affects the display alone; OK must store the value unchanged, even an infinite one.
  EXPECT_EQ(LocationDialog.place.longitude, 1e300);
  EXPECT_EQ(LocationDialog.place.latitude, -INFINITY);
}

// Every value the arrows can reach, and every zone, shows whole: its text is no wider, in the
// dialog's font, than the room its field draws text in.
TEST_F(LocationDialogTest, EveryReachableValueAndEveryZoneFitsItsField) {
  RECT longitudeRoom{}, latitudeRoom{};
  COMBOBOXINFO zone{};
  Run({[&] {
    SendDlgItemMessage(Dialog(), LongitudeText, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&longitudeRoom));
    SendDlgItemMessage(Dialog(), LatitudeText, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&latitudeRoom));
    // rcItem is the part of the combo box that shows the selected entry, without the drop-down
    // button, so that is the width a zone's text must fit.
    SendDlgItemMessage(Dialog(), ZoneList, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&zone));
    headless::PressKey(VK_ESCAPE);
  }});
  // Tries each hundredth from -limit to +limit and returns the greatest width with its text, which
  // names the culprit in a failure message. Counting in whole hundredths avoids the drift of
  // adding 0.01. The limits themselves are included although the arrows stop short of them.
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
  // Measures the program's own table, so a newly added or longer entry is checked without a change
  // here.
  for (const auto& entry : ZoneTable)
    EXPECT_LE(detail::MeasureDialogText(entry.text).cx, zone.rcItem.right - zone.rcItem.left) << entry.text;
}

TEST(FormatSpinValue, FormatsWithTwoDecimalsAndCutsAtFifteenCharacters) {
  // -0.001 rounds to zero but keeps its minus sign. 123456789012 would need 16 characters with its
  // blank and two decimals, so the last zero is cut. "nan" is padded with blanks to five
  // characters, the length of " 7.10".
  struct Case {
    double value;
    const char* text;
  } cases[] = {{7.1, " 7.10"},        {50.73, " 50.73"},          {-122.42, "-122.42"},
               {0.0, " 0.00"},        {-0.001, "-0.00"},          {-1e300, "-10000000000000"},
               {NAN, "  nan"},         {123456789012.0, " 123456789012.0"}};
  for (const Case& c : cases) {
    // SpinTextMax counts the characters without the terminating null, hence the extra one.
    char text[SpinTextMax + 1];
    FormatSpinValue(c.value, text);
    EXPECT_STREQ(text, c.text) << c.value;
  }
}

}  // namespace
}  // namespace dialogs_test
