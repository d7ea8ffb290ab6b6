#include "platform/window/program.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/window/backend.h"
#include "platform/window/user.h"

namespace plat {
namespace {

int LockFd = -1;

// The user's own folder of this euid, made with mode 0700 where it is missing; refused unless
// it is a real folder of this user that no one else may write or look into, since anyone can
// put names into the shared temporary directory.
bool PrivateFolder(const std::string& folder, std::string& problem) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    problem = folder + ": " + std::strerror(errno);
    return false;
  }
  struct stat made {};
  if (::lstat(folder.c_str(), &made) != 0 || !S_ISDIR(made.st_mode) || made.st_uid != ::geteuid() ||
      (made.st_mode & 077) != 0) {
    problem = folder + ": not a private folder of this user";
    return false;
  }
  return true;
}

// $XDG_RUNTIME_DIR belongs to the user alone; without it (unset, or no such folder) the lock
// goes in a private folder of the temporary directory, named with the user's id so that one
// user's lock never stops another's program. Empty, with problem set, when neither serves.
std::string LockPath(const char* lockName, std::string& problem) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  if (runtime && *runtime == '/' && std::filesystem::is_directory(runtime, ec))
    return std::string(runtime) + "/" + lockName + ".lock";
  std::string dir = std::filesystem::temp_directory_path(ec).string();
  if (ec) dir = "/tmp";
  const std::string folder = dir + "/" + lockName + "-" + std::to_string(::geteuid());
  return PrivateFolder(folder, problem) ? folder + "/" + lockName + ".lock" : "";
}

// The lock file, or -1 with problem set. A symbolic link is not followed, and a file that is
// not a regular one of this user is refused: another user could otherwise hold its lock.
int OpenLockFile(const std::string& path, std::string& problem) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) {
    problem = path + ": " + (errno == ELOOP ? "a symbolic link" : std::strerror(errno));
    return -1;
  }
  struct stat file {};
  if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && file.st_uid == ::geteuid()) return fd;
  ::close(fd);
  problem = path + ": not a regular file of this user";
  return -1;
}

// The process id its holder wrote into the lock file, or 0.
long HolderOf(int fd) {
  char text[24] = {};
  ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  return got > 0 ? std::strtol(text, nullptr, 10) : 0;
}

// 0 when this process now holds the lock; else the holder's process id (1 where it is not
// known). A lock that cannot be taken does not stop the program: it then runs as the first
// copy, and problem says why. The lock goes with the process, however it ends; its holder's
// id in it lets a second copy find the first one's window.
long AcquireInstanceLock(const char* lockName, std::string& problem) {
  ReleaseInstanceLock();
  const std::string path = LockPath(lockName, problem);
  int fd = path.empty() ? -1 : OpenLockFile(path, problem);
  if (fd < 0) return 0;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    if (!held) problem = path + ": " + std::strerror(errno);
    const long holder = held ? std::max(HolderOf(fd), 1L) : 0;
    ::close(fd);
    return holder;
  }
  LockFd = fd;
  std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // Only finding the first copy's window needs it.
  }
  return 0;
}

}  // namespace

void ReleaseInstanceLock() {
  if (LockFd >= 0) ::close(LockFd);
  LockFd = -1;
}

HINSTANCE ProgramInstance() { return HINSTANCE(1); }

void ActivatePreviousInstance(HINSTANCE previous) {
  if (previous.value > 1) CurrentBackend().ActivateProcessWindow(static_cast<long>(previous.value));
}

ProgramStart StartProgram(int argc, const char* const* argv, const char* lockName) {
  ProgramStart start;
  start.instance = ProgramInstance();
  if (long holder = AcquireInstanceLock(lockName, start.lockProblem))
    start.previousInstance = HINSTANCE(static_cast<std::uintptr_t>(holder));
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
  gmtime_r(&now.tv_sec, &fields);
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

void GetSystemTime(SYSTEMTIME* time) {
  if (time) *time = CurrentBackend().WallClock();
}

DWORD GetTickCount() { return static_cast<DWORD>(CurrentBackend().NowMs()); }

std::string GetSystemVersion() {
  utsname names{};
  if (::uname(&names) != 0) return std::string();
  return std::string(names.sysname) + " " + names.release;
}

std::string ProgramDirectory() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

}  // namespace plat
