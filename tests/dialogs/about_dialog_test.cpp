// The About box through DLGABOUT: its title and lines (the system, the version and release
// date), and the ways to close it.
#include "dialogs/about_dialog.h"

#include <functional>

#include "lumivane_version.h"
#include "platform/headless/headless.h"
#include "tests/dialogs/dialog_fixture.h"

using namespace plat;

namespace dialogs_test {
namespace {

constexpr int PlatformLineId = 301;
constexpr int VersionLineId = 302;

TEST(PlatformLine, IsTheSystemsNameAndReleaseCutAtTheFirstDash) {
  EXPECT_EQ(PlatformLine("Linux 6.1.0-18-amd64"), "Linux 6.1.0");
  EXPECT_EQ(PlatformLine("Linux 6.1.0"), "Linux 6.1.0");
  EXPECT_EQ(PlatformLine(""), "");
}

class AboutDialogTest : public DialogTest {};

TEST_F(AboutDialogTest, ItsButtonEscapeAndTheWindowManagersCloseEachCloseIt) {
  struct Case {
    const char* what;
    std::function<void()> close;
  } const cases[] = {
      {"the button", [] { Click(IDOK); }},
      {"Escape", [] { headless::PressKey(VK_ESCAPE); }},
      {"the window manager's close (Alt+F4)", [] { PostMessage(Dialog(), WM_CLOSE, 0, 0); }},
  };
  for (const Case& c : cases) {
    std::string title, platformLine, versionLine;
    int result = Run(AboutDialogId, DLGABOUT, {
                                                  [&] {
                                                    title = GetWindowText(Dialog());
                                                    platformLine = Text(PlatformLineId);
                                                    versionLine = Text(VersionLineId);
                                                    c.close();
                                                  },
                                              });
    EXPECT_EQ(result, 1) << c.what;
    EXPECT_EQ(title, "About Lumivane") << c.what;
    EXPECT_EQ(platformLine, PlatformLine(GetSystemVersion())) << c.what;
    EXPECT_FALSE(platformLine.empty()) << c.what;
    // The build's version and release date, as --version and the package give them.
    EXPECT_EQ(versionLine, std::string("Lumivane ") + LumivaneVersion + " " + LumivaneReleaseDate) << c.what;
  }
}

}  // namespace
}  // namespace dialogs_test
