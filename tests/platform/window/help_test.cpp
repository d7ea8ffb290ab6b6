// Help files and WinHelp: index, keyword, quit, and a missing file.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/draw/gdi.h"
#include "platform/window/backend.h"
#include "platform/window/help_file.h"
#include "platform/window/help_page.h"
#include "platform/window/look.h"
#include "tests/platform/window/window_fixture.h"

namespace plat::testing {
namespace {

constexpr const char* Sample = R"(# the program's help
title: Lumivane Help
== Contents
Lumivane shows the sun's light on a map
of the world.

It runs fast with Tab.
== Location Settings
keywords: Location, place
Set the longitude.
== Settings
keywords: Settings
)";

TEST(HelpFileTest, TopicsKeywordsAndParagraphs) {
  auto file = ParseHelpFile(Sample);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->title, "Lumivane Help");
  ASSERT_EQ(file->topics.size(), 3u);
  EXPECT_EQ(file->topics[0].paragraphs,
            (std::vector<std::string>{"Lumivane shows the sun's light on a map of the world.", "It runs fast with Tab."}));
  EXPECT_EQ(file->Find("location"), 1u);
  EXPECT_EQ(file->Find("PLACE"), 1u);
  EXPECT_EQ(file->Find("Settings"), 2u);
  EXPECT_EQ(file->Find("nothing"), 0u);  // the index
  EXPECT_FALSE(ParseHelpFile("title: empty\njust text\n"));
}

class WinHelpTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("lumivane-help-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "lumivane.hlp") << Sample;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    WindowTest::TearDown();
  }
  std::filesystem::path dir_, old_;
};

TEST_F(WinHelpTest, OpensAtTheIndexOrAKeywordAndClosesWhenItsOpenersQuit) {
  HWND main = MakeWindow("Main", WS_OVERLAPPED | WS_CAPTION, {0, 0, 200, 100});
  HWND dialog = MakeWindow("Dialog", WS_POPUP | WS_CAPTION, {0, 0, 200, 100});
  EXPECT_TRUE(WinHelp(main, ".\\lumivane.hlp", HELP_INDEX, 0));
  HWND viewer = FindWindow(nullptr, "Lumivane Help");
  ASSERT_TRUE(viewer);
  EXPECT_TRUE(IsWindowVisible(viewer));
  EXPECT_TRUE(WinHelp(dialog, ".\\lumivane.hlp", HELP_KEY, reinterpret_cast<std::uintptr_t>("Location")));
  EXPECT_EQ(FindWindow(nullptr, "Lumivane Help"), viewer);  // one viewer
  WinHelp(dialog, ".\\lumivane.hlp", HELP_QUIT, 0);
  EXPECT_TRUE(IsWindow(viewer));  // the main window still has it open
  WinHelp(main, ".\\lumivane.hlp", HELP_QUIT, 0);
  EXPECT_FALSE(IsWindow(viewer));
}

// The viewer's keys, from the index whose links lead to topics 1 and 2. Tab and Shift+Tab
// move the focus round the links, Enter follows the focused one, Backspace goes back (to
// the link followed), Escape closes from any page.
TEST_F(WinHelpTest, KeysMoveAmongLinksFollowThemGoBackAndClose) {
  constexpr UINT ShiftTab = 0x1000;
  const struct {
    std::vector<UINT> keys;
    bool open;
    std::size_t topic;
    int focused;
  } cases[] = {
      {{}, true, 0, -1},
      {{VK_TAB}, true, 0, 0},
      {{VK_TAB, VK_TAB}, true, 0, 1},
      {{VK_TAB, VK_TAB, VK_TAB}, true, 0, 0},
      {{ShiftTab}, true, 0, 1},
      {{VK_TAB, ShiftTab}, true, 0, 1},
      {{VK_RETURN}, true, 0, -1},  // no focus: nothing to follow
      {{VK_TAB, VK_RETURN}, true, 1, -1},
      {{VK_TAB, VK_TAB, VK_RETURN}, true, 2, -1},
      {{VK_TAB, VK_TAB, VK_RETURN, VK_BACK}, true, 0, 1},
      {{VK_BACK}, true, 0, -1},  // nothing before the index
      {{VK_TAB, VK_RETURN, VK_TAB}, true, 1, -1},  // a topic without links
      {{VK_ESCAPE}, false, 0, 0},
      {{VK_TAB, VK_RETURN, VK_ESCAPE}, false, 0, 0},
  };
  for (const auto& c : cases) {
    HWND main = MakeWindow("Main", WS_OVERLAPPED | WS_CAPTION, {0, 0, 200, 100});
    ASSERT_TRUE(WinHelp(main, ".\\lumivane.hlp", HELP_INDEX, 0));
    Drain();
    for (UINT k : c.keys) {
      if (k == ShiftTab) headless::PressKeys({VK_SHIFT, VK_TAB});
      else headless::PressKey(k);
      Drain();
    }
    auto shown = detail::ShownHelp();
    std::string name = "case " + std::to_string(&c - cases);
    ASSERT_EQ(shown.has_value(), c.open) << name;
    if (c.open) {
      EXPECT_EQ(shown->topic, c.topic) << name;
      EXPECT_EQ(shown->focused, c.focused) << name;
    }
    TearDown();
    SetUp();
  }
}

