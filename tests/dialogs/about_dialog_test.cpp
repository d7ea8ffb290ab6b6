// The About box through DLGABOUT: its lines (the system, the version and release date), Escape ignored, the button closing it.
#include "dialogs/about_dialog.h"
#include "lumivane_version.h"
#include "platform/headless/headless.h"
#include "tests/dialogs/dialog_fixture.h"

using namespace plat;

namespace dialogs_test {
namespace {

constexpr int PlatformLineId = 301;
constexpr int VersionLineId = 302;

// A text without a dash comes back whole, and an empty one stays empty.
TEST(PlatformLine, IsTheSystemsNameAndReleaseCutAtTheFirstDash) {
  EXPECT_EQ(PlatformLine("Linux 6.1.0-18-amd64"), "Linux 6.1.0");
  EXPECT_EQ(PlatformLine("Linux 6.1.0"), "Linux 6.1.0");
  EXPECT_EQ(PlatformLine(""), "");
}

class AboutDialogTest : public DialogTest {};

TEST_F(AboutDialogTest, EscapeLeavesItOpenAndTheButtonClosesIt) {
  std::string platformLine, versionLine;
  int result = Run(AboutDialogId, DLGABOUT, {
                                                [] { headless::PressKey(VK_ESCAPE); },
                                                [&] {
                                                  ASSERT_TRUE(IsWindow(Dialog()));
                                                  platformLine = Text(PlatformLineId);
                                                  versionLine = Text(VersionLineId);
                                                  Click(IDOK);
                                                },
                                            });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(platformLine, PlatformLine(GetSystemVersion()));
  EXPECT_FALSE(platformLine.empty());
  // The build's version and release date, as --version and the package give them.
  EXPECT_EQ(versionLine, std::string("Lumivane ") + LumivaneVersion + " " + LumivaneReleaseDate);
}

}  // namespace
}  // namespace dialogs_test
