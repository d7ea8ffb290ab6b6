// Writing a file whole: a reader, a crash or a concurrent writer sees the old content or the
// whole new one, never a mixture.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

enum class StreamTarget {
  Refuse,        // a character device or FIFO at the path is refused like any other non-file
  WriteInPlace,  // written straight into it, so "/dev/stdout" or a pipe works; a terminal,
                 // which would show the bytes as garbage, is refused
};

// Replaces the file at path (or the file a symbolic link there leads to) with bytes: written to
// a fresh, uniquely named file beside it, flushed, renamed over it, and the folder flushed. A
// file that exists keeps its permissions and, where we may, its owner; a new one is made as
// open() would make it. A folder, socket or block device at the path is refused, and so is a
// link another user left in a sticky folder that everyone may write (/tmp). Returns
// nothing on success, else the reason as a short phrase.
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes,
                                       StreamTarget streams = StreamTarget::Refuse);

// Writes the new content to an open file; false on failure, with errno saying why.
using ContentWriter = std::function<bool(int fd)>;
// ReplaceFile for content too large to hold whole: `write` writes it as it is made.
std::optional<std::string> ReplaceFileWith(const std::string& path, const ContentWriter& write,
                                           StreamTarget streams = StreamTarget::Refuse);

// Flushes a folder's entries (a rename in it) to the disk.
bool SyncFolder(const std::string& folder);

// Writes all of data to fd, going on after interruptions and short writes. On failure errno
// says why (ENOSPC for a write that stored nothing).
bool WriteAll(int fd, std::string_view data);

}  // namespace plat