// The focused link wears a dotted frame; the others do not.
TEST_F(WinHelpTest, TheFocusedLinkIsFramed) {
  HWND main = MakeWindow("Main", WS_OVERLAPPED | WS_CAPTION, {0, 0, 200, 100});
  ASSERT_TRUE(WinHelp(main, ".\\lumivane.hlp", HELP_INDEX, 0));
  Drain();
  headless::PressKey(VK_TAB);
  Drain();
  auto shown = detail::ShownHelp();
  ASSERT_TRUE(shown && shown->links.size() == 2);
  HWND viewer = FindWindow(nullptr, "Lumivane Help");
  HBITMAP picture = headless::RenderWindow(viewer);
  RECT client;
  GetClientRect(viewer, &client);
  POINT origin{0, 0};
  ClientToScreen(viewer, &origin);
  RECT frame;
  GetWindowRect(viewer, &frame);
  int dx = origin.x - frame.left, dy = origin.y - frame.top;
  HDC dc = CreateSurfaceDC(picture, {0, 0}, {0, 0, 4096, 4096});
  auto dotsAbove = [&](const RECT& link) {
    int n = 0;
    for (int x = link.left; x < link.right; ++x) n += GetPixel(dc, dx + x, dy + link.top - 1) == RGB(0, 0, 0);
    return n;
  };
  const RECT& first = shown->links[0].area;
  const RECT& second = shown->links[1].area;
  EXPECT_GE(dotsAbove(first), (first.right - first.left) / 2 - 1);
  EXPECT_EQ(dotsAbove(second), 0);
  DeleteDC(dc);
  SaveOnFailure(picture, "help_focus");
  DeleteObject(picture);
}

// On a work area lower than the viewer (a desktop's panel, a large zoom) the viewer opens
// inside it, as high as it, and its page, taller, scrolls: a line by Down and Up, a page less
// a line by Page Down and Page Up, three lines a notch of the wheel, to the ends by Home and
// End, and never past them.
TEST_F(WinHelpTest, TheViewerFitsTheWorkAreaAndItsLongerPageScrolls) {
  std::string text = "title: Tall Help\n== Contents\n";
  for (int i = 1; i <= 40; ++i) text += "Paragraph " + std::to_string(i) + ".\n\n";
  text += "== First\n== Last\n";
  std::ofstream("tall.hlp") << text;
  const RECT area{0, 30, 1024, 330};
  headless::SetWorkArea(area);
  HWND main = MakeWindow("Main", WS_OVERLAPPED | WS_CAPTION, {0, 30, 200, 130});
  ASSERT_TRUE(WinHelp(main, ".\\tall.hlp", HELP_INDEX, 0));
  Drain();
  HWND viewer = FindWindow(nullptr, "Tall Help");
  ASSERT_TRUE(viewer);
  RECT frame, client;
  GetWindowRect(viewer, &frame);
  GetClientRect(viewer, &client);
  EXPECT_EQ(frame.top, area.top);
  EXPECT_EQ(frame.bottom, area.bottom);
  EXPECT_LE(frame.right, area.right);
  const int line = detail::DialogFontHeight(), page = client.bottom - line;
  auto scrollAfter = [&](UINT key, int notches = 0) {
    if (key) headless::PressKey(key);
    else headless::Wheel({frame.left + 50, frame.top + 50}, notches);
    Drain();
    return detail::ShownHelp()->scroll;
  };
  EXPECT_EQ(scrollAfter(VK_UP), 0);  // nothing above the top
  EXPECT_EQ(scrollAfter(VK_DOWN), line);
  EXPECT_EQ(scrollAfter(VK_NEXT), line + page);
  EXPECT_EQ(scrollAfter(VK_PRIOR), line);
  EXPECT_EQ(scrollAfter(VK_UP), 0);
  EXPECT_EQ(scrollAfter(0, -1), 3 * line);
  EXPECT_EQ(scrollAfter(0, 1), 0);
  const int end = scrollAfter(VK_END);
  EXPECT_GT(end, 0);
  EXPECT_EQ(scrollAfter(VK_DOWN), end);  // nothing below the end
  EXPECT_EQ(scrollAfter(VK_NEXT), end);
  // At the end the last link shows whole above the foot, green on the screen.
  auto shown = detail::ShownHelp();
  ASSERT_EQ(shown->links.size(), 2u);
  const RECT last = shown->links[1].area;
  EXPECT_LE(last.bottom, client.bottom);
  EXPECT_GT(last.top, client.bottom - 4 * line);
  HBITMAP screen = headless::RenderScreen();
  HDC dc = CreateSurfaceDC(screen, {0, 0}, {0, 0, 4096, 4096});
  POINT underline{last.left + 2, last.bottom - 1};
  ClientToScreen(viewer, &underline);
  EXPECT_EQ(GetPixel(dc, underline.x, underline.y), RGB(0, 128, 0));
  DeleteDC(dc);
  SaveOnFailure(screen, "help_scrolled_to_the_end");
  DeleteObject(screen);
  EXPECT_EQ(scrollAfter(VK_HOME), 0);
  WinHelp(main, ".\\tall.hlp", HELP_QUIT, 0);
}

