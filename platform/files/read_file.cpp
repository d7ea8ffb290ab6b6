/*
 * Opens the file once and judges that same descriptor with fstat, so the check and the read
 * concern one file. The why string doubles as the failure flag: a failing step fills it, and the
 * shared exit closes the descriptor and returns the text only if why is still empty.
 */
#include "platform/files/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace plat {

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit, std::string& why) {
  why.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  struct stat file {};
  std::string text;
  if (::fstat(fd, &file) != 0) {
    why = std::strerror(errno);
  } else if (S_ISDIR(file.st_mode)) {
    why = std::strerror(EISDIR);
  } else if (!S_ISREG(file.st_mode)) {
    why = "not a regular file, so it is not read";
  } else {
    // One byte over the limit tells a file that grew since fstat.
    text.resize(std::min<std::size_t>(std::size_t(file.st_size), limit) + 1);
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) why = std::strerror(errno);
      if (n <= 0) break;
      got += std::size_t(n);
    }
    // A file that shrank since fstat ends early, so the text is cut to what arrived.
    text.resize(got);
    if (got > limit) why = "larger than " + std::to_string(limit >> 20) + " MB, so it is not read";
  }
  ::close(fd);
  if (!why.empty()) return std::nullopt;
  return text;
}

}  // namespace plat
