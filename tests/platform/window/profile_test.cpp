// The profile: path rules, round trips, what a write keeps, and failures that stop nothing.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "platform/window/ini_file.h"
#include "platform/window/profile.h"
#include "tests/scratch_dir.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (dir_ / "sub" / "lumivane.ini").string();
    setenv("LUMIVANE_PROFILE", path_.c_str(), 1);
  }
  void TearDown() override { unsetenv("LUMIVANE_PROFILE"); }
  std::string Read(const char* section, const char* key, const char* fallback = "none", int size = 127) {
    char buffer[256];
    GetProfileString(section, key, fallback, buffer, size);
    return buffer;
  }
  void WriteFile(const std::string& text) {
    fs::create_directories(fs::path(path_).parent_path());
    std::ofstream(path_) << text;
  }
  // The profile as messages name it.
  std::string Named() const { return "'" + path_ + "'"; }
  std::string FileText() {
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A folder of each test's own.
  lumivane::test::ScratchDir scratch_{
      "profile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  const fs::path& dir_ = scratch_.path();
  std::string path_;
};

// The path comes from the environment and may hold anything: messages quote it like any value.
TEST_F(ProfileTest, MessagesQuoteThePath) {
  fs::create_directories(dir_);
  const std::string hostile = (dir_ / "x\x1b]0;pwned\a\xe2\x80\xae").string();
  ASSERT_EQ(::mkfifo(hostile.c_str(), 0600), 0);
  setenv("LUMIVANE_PROFILE", hostile.c_str(), 1);
  EXPECT_EQ(ProfileView::Read().Error(),
            "'" + dir_.string() + "/x\\x1B]0;pwned\\x07\\u202E': not a regular file, so it is not read");
}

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
  fs::create_directories(path_ + ".tmp");  // the temporary file's name is taken
  EXPECT_FALSE(WriteProfileString("Lumivane", "Position", "9 9 9 9"));
  EXPECT_EQ(FileText(), "[Lumivane]\nPosition=1 2 3 4\n");
  // Said of the temporary file, not of the profile.
  EXPECT_EQ(LastProfileError(), "'" + path_ + ".tmp': a folder in the way of the save's temporary file; move it away");
  fs::remove(path_ + ".tmp");
  // A value that would not read back as written.
  EXPECT_FALSE(WriteProfileString("Lumivane", "Position", "1\n[Other]"));
  EXPECT_EQ(LastProfileError(), Named() + ": cannot store a line break in a section, key or value");
  EXPECT_FALSE(WriteProfileString("Lumivane", "a=b", "1"));
  EXPECT_EQ(FileText(), "[Lumivane]\nPosition=1 2 3 4\n");
  EXPECT_TRUE(WriteProfileString("Lumivane", "Position", "9 9 9 9"));
  EXPECT_EQ(LastProfileError(), "");
  // No home at all.
  unsetenv("LUMIVANE_PROFILE");
  std::string home = getenv("HOME") ? getenv("HOME") : "";
  unsetenv("HOME");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(Read("Lumivane", "Position", "d"), "d");
  EXPECT_FALSE(WriteProfileString("Lumivane", "Position", "1"));
  if (!home.empty()) setenv("HOME", home.c_str(), 1);
}

