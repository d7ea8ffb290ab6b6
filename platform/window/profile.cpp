#include "platform/window/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/files/private_folders.h"
#include "platform/files/quoted.h"
#include "platform/files/read_file.h"
#include "platform/files/replace_file.h"
#include "platform/files/utf8.h"

namespace plat {
namespace {

std::string LastError;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The path is quoted like any value shown: it comes from the environment, which can hold
// anything.
std::string Reason(const std::string& path, const std::string& reason) {
  return (path.empty() ? std::string("profile") : QuotedPath(path)) + ": " + reason;
}

BOOL Fail(const std::string& message) {
  LastError = message;
  return FALSE;
}

// As many links in a row as the system itself follows.
constexpr int MostLinks = 40;

// The file path names once symbolic links in its last part are followed, so that a save
// updates a link's target (a dotfiles link keeps working) instead of turning the link into a
// plain file. A link to nothing yet names where the file goes. Nothing when the links loop or
// cannot be read; errno says why.
std::optional<std::string> FollowLinks(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path at = path;
  for (int hops = 0; hops <= MostLinks; ++hops) {
    struct stat link {};
    if (::lstat(at.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return at.string();
    std::error_code ec;
    const fs::path target = fs::read_symlink(at, ec);
    if (ec) {
      errno = ec.value();
      return std::nullopt;
    }
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  errno = ELOOP;
  return std::nullopt;
}

// The permission bits of the regular file at path, which a save keeps.
std::optional<mode_t> ExistingMode(const std::string& path) {
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
  return file.st_mode & 07777;
}

// What makes the file no text (a picture, random bytes, a file of another program): a NUL
// byte or bytes that are no UTF-8. Nothing when it is text.
const char* NotText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    char32_t code = 0;
    const std::size_t length = Utf8Sequence(text.substr(at), code);
    if (length == 0) return "bytes that are not UTF-8 text";
    if (code == 0) return "NUL bytes";
    at += length;
  }
  return nullptr;
}

// The profile's lines. A missing file reads as empty; one that exists but cannot be read gives
// nothing, so that a write never replaces content it could not see.
std::optional<IniFile> ReadProfile(const std::string& path, std::string& error) {
  error.clear();
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0 && (errno == ENOENT || errno == ENOTDIR)) return IniFile{};
  std::string why;
  std::optional<std::string> text = ReadWholeFile(path, LargestProfile, why);
  if (!text) {
    error = Reason(path, why);
    return std::nullopt;
  }
  if (text->starts_with("\xFF\xFE") || text->starts_with("\xFE\xFF")) {
    error = Reason(path, "written in UTF-16, which is not read; save it as UTF-8");
    return std::nullopt;
  }
  if (const char* what = NotText(*text)) {
    error = Reason(path, std::string("not a profile (") + what +
                             "), so it is neither read nor written and no settings are saved; move it away, or "
                             "point LUMIVANE_PROFILE at another file");
    return std::nullopt;
  }
  return IniFile::Parse(*text);
}

// The temporary file beside the target, locked against another writer. Its name is fixed, so
// the leftover of a writer that was killed is reused by the next save instead of piling up.
// Whatever else holds the name is removed first: a pipe would make the open wait for a
// reader, a link would lead the write elsewhere, another user's file is not ours to fill.
// Nothing else may take the name's place between the open and the lock: a writer that
// renamed it away leaves the next one holding the profile itself.
int OpenLockedTemporary(const std::string& shown, const std::string& temp, std::string& error) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    struct stat named {};
    const bool found = ::lstat(temp.c_str(), &named) == 0;
    // A folder may hold the user's files: it is named, not removed.
    if (found && S_ISDIR(named.st_mode)) {
      error = Reason(temp, "a folder in the way of the save's temporary file; move it away");
      return -1;
    }
    if (found &&
        (!S_ISREG(named.st_mode) || named.st_uid != ::geteuid() || named.st_nlink != 1)) {
      if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        error = Reason(temp, std::string("left in the way of the save and cannot be removed: ") + std::strerror(errno));
        return -1;
      }
      continue;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
      if (errno == ELOOP || errno == ENXIO) continue;  // put there since the look: look again
      error = Reason(shown, std::strerror(errno));
      return -1;
    }
    struct stat held {};
    if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &held) != 0) {
      error = Reason(temp, std::strerror(errno));
      ::close(fd);
      return -1;
    }
    if (S_ISREG(held.st_mode) && held.st_uid == ::geteuid() && held.st_nlink == 1 &&
        ::stat(temp.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
      return fd;
    ::close(fd);
  }
  error = Reason(temp, "keeps being replaced by something other than a file of this user");
  return -1;
}

