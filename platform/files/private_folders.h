// Folders that hold one user's own files.
#pragma once

#include <string>

namespace plat {

// Makes the folders of path that are missing, each with mode 0700: what the program keeps for
// the user is no one else's to read. Folders that exist are left as they are.
bool CreatePrivateFolders(const std::string& path);

}  // namespace plat
