// The Settings dialog through DLGSPEED: the step list, "&Go" with OK or Cancel, the start-up
// form, help.
#include "dialogs/settings_dialog.h"
#include "platform/headless/headless.h"
#include "state/shell_settings.h"
#include "state/step_table.h"
#include "tests/dialogs/dialog_fixture.h"

using namespace plat;

namespace dialogs_test {
namespace {

constexpr int GoButton = 501, StepList = 502, TitleAtStartBox = 503;

class SettingsDialogTest : public DialogTest {
 protected:
  // Hides the fixture's Run, so a test here passes only its steps; the tests below compare the
  // returned value with 0 or 1.
  int Run(std::vector<std::function<void()>> steps) {
    return DialogTest::Run(SettingsDialogId, DLGSPEED, std::move(steps));
  }
  // Chooses a step with the keyboard: the list takes the focus, then Down or Up.
  static void ChooseStep(int from, int to) {
    // `from` must be the entry selected now, because the loop presses one arrow key for each entry
    // between the two: ChooseStep(3, 7) sends Down four times, and equal arguments send none.
    SetFocus(GetDlgItem(Dialog(), StepList));
    for (int i = from; i != to; i += to > from ? 1 : -1) headless::PressKey(to > from ? VK_DOWN : VK_UP);
  }
};

// The list has nine entries, so index 12 falls back to 8. Step ends as {8, 604800} even though
// Escape closes the dialog, so the correction does not depend on OK.
TEST_F(SettingsDialogTest, AStepIndexBeyondTheTableSelectsTheLastStep) {
  Step.StepIndex = 12;
  std::vector<std::string> texts;
  LRESULT selected = -1;
  int result = Run({[&] {
    texts = ListTexts(StepList);
    selected = Selection(StepList);
    EXPECT_EQ(IsDlgButtonChecked(Dialog(), TitleAtStartBox), BST_CHECKED);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDOK);
    headless::PressKey(VK_ESCAPE);
  }});
  EXPECT_EQ(result, 0);
  // Stops the test if the list is short, since texts[8] is read below.
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(selected, 8);
  EXPECT_EQ(texts[8], " 1 week");
  EXPECT_EQ(Step.StepIndex, 8);
  EXPECT_EQ(Step.StepSeconds, 604800);
}

// The steps as the user must see them, in list order, with the seconds OK stores for each.
constexpr struct {
  const char* text;
  int seconds;
} Steps[] = {
    {" 5 minutes", 300}, {"10 minutes", 600}, {"30 minutes", 1800}, {" 1 hour", 3600},    {" 2 hours", 7200},
    {" 3 hours", 10800}, {" 6 hours", 21600}, {" 1 day", 86400},    {" 1 week", 604800},
};

TEST_F(SettingsDialogTest, EveryStepShowsItsTextAndOkStoresItsSeconds) {
  const std::vector<std::string> shown = ListShown(SettingsDialogId, DLGSPEED, StepList);
  ASSERT_EQ(shown.size(), std::size(Steps));
  for (std::size_t i = 0; i < std::size(Steps); ++i) {
    SCOPED_TRACE(Steps[i].text);
    EXPECT_EQ(shown[i], Steps[i].text);
    // The arrow keys count from entry 0, so each round relies on the default Step put back at the
    // end of the loop; without that the dialog would open at the step stored by the round before.
    Run({[i] { ChooseStep(0, int(i)); }, [] { Click(IDOK); }});
    EXPECT_EQ(Step.StepIndex, int(i));
    EXPECT_EQ(Step.StepSeconds, Steps[i].seconds);
    Step = {};
  }
}

// The result 1 records that "&Go" was used and survives Cancel, while the step goes back to {3,
// 3600}. It belongs to one opening: the next, closed by Cancel alone, gives 0.
TEST_F(SettingsDialogTest, GoThenCancelGivesOneWithTheOldStepAndASecondOpeningGivesZero) {
  Step = {3, 3600};
  int result = Run({
      [] { ChooseStep(3, 7); },
      [] { Click(GoButton); },
      [] {
        EXPECT_TRUE(IsWindow(Dialog()));  // "&Go" leaves the dialog open
        Click(IDCANCEL);
      },
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Step.StepIndex, 3);
  EXPECT_EQ(Step.StepSeconds, 3600);
  EXPECT_EQ(Run({[] { Click(IDCANCEL); }}), 0);
}

TEST_F(SettingsDialogTest, GoThenOkStoresTheNewStep) {
  int result = Run({
      [] { ChooseStep(0, 7); },
      [] { headless::PressKeys({VK_MENU, 'G'}); },
      [] { Click(IDOK); },
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Step.StepIndex, 7);
  EXPECT_EQ(Step.StepSeconds, 86400);
}

// The result tells whether "&Go" was used, not whether OK stored anything. Enter is pressed while
// the list has the focus and must still act as OK.
TEST_F(SettingsDialogTest, OkWithoutGoStoresTheChoicesAndGivesZero) {
  int result = Run({
      [] { Click(TitleAtStartBox); },
      [] { ChooseStep(0, 2); },
      [] { headless::PressKey(VK_RETURN); },
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Settings.TitleAtStart, 0);
  EXPECT_EQ(Step.StepIndex, 2);
  EXPECT_EQ(Step.StepSeconds, 1800);
}

TEST_F(SettingsDialogTest, HelpOpensAtSettingsAndClosesWithTheDialog) {
  ExpectHelpClosesWithTheDialog(SettingsDialogId, DLGSPEED, SettingsDialog.SettingsHelpOpened, "Settings");
}

}  // namespace
}  // namespace dialogs_test