// The exit code of body run in a child process (128 + the signal when one ended it).
int InChild(const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

constexpr int Skipped = 77;
constexpr uid_t Nobody = 65534;

TEST_F(ProfileTest, ASaveWithoutPermissionSaysSoAndLeavesTheFile) {
  WriteFile("[Lumivane]\nPosition=1 2 3 4\n");
  const fs::path folder = fs::path(path_).parent_path();
  // Root may write anywhere, so the save runs as another user there.
  int code = InChild([&] {
    if (::geteuid() == 0) {
      for (const fs::path& p : {dir_, folder}) fs::permissions(p, fs::perms(0755));
      fs::permissions(path_, fs::perms(0644));
      if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) return Skipped;
    } else {
      fs::permissions(folder, fs::perms(0555));
    }
    bool refused = !WriteProfileString("Lumivane", "Position", "9 9 9 9") &&
                   LastProfileError() == Named() + ": Permission denied";
    return refused ? 0 : 1;
  });
  fs::permissions(folder, fs::perms(0755));
  if (code == Skipped) GTEST_SKIP() << "cannot become another user";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(FileText(), "[Lumivane]\nPosition=1 2 3 4\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(ProfileTest, ASaveThatRunsOutOfSpaceSaysSoAndLeavesTheFile) {
  const std::string old = "[Lumivane]\nPosition=1 2 3 4\n";
  const std::string big(20000, 'x');
  WriteFile(old);
  // A file size limit stops the write half way, as a full disk would.
  EXPECT_EQ(InChild([&] {
              std::signal(SIGXFSZ, SIG_IGN);
              rlimit limit{4096, 4096};
              setrlimit(RLIMIT_FSIZE, &limit);
              return !WriteProfileString("Lumivane", "Big", big.c_str()) &&
                             LastProfileError() == Named() + ": File too large"
                         ? 0
                         : 1;
            }),
            0);
  EXPECT_EQ(FileText(), old);
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
  // A real full disk: a small memory file system, where one can be mounted.
  int code = InChild([&] {
    const std::string folder = fs::path(path_).parent_path();
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
      return Skipped;
    WriteFile(old);
    std::ofstream filler(folder + "/filler", std::ios::binary);
    for (int i = 0; i < 100 && filler; ++i) filler << big;
    filler.close();
    bool refused = !WriteProfileString("Lumivane", "Big", big.c_str()) &&
                   LastProfileError() == Named() + ": No space left on device";
    return refused && FileText() == old && !fs::exists(path_ + ".tmp") ? 0 : 1;
  });
  if (code == Skipped) GTEST_SKIP() << "cannot mount a small file system";
  EXPECT_EQ(code, 0);
}

// A writer killed at any moment leaves the old profile or the new one, whole, and at most one
// temporary file beside it.
TEST_F(ProfileTest, AWriterKilledAtRandomMomentsLeavesTheOldOrTheNewFile) {
  const std::string a(6000, 'a'), b(6000, 'b');
  ASSERT_TRUE(WriteProfileString("Lumivane", "Big", b.c_str()));
  const std::string textB = FileText();
  ASSERT_TRUE(WriteProfileString("Lumivane", "Big", a.c_str()));
  const std::string textA = FileText();
  // Kills land anywhere within about two saves.
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) WriteProfileString("Lumivane", "Big", a.c_str());
  const auto save = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 5;
  std::mt19937 random(13);
  std::uniform_int_distribution<long> delay(0, std::clamp<long>(2 * save.count(), 200, 20000));
  const fs::path folder = fs::path(path_).parent_path();
  int torn = 0, crowded = 0;
  for (int kill = 0; kill < 1000; ++kill) {
    pid_t child = fork();
    if (child == 0) {
      for (int i = 0; i < 10000; ++i) WriteProfileString("Lumivane", "Big", i % 2 ? a.c_str() : b.c_str());
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::string text = FileText();
    torn += text != textA && text != textB;
    crowded += std::distance(fs::directory_iterator(folder), fs::directory_iterator()) > 2;
  }
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(crowded, 0);
}

// Runs body in a child that an alarm ends after a minute, so that a read or a write that
// waits for ever fails the test instead of hanging it.
int WithinAMinute(const std::function<int()>& body) {
  return InChild([&] {
    ::alarm(60);
    return body();
  });
}

// Only a regular file of at most 1 MB is read, from one opening that never waits: anything
// else gives the defaults and one line saying why, and is never written over.
TEST_F(ProfileTest, OnlyARegularFileOfAtMostAMegabyteIsRead) {
  WriteFile("");
  fs::remove(path_);
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  EXPECT_EQ(WithinAMinute([&] {
              const ProfileView view = ProfileView::Read();
              const bool refused = !view.Get("Lumivane", "Position") &&
                                   view.Error() == Named() + ": not a regular file, so it is not read";
              return refused && !WriteProfileString("Lumivane", "Position", "1 2 3 4") ? 0 : 1;
            }),
            0);
  EXPECT_TRUE(fs::is_fifo(path_));
  fs::remove(path_);

  setenv("LUMIVANE_PROFILE", "/dev/zero", 1);
  EXPECT_EQ(WithinAMinute([&] { return ProfileView::Read().Error() == "'/dev/zero': not a regular file, so it is not read" ? 0 : 1; }), 0);
  setenv("LUMIVANE_PROFILE", path_.c_str(), 1);

  const std::string head = "[Lumivane]\nPosition=1 2 3 4\n";
  const std::string filler = "; " + std::string(LargestProfile - head.size() - 3, 'x') + "\n";
  WriteFile(head + filler);  // exactly 1 MB
  EXPECT_EQ(Read("Lumivane", "Position"), "1 2 3 4");
  WriteFile(head + filler + "\n");  // one byte more
  EXPECT_EQ(Read("Lumivane", "Position"), "none");
  EXPECT_EQ(ProfileView::Read().Error(), Named() + ": larger than 1 MB, so it is not read");
  EXPECT_FALSE(WriteProfileString("Lumivane", "Position", "5 6 7 8"));
  EXPECT_EQ(LastProfileError(), Named() + ": larger than 1 MB, so it is not read");
  EXPECT_EQ(fs::file_size(path_), LargestProfile + 1);
}

TEST_F(ProfileTest, AUtf8ByteOrderMarkIsReadPastAndKeptWhileUtf16IsNeverWritten) {
  const std::string mark = "\xEF\xBB\xBF";
  WriteFile(mark + "[Lumivane]\r\nPosition=1 2 3 4\r\n");
  EXPECT_EQ(Read("Lumivane", "Position"), "1 2 3 4");
  ASSERT_TRUE(WriteProfileString("Lumivane", "Position", "5 6 7 8"));
  EXPECT_EQ(FileText(), mark + "[Lumivane]\r\nPosition=5 6 7 8\r\n");  // no second section

  for (const std::string& utf16 : {std::string("\xFF\xFE[\0L\0]\0\n\0", 10), std::string("\xFE\xFF\0[\0L\0]\0\n", 10)}) {
    WriteFile(utf16);
    EXPECT_EQ(Read("L", "k"), "none");
    EXPECT_EQ(ProfileView::Read().Error(), Named() + ": written in UTF-16, which is not read; save it as UTF-8");
    EXPECT_FALSE(WriteProfileString("L", "k", "v"));
    EXPECT_EQ(FileText(), utf16);
  }
}

// A file that is no text (a picture, random bytes) is neither read nor ever written: a save
// would append a section to it. The one line says what it holds and how to get past it.
TEST_F(ProfileTest, AFileThatIsNotTextIsNeitherReadNorWritten) {
  std::string random(5000, '\0');
  std::uint32_t state = 31;
  for (char& c : random) c = char((state = state * 1103515245 + 12345) >> 24);
  const struct {
    const char* name;
    std::string bytes;
    const char* what;
  } cases[] = {
      {"a PNG", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "bytes that are not UTF-8 text"},
      {"random bytes", random, "bytes that are not UTF-8 text"},
      {"a NUL in a profile", std::string("[Lumivane]\nPosition=1 2 3 4\0\n", 29), "NUL bytes"},
      {"Latin-1", "[Lumivane]\n; Z\xFCrich\nPosition=1 2 3 4\n", "bytes that are not UTF-8 text"},
      {"an overlong slash", "[Lumivane]\nPosition=\xC0\xAF\n", "bytes that are not UTF-8 text"},
      {"a surrogate", "[Lumivane]\nPosition=\xED\xA0\x80\n", "bytes that are not UTF-8 text"},
  };
  for (const auto& c : cases) {
    WriteFile(c.bytes);
    EXPECT_EQ(Read("Lumivane", "Position"), "none") << c.name;
    EXPECT_EQ(ProfileView::Read().Error(),
              Named() + ": not a profile (" + c.what +
                  "), so it is neither read nor written and no settings are saved; move it away, or point "
                  "LUMIVANE_PROFILE at another file")
        << c.name;
    EXPECT_FALSE(WriteProfileString("Lumivane", "Position", "5 6 7 8")) << c.name;
    EXPECT_EQ(FileText(), c.bytes) << c.name;
  }
  // UTF-8 beyond ASCII is text.
  WriteFile("[Lumivane]\n; Z\xC3\xBCrich \xF0\x9F\x8C\x85\nPosition=1 2 3 4\n");
  EXPECT_EQ(Read("Lumivane", "Position"), "1 2 3 4");
  EXPECT_EQ(ProfileView::Read().Error(), "");
}

// A write's several changes make one new file: all of them are made, or none.
TEST_F(ProfileTest, SeveralChangesAreOneReplacement) {
  WriteFile("[Lumivane]\nPosition=1 2 3 4\nOld=1\n");
  const ProfileChange changes[] = {{"Lumivane", "Position", "5 6 7 8"}, {"Lumivane", "Old", nullptr},
                                   {"Lumivane", "Location", "1.0 2.0 3.0 0"}};
  ASSERT_TRUE(WriteProfileStrings(changes));
  EXPECT_EQ(FileText(), "[Lumivane]\nPosition=5 6 7 8\nLocation=1.0 2.0 3.0 0\n");
  // A refused change stops them all.
  const ProfileChange refused[] = {{"Lumivane", "Position", "9 9 9 9"}, {"Lumivane", "a=b", "1"}};
  EXPECT_FALSE(WriteProfileStrings(refused));
  EXPECT_EQ(Read("Lumivane", "Position"), "5 6 7 8");
}

// Whatever holds the temporary file's name is removed, never waited on nor written through.
TEST_F(ProfileTest, ALeftoverInTheTemporaryFilesPlaceIsRemoved) {
  const std::string temp = path_ + ".tmp";
  const fs::path victim = dir_ / "victim";
  std::ofstream(victim) << "keep";
  WriteFile("[Lumivane]\nPosition=1 2 3 4\n");
  const std::function<void()> plants[] = {
      [&] { ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0); },
      [&] { fs::create_symlink(victim, temp); },
      [&] { fs::create_symlink(dir_ / "nowhere", temp); },
      [&] { fs::create_hard_link(victim, temp); },
  };
  int value = 0;
  for (const auto& plant : plants) {
    plant();
    const std::string position = std::to_string(++value) + " 0 0 0";
    EXPECT_EQ(WithinAMinute([&] { return WriteProfileString("Lumivane", "Position", position.c_str()) ? 0 : 1; }), 0)
        << value;
    EXPECT_EQ(Read("Lumivane", "Position"), position);
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
  }
  std::ifstream in(victim);
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "keep");
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
}