// Writes the whole text beside the target, flushes it, renames it over the target and flushes
// the folder, so a reader or a crash sees either the old file or the new one. The new file
// keeps the old one's permissions. Folders made for it are the user's alone. shown is the
// profile's name in messages.
bool ReplaceProfile(const std::string& shown, const std::string& target, const std::string& text,
                    std::string& error) {
  const std::string folder = std::filesystem::path(target).parent_path().string();
  if (!CreatePrivateFolders(folder)) {
    error = Reason(shown, std::strerror(errno));
    return false;
  }
  const std::string temp = target + ".tmp";
  int fd = OpenLockedTemporary(shown, temp, error);
  if (fd < 0) return false;
  const std::optional<mode_t> mode = ExistingMode(target);
  bool ok = ::ftruncate(fd, 0) == 0 && (!mode || ::fchmod(fd, *mode) == 0) && WriteAll(fd, text) &&
            ::fsync(fd) == 0 && ::rename(temp.c_str(), target.c_str()) == 0 && SyncFolder(folder.empty() ? "." : folder);
  if (!ok) {
    error = Reason(shown, std::strerror(errno));
    struct stat named {}, held {};
    // Removed only while the name is still this writer's file: a commit that failed after the
    // rename leaves nothing behind to remove.
    if (::fstat(fd, &held) == 0 && ::lstat(temp.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
        held.st_dev == named.st_dev)
      ::unlink(temp.c_str());
  }
  ::close(fd);
  return ok;
}

}  // namespace

std::string ProfilePath() {
  if (std::string p = Env("LUMIVANE_PROFILE"); !p.empty()) return p;
  if (std::string x = Env("XDG_CONFIG_HOME"); !x.empty() && x[0] == '/') return x + "/lumivane/lumivane.ini";
  if (std::string h = Env("HOME"); !h.empty()) return h + "/.config/lumivane/lumivane.ini";
  return "";
}

ProfileView ProfileView::Read() {
  ProfileView view;
  if (const std::string path = ProfilePath(); !path.empty()) view.ini_ = ReadProfile(path, view.error_);
  return view;
}

std::optional<std::string> ProfileView::Get(const char* section, const char* key) const {
  if (!section || !key || !ini_) return std::nullopt;
  return ini_->Get(section, key);
}

int ProfileView::GetString(const char* section, const char* key, const char* defaultText, char* buffer,
                           int size) const {
  if (!buffer || size <= 0) return 0;
  const std::string value = Get(section, key).value_or(defaultText ? defaultText : "");
  std::size_t n = std::min(value.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, value.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

int GetProfileString(const char* section, const char* key, const char* defaultText, char* buffer, int size) {
  return ProfileView::Read().GetString(section, key, defaultText, buffer, size);
}

std::string LastProfileError() { return LastError; }

BOOL WriteProfileStrings(std::span<const ProfileChange> changes) {
  const std::string path = ProfilePath();
  if (path.empty()) return Fail(Reason(path, "no profile path (set HOME or LUMIVANE_PROFILE)"));
  const std::optional<std::string> target = FollowLinks(path);
  if (!target) return Fail(Reason(path, std::strerror(errno)));
  std::string error;
  std::optional<IniFile> ini = ReadProfile(*target, error);
  if (!ini) return Fail(error);
  for (const ProfileChange& change : changes) {
    if (!change.section) return Fail(Reason(path, "no section given"));
    if (!change.key)
      ini->RemoveSection(change.section);
    else if (!change.value)
      ini->Remove(change.section, change.key);
    else if (auto refused = ini->Set(change.section, change.key, change.value))
      return Fail(Reason(path, "cannot store " + *refused));
  }
  if (auto mode = ExistingMode(*target); mode && !(*mode & S_IWUSR))
    return Fail(Reason(path, "read-only (its owner may not write it), so it is left as it is"));
  if (!ReplaceProfile(path, *target, ini->Text(), error)) return Fail(error);
  LastError.clear();
  return TRUE;
}

BOOL WriteProfileString(const char* section, const char* key, const char* value) {
  const ProfileChange change{section, key, value};
  return WriteProfileStrings({&change, 1});
}

}  // namespace plat
