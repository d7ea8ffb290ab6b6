#include "platform/window/program.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/window/backend.h"
#include "platform/window/user.h"

namespace plat {
namespace {

int LockFd = -1;

std::string LockPath(const char* lockName) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string dir = runtime && *runtime ? runtime : "";
  if (dir.empty()) {
    std::error_code ec;
    dir = std::filesystem::temp_directory_path(ec).string();
    if (ec) dir = "/tmp";
  }
  return dir + "/" + lockName + ".lock";
}

// True when this process now holds the lock; false when another holds it. A lock file that
// cannot be opened at all does not stop the program: it then runs as the first copy.
bool AcquireInstanceLock(const char* lockName) {
  ReleaseInstanceLock();
  int fd = ::open(LockPath(lockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  LockFd = fd;
  return true;
}

}  // namespace

void ReleaseInstanceLock() {
  if (LockFd >= 0) ::close(LockFd);
  LockFd = -1;
}

HINSTANCE ProgramInstance() { return HINSTANCE(1); }

ProgramStart StartProgram(int argc, const char* const* argv, const char* lockName) {
  ProgramStart start;
  start.instance = ProgramInstance();
  if (!AcquireInstanceLock(lockName)) start.previousInstance = HINSTANCE(2);
  for (int i = 1; i < argc; ++i) {
    if (i > 1) start.commandLine += ' ';
    start.commandLine += argv[i];
  }
  start.showCommand = SW_SHOWNORMAL;
  return start;
}

SYSTEMTIME SystemWallClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm fields{};
  localtime_r(&now.tv_sec, &fields);
  SYSTEMTIME t;
  t.wYear = static_cast<WORD>(fields.tm_year + 1900);
  t.wMonth = static_cast<WORD>(fields.tm_mon + 1);
  t.wDayOfWeek = static_cast<WORD>(fields.tm_wday);
  t.wDay = static_cast<WORD>(fields.tm_mday);
  t.wHour = static_cast<WORD>(fields.tm_hour);
  t.wMinute = static_cast<WORD>(fields.tm_min);
  t.wSecond = static_cast<WORD>(std::min(fields.tm_sec, 59));  // a leap second shows as :59
  t.wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
  return t;
}

void GetLocalTime(SYSTEMTIME* time) {
  if (time) *time = CurrentBackend().WallClock();
}

DWORD GetTickCount() { return static_cast<DWORD>(CurrentBackend().NowMs()); }

std::string GetSystemVersion() {
  utsname names{};
  if (::uname(&names) != 0) return std::string();
  return std::string(names.sysname) + " " + names.release;
}

}  // namespace plat