// A leftover that cannot be removed fails the save with a message naming it, not the profile.
TEST_F(ProfileTest, ALeftoverThatCannotBeRemovedIsNamed) {
  WriteFile("[Lumivane]\nPosition=1 2 3 4\n");
  const fs::path folder = fs::path(path_).parent_path();
  const std::string temp = path_ + ".tmp";
  fs::create_symlink(dir_ / "elsewhere", temp);
  int code = InChild([&] {
    if (::geteuid() == 0) {
      for (const fs::path& p : {dir_, folder}) fs::permissions(p, fs::perms(0755));
      if (::chown(path_.c_str(), Nobody, Nobody) != 0) return 1;
      if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) return Skipped;
    } else {
      fs::permissions(folder, fs::perms(0555));
    }
    return !WriteProfileString("Lumivane", "Position", "9 9 9 9") &&
                   LastProfileError() == "'" + temp + "': left in the way of the save and cannot be removed: Permission denied"
               ? 0
               : 1;
  });
  fs::permissions(folder, fs::perms(0755));
  if (code == Skipped) GTEST_SKIP() << "cannot become another user";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(FileText(), "[Lumivane]\nPosition=1 2 3 4\n");
}

// A linked profile (a dotfiles folder) stays a link: its target is replaced in its own folder.
TEST_F(ProfileTest, ALinkedProfileIsWrittenThroughToItsTarget) {
  const fs::path dotfiles = dir_ / "dotfiles";
  fs::create_directories(dotfiles);
  fs::create_directories(fs::path(path_).parent_path());
  std::ofstream(dotfiles / "lumivane.ini") << "[Lumivane]\nPosition=1 2 3 4\n";
  fs::create_symlink("../dotfiles/middle.ini", path_);  // relative, and through a second link
  fs::create_symlink("lumivane.ini", dotfiles / "middle.ini");
  ASSERT_TRUE(WriteProfileString("Lumivane", "Position", "5 6 7 8"));
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_TRUE(fs::is_symlink(dotfiles / "middle.ini"));
  EXPECT_EQ(Read("Lumivane", "Position"), "5 6 7 8");
  EXPECT_EQ(std::distance(fs::directory_iterator(dotfiles), fs::directory_iterator()), 2);
  // A link to a file not made yet makes it.
  fs::remove(dotfiles / "lumivane.ini");
  ASSERT_TRUE(WriteProfileString("Lumivane", "Position", "9 9 9 9"));
  EXPECT_TRUE(fs::is_regular_file(dotfiles / "lumivane.ini"));
  EXPECT_TRUE(fs::is_symlink(path_));
  // Links in a loop lead nowhere.
  fs::remove(dotfiles / "lumivane.ini");
  fs::create_symlink("middle.ini", dotfiles / "lumivane.ini");
  EXPECT_FALSE(WriteProfileString("Lumivane", "Position", "1 1 1 1"));
  EXPECT_EQ(LastProfileError(), Named() + ": Too many levels of symbolic links");
}