TEST_F(WinHelpTest, AMissingFileFails) {
  HWND main = MakeWindow("Main", WS_OVERLAPPED | WS_CAPTION, {0, 0, 200, 100});
  EXPECT_FALSE(WinHelp(main, ".\\missing.hlp", HELP_INDEX, 0));
  EXPECT_FALSE(FindWindow(nullptr, "Lumivane Help"));
}

// A help file of the given size in bytes: the index topic holds one paragraph of short words.
std::string HelpOfSize(std::size_t size) {
  std::string text = "title: Big Help\n== Contents\n";
  while (text.size() + 6 <= size) text += "word\n";
  text.resize(size - 1, 'x');
  return text + "\n";
}

// A larger file (here, 50 MB would cost seconds a repaint) is refused as a missing one is:
// F1 does nothing.
TEST_F(WinHelpTest, AHelpFileOverTheLimitIsRefusedLikeAMissingOne) {
  HWND main = MakeWindow("Main", WS_OVERLAPPED | WS_CAPTION, {0, 0, 200, 100});
  std::ofstream("big.hlp", std::ios::binary) << HelpOfSize(LargestHelpFile + 1);
  EXPECT_FALSE(FindHelpFile("big.hlp"));
  EXPECT_FALSE(WinHelp(main, ".\\big.hlp", HELP_INDEX, 0));
  EXPECT_FALSE(FindWindow(nullptr, "Big Help"));
  std::ofstream("big.hlp", std::ios::binary) << HelpOfSize(LargestHelpFile);
  EXPECT_TRUE(WinHelp(main, ".\\big.hlp", HELP_INDEX, 0));
  EXPECT_TRUE(FindWindow(nullptr, "Big Help"));
  WinHelp(main, ".\\big.hlp", HELP_QUIT, 0);
}

// Only what shows is laid out: a page of a megabyte draws exactly the pixels of its first
// few hundred words, and the text reaches the window's foot.
TEST_F(WinHelpTest, ALongPageDrawsWhatShows) {
  const auto whole = ParseHelpFile(HelpOfSize(LargestHelpFile));
  const auto start = ParseHelpFile(HelpOfSize(4000));
  ASSERT_TRUE(whole && start);
  const RECT client{0, 0, 440, 380};
  auto draw = [&](const HelpFile& file) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    const HBITMAP previous = SelectObject(dc, bitmap);
    detail::DrawHelpPage(dc, client, file, 0);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bitmap;
  };
  const HBITMAP longPage = draw(*whole), shortPage = draw(*start);
  const HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
  const HBITMAP previousA = SelectObject(a, longPage), previousB = SelectObject(b, shortPage);
  int differing = 0, darkAtTheFoot = 0;
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x) {
      differing += GetPixel(a, x, y) != GetPixel(b, x, y);
      darkAtTheFoot += y >= client.bottom - 20 && GetPixel(a, x, y) == RGB(0, 0, 0);
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(darkAtTheFoot, 0);
  SelectObject(a, previousA);
  SelectObject(b, previousB);
  DeleteDC(a);
  DeleteDC(b);
  SaveOnFailure(longPage, "help_longPage");
  DeleteObject(longPage);
  DeleteObject(shortPage);
}

}  // namespace
}  // namespace plat::testing
