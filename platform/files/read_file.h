// Reading a small file whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace plat {

// The whole of the regular file at path, read from one opening without waiting for a writer
// (a pipe would block for ever). Nothing when it cannot be read, is not a regular file or holds
// more than limit bytes; why then says so as a short phrase.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit, std::string& why);

}  // namespace plat
