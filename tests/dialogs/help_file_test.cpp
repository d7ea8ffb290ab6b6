// The help file the program ships: what the main window and the dialogs open in it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/window/help_file.h"

namespace {

std::string ShippedHelp() {
  std::ifstream in("lumivane.hlp", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HelpFile, OpensAtItsIndexAndFindsTheDialogsTopics) {
  auto file = plat::ParseHelpFile(ShippedHelp());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->title, "Lumivane Help");
  EXPECT_EQ(file->topics[0].title, "Lumivane Help");
  EXPECT_EQ(file->topics[file->Find("Location")].title, "Location Settings");
  EXPECT_EQ(file->topics[file->Find("Settings")].title, "Settings");
  for (const char* keyword : {"Map", "Cross", "Status bar", "Panel", "LMT", "EOT", "Keys", "Menu"})
    EXPECT_NE(file->Find(keyword), 0u) << keyword;
}

// Keyboard users find their way: the index names the viewer's keys, the system menu's
// topic every key that opens it.
TEST(HelpFile, NamesTheKeysOfTheViewerAndOfTheSystemMenu) {
  auto file = plat::ParseHelpFile(ShippedHelp());
  ASSERT_TRUE(file);
  auto text = [&](std::size_t topic) {
    std::string all;
    for (const std::string& p : file->topics[topic].paragraphs) all += p + "\n";
    return all;
  };
  for (const char* key : {"Tab", "Shift+Tab", "Enter", "Backspace", "Escape"})
    EXPECT_NE(text(0).find(key), std::string::npos) << key;
  for (const char* key : {"F10", "Shift+F10", "Menu key", "Alt+Space", "tap of Alt"})
    EXPECT_NE(text(file->Find("Menu")).find(key), std::string::npos) << key;
}

// The viewer draws single bytes in the Windows-1252 set: the accelerate mark is byte 0xBB.
TEST(HelpFile, IsWrittenInTheSingleByteCharacterSet) {
  const std::string text = ShippedHelp();
  EXPECT_NE(text.find("red \xBB mark"), std::string::npos);
  for (unsigned char c : text) EXPECT_TRUE(c < 0x80 || c == 0xBB) << int(c);
}

}  // namespace