TEST_F(ProfileTest, AProfileMadeReadOnlyIsNotRewritten) {
  WriteFile("[Lumivane]\nPosition=1 2 3 4\n");
  fs::permissions(path_, fs::perms(0444));
  EXPECT_FALSE(WriteProfileString("Lumivane", "Position", "5 6 7 8"));  // even as root
  EXPECT_EQ(LastProfileError(), Named() + ": read-only (its owner may not write it), so it is left as it is");
  EXPECT_EQ(FileText(), "[Lumivane]\nPosition=1 2 3 4\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path_).parent_path()), fs::directory_iterator()), 1);
}

TEST_F(ProfileTest, FoldersMadeForTheProfileAreTheUsersAlone) {
  path_ = (dir_ / "config" / "lumivane" / "lumivane.ini").string();
  setenv("LUMIVANE_PROFILE", path_.c_str(), 1);
  const mode_t umask = ::umask(022);
  ASSERT_TRUE(WriteProfileString("Lumivane", "Position", "1 2 3 4"));
  ::umask(umask);
  for (const fs::path& folder : {dir_ / "config", dir_ / "config" / "lumivane"})
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
}

TEST(IniFileTest, KeepsLineEndsAndReadsSpacedKeys) {
  IniFile ini = IniFile::Parse("[A]\r\n  Key  =  value with spaces  \r\n");
  EXPECT_EQ(ini.Get("a", "KEY"), "value with spaces");
  ini.Set("A", "Other", "1");
  EXPECT_EQ(ini.Text(), "[A]\r\n  Key  =  value with spaces  \r\nOther=1\r\n");
  EXPECT_FALSE(ini.Get("B", "Key"));
  // Each line keeps its own end; a last line without one gets the file's first end.
  ini = IniFile::Parse("; x\r\n[A]\nk=1\r\nlast=2");
  ini.Set("A", "k", "3");
  ini.Set("B", "n", "4");
  EXPECT_EQ(ini.Text(), "; x\r\n[A]\nk=3\r\nlast=2\r\n\r\n[B]\r\nn=4\r\n");
}

TEST(IniFileTest, RefusesWhatWouldNotReadBackAsWritten) {
  const std::string text = "[A]\nk=1\n";
  struct Case {
    const char *section, *key, *value;
  };
  for (const Case& c : {Case{"A", "k", "1\r2"}, Case{"A\n", "k", "1"}, Case{" ", "k", "1"}, Case{"A", "", "1"},
                        Case{"A]", "k", "1"}, Case{"A", "k=", "1"}, Case{"A", "[k", "]"}, Case{"A", ";k", "1"},
                        Case{"A", "#k", "1"}}) {
    IniFile ini = IniFile::Parse(text);
    EXPECT_TRUE(ini.Set(c.section, c.key, c.value)) << c.section << "/" << c.key << "/" << c.value;
    EXPECT_EQ(ini.Text(), text);
  }
}

}  // namespace
}  // namespace plat
