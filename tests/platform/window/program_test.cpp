// Program start: the single-instance lock, the command line, and the wall clock.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/headless/headless.h"
#include "platform/window/user.h"

namespace plat {
namespace {

TEST(ProgramTest, ASecondStartSeesTheFirstAndTheArgumentsBecomeTheCommandLine) {
  auto dir = std::filesystem::temp_directory_path() / ("lumivane-lock-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  const char* argv[] = {"lumivane", "-noclip", "x"};
  ProgramStart first = StartProgram(3, argv, "lumivane-test");
  EXPECT_TRUE(first.instance);
  EXPECT_FALSE(first.previousInstance);
  EXPECT_EQ(first.commandLine, "-noclip x");
  EXPECT_EQ(first.showCommand, SW_SHOWNORMAL);
  // Another process starting meanwhile finds the lock taken.
  pid_t child = fork();
  if (child == 0) _exit(StartProgram(1, argv, "lumivane-test").previousInstance ? 1 : 0);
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
  std::filesystem::remove_all(dir);
}

TEST(ProgramTest, TheWallClockRunsWithVirtualTime) {
  headless::Reset();
  headless::SetWallClock({2026, 12, 0, 31, 23, 59, 59, 0});
  headless::AdvanceTime(1500);
  SYSTEMTIME t;
  GetLocalTime(&t);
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

TEST(ProgramTest, TheSystemWallClockAgreesWithTheLocalCalendar) {
  setenv("TZ", "UTC0", 1);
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
