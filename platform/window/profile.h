// The user's profile: one INI file of settings.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "platform/types.h"
#include "platform/window/ini_file.h"

namespace plat {

// $LUMIVANE_PROFILE when set, else $XDG_CONFIG_HOME/lumivane/lumivane.ini, else
// ~/.config/lumivane/lumivane.ini; empty when none of them can be formed.
std::string ProfilePath();

// A profile larger than this is not read (nor written): settings take a few hundred bytes.
constexpr std::size_t LargestProfile = std::size_t(1) << 20;

// The profile as read at one moment: a reader of several keys opens and parses it once.
class ProfileView {
 public:
  // A missing file reads as empty. Only a regular file is read, and without waiting: a pipe
  // or a device at the path is refused, as is a file over LargestProfile, one in UTF-16 and
  // one that is not text (a NUL byte, bytes that are no UTF-8). A write leaves those alone.
  static ProfileView Read();

  // The key's value, or nothing when the section, the key or a readable file is missing.
  std::optional<std::string> Get(const char* section, const char* key) const;
  // Copies the key's value (or the default) into buffer, cut to size - 1 characters and
  // zero-terminated; returns the characters copied.
  int GetString(const char* section, const char* key, const char* defaultText, char* buffer, int size) const;
  // Why the file could not be read, in one line naming it; empty when it was read or is missing.
  const std::string& Error() const { return error_; }

 private:
  std::optional<IniFile> ini_;
  std::string error_;
};

// ProfileView::Read().GetString(...).
int GetProfileString(const char* section, const char* key, const char* defaultText, char* buffer, int size);

// One change of a write. A null value removes the key, a null key the whole section.
struct ProfileChange {
  const char* section;
  const char* key;
  const char* value;
};

// Makes the changes, keeping every other line of the file, in one replacement of the file:
// a reader or a crash sees all of them or none. A symbolic link at the profile's path is
// written through to its target. A profile without its owner's write permission is left
// alone. On failure the file stays as it was and the result is FALSE.
BOOL WriteProfileStrings(std::span<const ProfileChange> changes);
BOOL WriteProfileString(const char* section, const char* key, const char* value);

// Why the last write failed, naming the file ("PATH: reason"); empty after a write that
// succeeded.
std::string LastProfileError();

}  // namespace plat
