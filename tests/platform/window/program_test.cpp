// Program start: the single-instance lock, the command line, and the wall clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/headless/headless.h"
#include "platform/window/user.h"
#include "tests/scratch_dir.h"

namespace plat {
namespace {

TEST(ProgramTest, ASecondStartSeesTheFirstAndTheArgumentsBecomeTheCommandLine) {
  const lumivane::test::ScratchDir dir("lock");
  setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  const char* argv[] = {"lumivane", "-noclip", "x"};
  ProgramStart first = StartProgram(3, argv, "lumivane-test");
  EXPECT_TRUE(first.instance);
  EXPECT_FALSE(first.previousInstance);
  EXPECT_EQ(first.commandLine, "-noclip x");
  EXPECT_EQ(first.showCommand, SW_SHOWNORMAL);
  // Another process starting meanwhile finds the lock taken, by this process (so that it can
  // bring this one's window to the front).
  pid_t child = fork();
  if (child == 0) _exit(StartProgram(1, argv, "lumivane-test").previousInstance == HINSTANCE(static_cast<std::uintptr_t>(::getppid())) ? 1 : 0);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // Once the first has gone, a start is the first again.
  ReleaseInstanceLock();
  child = fork();
  if (child == 0) _exit(StartProgram(1, argv, "lumivane-test").previousInstance ? 1 : 0);
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  unsetenv("XDG_RUNTIME_DIR");
}

namespace fs = std::filesystem;

// A folder for lock files, named in $XDG_RUNTIME_DIR or, with none, in $TMPDIR.
class LockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    ReleaseInstanceLock();
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("TMPDIR");
  }
  // Whether a start in another process finds a first copy running; asUser runs it as that user.
  static bool StartFindsAnother(uid_t asUser = ::geteuid()) {
    pid_t child = fork();
    if (child == 0) {
      if (asUser != ::geteuid() && (::setgid(asUser) != 0 || ::setuid(asUser) != 0)) _exit(2);
      const char* argv[] = {"lumivane"};
      _exit(StartProgram(1, argv, "lumivane-test").previousInstance ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 2);
    return WEXITSTATUS(status) == 1;
  }
  static ProgramStart Start() {
    const char* argv[] = {"lumivane"};
    return StartProgram(1, argv, "lumivane-test");
  }
  fs::path Lock() const { return dir_ / "lumivane-test.lock"; }
  // A folder of each test's own.
  lumivane::test::ScratchDir scratch_{
      "lock-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
  const fs::path& dir_ = scratch_.path();
};

constexpr uid_t Nobody = 65534;

// Without a runtime folder (none named, or the one named missing) the lock goes in a private
// folder of the temporary directory carrying the user's id, so one user cannot block another.
TEST_F(LockTest, TheTemporaryFolderLockIsInAPrivateFolderOfTheUser) {
  setenv("XDG_RUNTIME_DIR", (dir_ / "missing").c_str(), 1);
  setenv("TMPDIR", dir_.c_str(), 1);
  const fs::path own = dir_ / ("lumivane-test-" + std::to_string(::geteuid()));
  const ProgramStart first = Start();
  EXPECT_FALSE(first.previousInstance);
  EXPECT_EQ(first.lockProblem, "");
  EXPECT_TRUE(fs::is_regular_file(own / "lumivane-test.lock"));
  EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
  EXPECT_TRUE(StartFindsAnother());
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_TRUE(StartFindsAnother());
  if (::geteuid() != 0) return;
  // Another user meanwhile starts as the first copy of their own.
  fs::permissions(dir_, fs::perms(01777));
  EXPECT_FALSE(StartFindsAnother(Nobody));
  EXPECT_TRUE(fs::is_regular_file(dir_ / ("lumivane-test-" + std::to_string(Nobody)) / "lumivane-test.lock"));
}

// A folder planted under the private folder's name is not used, and the start says so.
TEST_F(LockTest, APlantedTemporaryFolderIsRefusedAndSaid) {
  unsetenv("XDG_RUNTIME_DIR");
  setenv("TMPDIR", dir_.c_str(), 1);
  const fs::path own = dir_ / ("lumivane-test-" + std::to_string(::geteuid()));
  const std::function<void()> plants[] = {
      [&] { fs::create_directory_symlink(dir_, own); },
      [&] {
        fs::create_directory(own);
        fs::permissions(own, fs::perms(0777));
      },
      [&] {
        fs::create_directory(own);
        fs::permissions(own, fs::perms(0700));
        if (::geteuid() == 0) ASSERT_EQ(::chown(own.c_str(), Nobody, Nobody), 0);
        else fs::permissions(own, fs::perms(0750));
      },
  };
  for (const auto& plant : plants) {
    plant();
    const ProgramStart start = Start();
    EXPECT_FALSE(start.previousInstance);
    EXPECT_EQ(start.lockProblem, own.string() + ": not a private folder of this user");
    EXPECT_FALSE(fs::exists(dir_ / "lumivane-test.lock"));
    fs::remove_all(own);
  }
}

TEST_F(LockTest, ALinkOrAFileThatIsNotTheUsersOwnIsNotFollowedNorTaken) {
  // A link to a file that does not exist yet: not created through the link.
  fs::create_symlink(dir_ / "victim", Lock());
  const ProgramStart linked = Start();
  EXPECT_FALSE(linked.previousInstance);
  EXPECT_EQ(linked.lockProblem, Lock().string() + ": a symbolic link");  // said, not silent
  EXPECT_FALSE(fs::exists(dir_ / "victim"));
  ReleaseInstanceLock();
  // A link to a file another process holds locked: not followed, so it stops nothing.
  fs::remove(Lock());
  std::ofstream(dir_ / "held").put('x');
  int held = ::open((dir_ / "held").c_str(), O_RDWR);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  fs::create_symlink(dir_ / "held", Lock());
  EXPECT_FALSE(StartFindsAnother());
  fs::remove(Lock());
  // A pipe in the lock's place.
  ASSERT_EQ(::mkfifo(Lock().c_str(), 0600), 0);
  EXPECT_FALSE(StartFindsAnother());
  EXPECT_EQ(Start().lockProblem, Lock().string() + ": not a regular file of this user");
  fs::remove(Lock());
  // Another user's file, locked: refused, so that user cannot block this one.
  if (::geteuid() == 0) {
    fs::rename(dir_ / "held", Lock());
    ASSERT_EQ(::chown(Lock().c_str(), Nobody, Nobody), 0);
    EXPECT_FALSE(StartFindsAnother());
  }
  ::close(held);
}

TEST_F(LockTest, AFirstCopyKilledOutrightDoesNotStopTheNextStart) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t first = fork();
  if (first == 0) {
    char took = Start().previousInstance ? 'n' : 'y';
    (void)!::write(ready[1], &took, 1);
    for (;;) ::pause();
  }
  char took = 0;
  ASSERT_EQ(::read(ready[0], &took, 1), 1);
  EXPECT_EQ(took, 'y');
  EXPECT_TRUE(StartFindsAnother());
  ::kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_FALSE(StartFindsAnother());
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(ProgramTest, TheWallClockRunsWithVirtualTime) {
  headless::Reset();
  headless::SetWallClock({2026, 12, 0, 31, 23, 59, 59, 0});
  headless::AdvanceTime(1500);
  SYSTEMTIME t;
  GetSystemTime(&t);
  EXPECT_EQ(t.wYear, 2027);
  EXPECT_EQ(t.wMonth, 1);
  EXPECT_EQ(t.wDay, 1);
  EXPECT_EQ(t.wDayOfWeek, 5);  // a Friday
  EXPECT_EQ(t.wHour, 0);
  EXPECT_EQ(t.wMinute, 0);
  EXPECT_EQ(t.wSecond, 0);
  EXPECT_EQ(t.wMilliseconds, 500);
  EXPECT_EQ(GetTickCount(), 1500u);
  headless::Reset();
}

TEST(ProgramTest, TheSystemWallClockReadsUniversalTimeWhateverTheZone) {
  setenv("TZ", "Asia/Kathmandu", 1);
  tzset();
  std::time_t before = std::time(nullptr);
  SYSTEMTIME t = SystemWallClock();
  std::tm fields{};
  gmtime_r(&before, &fields);
  EXPECT_EQ(t.wYear, fields.tm_year + 1900);
  EXPECT_EQ(t.wMonth, fields.tm_mon + 1);
  EXPECT_EQ(t.wDay, fields.tm_mday);
  EXPECT_EQ(t.wDayOfWeek, fields.tm_wday);
  EXPECT_LE(std::abs((t.wHour * 60 + t.wMinute) - (fields.tm_hour * 60 + fields.tm_min)), 1);
  unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace plat
