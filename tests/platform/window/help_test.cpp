// Help files and WinHelp: index, keyword, quit, and a missing file.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/window/help_file.h"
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

TEST_F(WinHelpTest, AMissingFileFails) {
  HWND main = MakeWindow("Main", WS_OVERLAPPED | WS_CAPTION, {0, 0, 200, 100});
  EXPECT_FALSE(WinHelp(main, ".\\missing.hlp", HELP_INDEX, 0));
  EXPECT_FALSE(FindWindow(nullptr, "Lumivane Help"));
}

}  // namespace
}  // namespace plat::testing
