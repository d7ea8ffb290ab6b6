#include "platform/files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace plat {
namespace {

std::string Because(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

// A name beside path that did not exist, created by us: O_EXCL never opens what is already
// there and O_NOFOLLOW never follows a link planted under the name. The file is made with the
// mode open() gives under the umask; the caller narrows or widens it.
int CreateUnique(const std::string& path, std::string& name) {
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device seed;
  std::minstd_rand pick(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path + ".";
    for (int i = 0; i < 8; ++i) name += Letters[pick() % (sizeof Letters - 1)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

std::optional<std::string> ReplaceRegular(const std::string& path, const struct stat* old, const ContentWriter& write) {
  std::string temporary;
  const int fd = CreateUnique(path, temporary);
  if (fd < 0) return Because("cannot create a temporary file beside it", errno);
  std::optional<std::string> failure;
  if (old) {
    // Root writing a user's file leaves it the user's; anyone else cannot and keeps it their own.
    if (old->st_uid != ::geteuid() || old->st_gid != ::getegid()) (void)!::fchown(fd, old->st_uid, old->st_gid);
    if (::fchmod(fd, old->st_mode & 07777) != 0) failure = Because("cannot keep its permissions", errno);
  }
  if (!failure && !write(fd)) failure = std::strerror(errno);
  if (!failure && ::fsync(fd) != 0) failure = std::strerror(errno);
  if (::close(fd) != 0 && !failure) failure = std::strerror(errno);
  if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0)
    failure = Because("cannot rename the temporary file over it", errno);
  if (failure) {
    ::unlink(temporary.c_str());
    return failure;
  }
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!SyncFolder(folder.empty() ? "." : folder)) return Because("cannot flush its folder", errno);
  return std::nullopt;
}

std::optional<std::string> WriteInPlace(const std::string& path, const ContentWriter& write) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::optional<std::string> failure;
  if (::isatty(fd))
    failure = "a terminal";
  else if (!write(fd))
    failure = std::strerror(errno);
  if (::close(fd) != 0 && !failure) failure = std::strerror(errno);
  return failure;
}

// Whether a symbolic link on the way to path is one a stranger could have planted: owned by
// neither this user nor the owner of its folder, in a sticky folder that everyone may write
// (/tmp). Such links are not followed, as the kernel's protected-symlinks rule would have it,
// whether that rule is switched on or not.
bool PlantedLinkOnTheWay(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path at = path;
  for (int hops = 0; hops <= 40; ++hops) {
    struct stat link {}, folder {};
    if (::lstat(at.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return false;
    const fs::path parent = at.has_parent_path() ? at.parent_path() : fs::path(".");
    if (::stat(parent.c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) &&
        link.st_uid != ::geteuid() && link.st_uid != folder.st_uid)
      return true;
    std::error_code ec;
    const fs::path target = fs::read_symlink(at, ec);
    if (ec) return false;
    at = target.is_absolute() ? target : parent / target;
  }
  return false;
}

}  // namespace

bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data.remove_prefix(std::size_t(n));
  }
  return true;
}

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes, StreamTarget streams) {
  return ReplaceFileWith(path, [bytes](int fd) { return WriteAll(fd, bytes); }, streams);
}

std::optional<std::string> ReplaceFileWith(const std::string& path, const ContentWriter& write,
                                           StreamTarget streams) {
  if (PlantedLinkOnTheWay(path))
    return "a symbolic link of another user in a folder open to all, which is not followed";
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0) {
    if (errno != ENOENT) return std::strerror(errno);
    // A name that has appeared since, another writer's file, is no dangling link: it is
    // replaced like a new one.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
      return "a symbolic link to a file that does not exist";
    return ReplaceRegular(path, nullptr, write);
  }
  if (S_ISREG(target.st_mode)) {
    // Through a link, the file it leads to is replaced in its own folder; the link stays.
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(path, ec);
    if (ec) return Because("cannot resolve its symbolic links", ec.value());
    return ReplaceRegular(real.string(), &target, write);
  }
  if (S_ISDIR(target.st_mode)) return std::strerror(EISDIR);
  if ((S_ISCHR(target.st_mode) || S_ISFIFO(target.st_mode)) && streams == StreamTarget::WriteInPlace)
    return WriteInPlace(path, write);
  return streams == StreamTarget::WriteInPlace ? "not a regular file, a character device or a FIFO"
                                               : "not a regular file";
}

}  // namespace plat
