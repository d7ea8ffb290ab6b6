#include "platform/files/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

namespace plat {

void OpenClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    // The lowest free number is the one closed.
    const int opened = open("/dev/null", fd == 0 ? O_WRONLY : O_RDWR);
    if (opened != fd && opened >= 0) close(opened);
  }
}

}  // namespace plat
