// A program started with standard descriptors closed: what it opens later never takes their
// numbers, and closed input still reads as a failure, not as an empty input.
#include "platform/files/standard_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace plat {
namespace {

// Runs body in a child with the descriptors of `closed` closed; the child's exit code.
template <class Body>
int InChild(const std::vector<int>& closed, Body body) {
  const pid_t child = fork();
  if (child == 0) {
    for (int fd : closed) close(fd);
    OpenClosedStandardDescriptors();
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(StandardDescriptors, ClosedOnesAreTakenSoLaterFilesGetOtherNumbers) {
  const std::vector<std::vector<int>> cases = {{0}, {1}, {2}, {0, 1, 2}, {0, 2}};
  for (const std::vector<int>& closed : cases) {
    const bool inputClosed = closed.front() == 0;
    EXPECT_EQ(InChild(closed,
                      [inputClosed] {
                        const int later = open("/dev/null", O_RDONLY);
                        if (later < 3) return 1;
                        char byte = 0;
                        if (write(1, &byte, 0) != 0 || write(2, &byte, 0) != 0) return 2;
                        // Reading closed input fails as it did; nothing reads as its end.
                        if (inputClosed && (read(0, &byte, 1) != -1 || errno != EBADF)) return 3;
                        return 0;
                      }),
              0)
        << "closed from " << closed.front() << ", " << closed.size() << " of them";
  }
}

}  // namespace
}  // namespace plat
