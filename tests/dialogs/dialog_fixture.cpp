/*
 * Runs the program's dialogs for the tests: scripted steps feed in input while DialogBox is inside
 * its own message loop, until one of them closes the dialog. SetUp and TearDown put the platform
 * back to its start, and SetUp the program's records too, so that no test sees another's
 * leftovers. The helpers look the dialog up by its window class at each call instead of keeping a
 * handle, so they are of use only while it is open.
 */
#include "tests/dialogs/dialog_fixture.h"

#include "dialogs/dialog_help.h"
#include "platform/headless/headless.h"
#include "platform/window/system_classes.h"
#include "state/program_records.h"
#include "state/shell_state.h"
#include "tests/platform/window/script.h"

using namespace plat;

namespace dialogs_test {

void DialogTest::SetUp() {
  headless::Reset();
  ResetProgramRecords();
  // Set after the reset, which has just cleared it; the dialogs load their images through this
  // handle.
  Shell.Instance = ProgramInstance();
}

void DialogTest::TearDown() {
  // A failed step can leave windows open. Each round destroys the active one and asks for the
  // next, until none is active.
  for (HWND w = GetActiveWindow(); w; w = GetActiveWindow()) DestroyWindow(w);
  if (HWND viewer = HelpViewer()) DestroyWindow(viewer);
  MSG m;
  // Messages still queued are removed without being dispatched.
  while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) {
  }
  headless::Reset();
}

int DialogTest::Run(int templateId, DialogProc procedure, std::vector<std::function<void()>> steps) {
  plat::testing::Script script(std::move(steps));
  DialogProc entry = MakeProcInstance(procedure, ProgramInstance());
  int result = DialogBox(ProgramInstance(), templateId, HWND(), entry);
  FreeProcInstance(entry);
  // Steps left over mean that the dialog closed before the script expected it to.
  EXPECT_TRUE(script.Finished());
  return result;
}

namespace {

// The help viewer's picture, or nothing when it is not open.
std::vector<COLORREF> ViewerPicture() {
  HWND viewer = FindWindow(detail::HelpClassName, nullptr);
  if (!viewer) return {};
  HBITMAP picture = headless::RenderWindow(viewer);
  std::span<COLORREF> pixels = BitmapPixels(picture);
  // The span refers to the bitmap's own pixels, so they are copied before the bitmap is deleted.
  std::vector<COLORREF> copy(pixels.begin(), pixels.end());
  DeleteObject(picture);
  return copy;
}

// The viewer opened directly at a keyword's topic, as a picture.
std::vector<COLORREF> TopicPicture(const char* keyword) {
  // WinHelp tracks help by the window that asked for it, so opening and quitting use the same
  // handle.
  const HWND opener(42);
  WinHelp(opener, HelpFileName, HELP_KEY, reinterpret_cast<std::uintptr_t>(keyword));
  // Pending messages are delivered before the picture is taken.
  MSG m;
  while (PeekMessage(&m, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&m);
  std::vector<COLORREF> picture = ViewerPicture();
  WinHelp(opener, HelpFileName, HELP_QUIT, 0);
  return picture;
}

}  // namespace

void DialogTest::ExpectHelpClosesWithTheDialog(int templateId, DialogProc procedure, const std::int16_t& helpOpened,
                                               const char* keyword) {
  constexpr int HelpButton = 120;
  const std::vector<COLORREF> topic = TopicPicture(keyword);
  ASSERT_FALSE(topic.empty());
  // If the keyword led to the same picture as the index, the comparison below could not tell a
  // right topic from a wrong one.
  ASSERT_NE(topic, TopicPicture("Index"));
  for (int closer : {IDOK, IDCANCEL}) {
    std::vector<COLORREF> shown;
    Run(templateId, procedure,
        {
            [] { Click(HelpButton); },
            [&] {
              shown = ViewerPicture();
              EXPECT_EQ(helpOpened, 1);
              Click(closer);
            },
        });
    // Compared inside EXPECT_TRUE so that a failure names the button instead of printing pixels.
    EXPECT_TRUE(shown == topic) << closer;
    EXPECT_FALSE(HelpViewer()) << closer;
    EXPECT_EQ(helpOpened, 0);
  }
}

HWND DialogTest::Dialog() { return FindWindow(detail::DialogClassName, nullptr); }

POINT DialogTest::Centre(int id) {
  RECT r;
  GetWindowRect(GetDlgItem(Dialog(), id), &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string DialogTest::Text(int id) { return GetWindowText(GetDlgItem(Dialog(), id)); }

LRESULT DialogTest::Selection(int id) { return SendDlgItemMessage(Dialog(), id, CB_GETCURSEL, 0, 0); }

std::vector<std::string> DialogTest::ListTexts(int id) {
  std::vector<std::string> texts;
  // An error gives CB_ERR, which is -1, and the loop then does not run.
  LRESULT count = SendDlgItemMessage(Dialog(), id, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char text[128] = {};
    SendDlgItemMessage(Dialog(), id, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    texts.push_back(text);
  }
  return texts;
}

std::vector<std::string> DialogTest::ListShown(int templateId, DialogProc procedure, int id) {
  std::vector<std::string> shown;
  Run(templateId, procedure, {[&] {
        shown = ListTexts(id);
        // Escape has to end the dialog here, so this does not suit the About box, which ignores
        // it.
        headless::PressKey(VK_ESCAPE);
      }});
  return shown;
}

HWND DialogTest::HelpViewer() { return FindWindow(detail::HelpClassName, nullptr); }

void DialogTest::Click(int id) { headless::Click(Centre(id)); }
void DialogTest::Press(int id) { headless::MouseDown(Centre(id)); }
void DialogTest::Release(int id) { headless::MouseUp(Centre(id)); }

}  // namespace dialogs_test
