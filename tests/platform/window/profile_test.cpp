// The profile: path rules, round trips, what a write keeps, and failures that stop nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/window/ini_file.h"
#include "platform/window/profile.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("lumivane-profile-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "sub" / "lumivane.ini").string();
    setenv("LUMIVANE_PROFILE", path_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("LUMIVANE_PROFILE");
    fs::remove_all(dir_);
  }
  std::string Read(const char* section, const char* key, const char* fallback = "none", int size = 127) {
    char buffer[256];
    GetProfileString(section, key, fallback, buffer, size);
    return buffer;
  }
  void WriteFile(const std::string& text) {
    fs::create_directories(fs::path(path_).parent_path());
    std::ofstream(path_) << text;
  }
  std::string FileText() {
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
  std::string path_;
};

TEST_F(ProfileTest, PathRules) {
  EXPECT_EQ(ProfilePath(), path_);
  unsetenv("LUMIVANE_PROFILE");
  setenv("XDG_CONFIG_HOME", "/x/config", 1);
  EXPECT_EQ(ProfilePath(), "/x/config/lumivane/lumivane.ini");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(ProfilePath(), "/home/u/.config/lumivane/lumivane.ini");
  unsetenv("XDG_CONFIG_HOME");
}

TEST_F(ProfileTest, RoundTripCreatesTheFileAndItsFolder) {
  EXPECT_EQ(Read("Lumivane", "Position", "50 30 530 310"), "50 30 530 310");
  ASSERT_TRUE(WriteProfileString("Lumivane", "Location", "  7.10   50.73  1.0 0"));
  EXPECT_EQ(Read("Lumivane", "Location"), "7.10   50.73  1.0 0");
  EXPECT_EQ(Read("LUMIVANE", "location"), "7.10   50.73  1.0 0");  // names without regard to case
  EXPECT_EQ(Read("Lumivane", "Location", "", 6), "7.10 ");          // cut to the buffer
}

TEST_F(ProfileTest, AWriteKeepsEverythingElse) {
  WriteFile("; my settings\n[Other]\nkey=1\n\n[lumivane]\n; comment in the section\nPosition=1 2 3 4\nGeneral=3 0 0\n\n[Last]\nx = y\n");
  ASSERT_TRUE(WriteProfileString("Lumivane", "position", "5 6 7 8"));
  ASSERT_TRUE(WriteProfileString("Lumivane", "Location", "1.0 2.0 3.0 0"));
  ASSERT_TRUE(WriteProfileString("New", "k", "v"));
  EXPECT_EQ(FileText(),
            "; my settings\n[Other]\nkey=1\n\n[lumivane]\n; comment in the section\nposition=5 6 7 8\nGeneral=3 0 0\n"
            "Location=1.0 2.0 3.0 0\n\n[Last]\nx = y\n\n[New]\nk=v\n");
  EXPECT_EQ(Read("Last", "X"), "y");
  // A null value removes the key; a null key the section.
  WriteProfileString("Lumivane", "General", nullptr);
  WriteProfileString("Other", nullptr, nullptr);
  EXPECT_EQ(Read("Lumivane", "General"), "none");
  EXPECT_EQ(Read("Other", "key"), "none");
  EXPECT_EQ(Read("Lumivane", "Location"), "1.0 2.0 3.0 0");
}

TEST_F(ProfileTest, FailuresNeverStopTheProgramAndLeaveTheOldFileWhole) {
  // The profile's path is a folder: nothing can be read, and a write fails.
  fs::create_directories(path_);
  EXPECT_EQ(Read("Lumivane", "Position", "50 30 530 310"), "50 30 530 310");
  EXPECT_FALSE(WriteProfileString("Lumivane", "Position", "1 2 3 4"));
  EXPECT_TRUE(fs::is_directory(path_));
  fs::remove_all(path_);
  // The file stays as it was when the new one cannot be put in place.
  WriteFile("[Lumivane]\nPosition=1 2 3 4\n");
  fs::create_directories(path_ + ".tmp." + std::to_string(::getpid()));  // the temporary file's name is taken
  EXPECT_FALSE(WriteProfileString("Lumivane", "Position", "9 9 9 9"));
  EXPECT_EQ(FileText(), "[Lumivane]\nPosition=1 2 3 4\n");
  // No home at all.
  unsetenv("LUMIVANE_PROFILE");
  std::string home = getenv("HOME") ? getenv("HOME") : "";
  unsetenv("HOME");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(Read("Lumivane", "Position", "d"), "d");
  EXPECT_FALSE(WriteProfileString("Lumivane", "Position", "1"));
  if (!home.empty()) setenv("HOME", home.c_str(), 1);
}

TEST(IniFileTest, KeepsLineEndsAndReadsSpacedKeys) {
  IniFile ini = IniFile::Parse("[A]\r\n  Key  =  value with spaces  \r\n");
  EXPECT_EQ(ini.Get("a", "KEY"), "value with spaces");
  ini.Set("A", "Other", "1");
  EXPECT_EQ(ini.Text(), "[A]\r\n  Key  =  value with spaces  \r\nOther=1\r\n");
  EXPECT_FALSE(ini.Get("B", "Key"));
}

}  // namespace
}  // namespace plat
