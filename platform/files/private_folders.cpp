/*
 * Works from the outermost missing folder inwards by recursing on the parent, so a failure part
 * way leaves the folders already made in place.
 */
#include "platform/files/private_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

namespace plat {

bool CreatePrivateFolders(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (path.empty() || fs::is_directory(path, ec)) return true;
  const fs::path parent = fs::path(path).parent_path();
  // For "a/b" this makes "a" first, whose empty parent counts as present and ends the recursion.
  if (parent != fs::path(path) && !CreatePrivateFolders(parent.string())) return false;
  return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace plat
