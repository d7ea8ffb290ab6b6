// Each dialog as it shows on the screen, against a reference picture that was looked at;
// on a difference the actual picture is written beside the test output.
#include "dialogs/about_dialog.h"
#include "dialogs/location_dialog.h"
#include "dialogs/settings_dialog.h"
#include "platform/headless/headless.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/platform/draw/canvas.h"

using namespace plat;

namespace dialogs_test {
namespace {

class DialogPictureTest : public DialogTest {
 protected:
  // The open dialog against data/<name>.png, pixel for pixel.
  void ExpectPicture(const std::string& name) {
    HBITMAP picture = headless::RenderWindow(Dialog());
    ASSERT_TRUE(picture);
    BITMAP size;
    GetObject(picture, &size);
    int width = 0, height = 0;
    const std::vector<COLORREF> expected =
        lumivane::test::ReadPng((std::string(LUMIVANE_DIALOGS_TEST_DATA) + "/" + name + ".png").c_str(), &width, &height);
    std::span<COLORREF> actual = BitmapPixels(picture);
    const bool same = width == size.bmWidth && height == size.bmHeight &&
                      std::equal(expected.begin(), expected.end(), actual.begin(), actual.end());
    EXPECT_TRUE(same) << name << ": see " << name << ".actual.png";
    if (!same) WritePng(picture, (name + ".actual.png").c_str());
    DeleteObject(picture);
  }
};

TEST_F(DialogPictureTest, LocationSettings) {
  Run(LocationDialogId, DLGTZONE, {[&] {
        ExpectPicture("location");
        Click(IDCANCEL);
      }});
}

// A held arrow shows its pressed picture; its partner and the other pairs stay raised.
TEST_F(DialogPictureTest, LocationSettingsWithAnArrowHeld) {
  Run(LocationDialogId, DLGTZONE, {
                                      [] { Press(418); },
                                      [&] {
                                        ExpectPicture("location_arrow_held");
                                        Release(418);
                                        Click(IDCANCEL);
                                      },
                                  });
}

TEST_F(DialogPictureTest, Settings) {
  Run(SettingsDialogId, DLGSPEED, {[&] {
        ExpectPicture("settings");
        Click(IDCANCEL);
      }});
}

TEST_F(DialogPictureTest, About) {
  Run(AboutDialogId, DLGABOUT, {
                                    // The same picture on every system.
                                    [] { SetDlgItemText(Dialog(), 301, "Linux 6.1.0"); },
                                    [&] {
                                      ExpectPicture("about");
                                      Click(IDOK);
                                    },
                                });
}

}  // namespace
}  // namespace dialogs_test
