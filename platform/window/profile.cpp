#include "platform/window/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/window/ini_file.h"

namespace plat {
namespace {

std::string LastError;

BOOL Fail(const std::string& path, const char* reason) {
  LastError = (path.empty() ? std::string("profile") : path) + ": " + reason;
  return FALSE;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// A missing file reads as empty; one that exists but cannot be read gives nothing, so that a
// write never replaces content it could not see.
std::optional<IniFile> ReadProfile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec) || ec) return std::nullopt;
    return IniFile{};
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return IniFile::Parse(text.str());
}

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The temporary file beside the target, locked against another writer. Its name is fixed, so
// the leftover of a writer that was killed is reused by the next save instead of piling up.
// Nothing else may take the name's place between the open and the lock: a writer that
// renamed it away leaves the next one holding the profile itself.
int OpenLockedTemporary(const std::string& temp) {
  for (;;) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return -1;
    struct stat held {}, named {};
    if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &held) != 0) {
      int reason = errno;
      ::close(fd);
      errno = reason;
      return -1;
    }
    if (::stat(temp.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
      return fd;
    ::close(fd);
  }
}

bool SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Writes the whole text beside the target, flushes it, renames it over the target and flushes
// the folder, so a reader or a crash sees either the old file or the new one. The new file
// keeps the old one's permissions. On failure errno says why.
bool ReplaceFile(const std::string& path, const std::string& text) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  const std::string temp = path + ".tmp";
  int fd = OpenLockedTemporary(temp);
  if (fd < 0) return false;
  struct stat old {};
  bool ok = ::ftruncate(fd, 0) == 0 &&
            (::stat(path.c_str(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, text) &&
            ::fsync(fd) == 0 && ::rename(temp.c_str(), path.c_str()) == 0;
  int reason = errno;
  if (!ok)
    ::unlink(temp.c_str());
  else if (!SyncFolder(folder))
    ok = false, reason = errno;
  ::close(fd);
  errno = reason;
  return ok;
}

}  // namespace

std::string ProfilePath() {
  if (std::string p = Env("LUMIVANE_PROFILE"); !p.empty()) return p;
  if (std::string x = Env("XDG_CONFIG_HOME"); !x.empty() && x[0] == '/') return x + "/lumivane/lumivane.ini";
  if (std::string h = Env("HOME"); !h.empty()) return h + "/.config/lumivane/lumivane.ini";
  return "";
}

int GetProfileString(const char* section, const char* key, const char* defaultText, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string value = defaultText ? defaultText : "";
  std::string path = ProfilePath();
  if (section && key && !path.empty()) {
    if (auto ini = ReadProfile(path))
      if (auto found = ini->Get(section, key)) value = *found;
  }
  std::size_t n = std::min(value.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, value.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

std::string LastProfileError() { return LastError; }

BOOL WriteProfileString(const char* section, const char* key, const char* value) {
  std::string path = ProfilePath();
  if (path.empty()) return Fail(path, "no profile path (set HOME or LUMIVANE_PROFILE)");
  if (!section) return Fail(path, "no section given");
  std::optional<IniFile> ini = ReadProfile(path);
  if (!ini) return Fail(path, std::strerror(errno));
  if (!key)
    ini->RemoveSection(section);
  else if (!value)
    ini->Remove(section, key);
  else if (auto refused = ini->Set(section, key, value))
    return Fail(path, ("cannot store " + *refused).c_str());
  if (!ReplaceFile(path, ini->Text())) return Fail(path, std::strerror(errno));
  LastError.clear();
  return TRUE;
}

}  // namespace plat
