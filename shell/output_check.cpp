/*
 * Flushes first, because buffered output may fail only then; a reason is named only if errno is
 * set.
 */
#include "shell/output_check.h"

#include <cerrno>
#include <cstring>

bool OutputArrived(std::ostream& out, std::ostream& err, std::string_view command) {
  out.flush();
  if (out) return true;
  // Copied before writing to err, which could change errno.
  const int reason = errno;
  err << "lumivane" << (command.empty() ? "" : " ") << command << ": cannot write standard output";
  if (reason != 0) err << ": " << std::strerror(reason);
  err << "\n";
  return false;
}
