// The user's profile: one INI file of settings.
#pragma once

#include <string>

#include "platform/types.h"

namespace plat {

// $LUMIVANE_PROFILE when set, else $XDG_CONFIG_HOME/lumivane/lumivane.ini, else
// ~/.config/lumivane/lumivane.ini; empty when none of them can be formed.
std::string ProfilePath();

// Copies the key's value (or the default when the section, the key or the file is missing)
// into buffer, cut to size - 1 characters and zero-terminated; returns the characters copied.
int GetProfileString(const char* section, const char* key, const char* defaultText, char* buffer, int size);

// Sets the key, keeping every other line of the file. A null value removes the key, a null
// key the whole section. The file is replaced atomically; on failure it stays as it was and
// the result is FALSE.
BOOL WriteProfileString(const char* section, const char* key, const char* value);

// Why the last WriteProfileString failed, naming the file ("PATH: reason"); empty after a
// write that succeeded.
std::string LastProfileError();

}  // namespace plat
