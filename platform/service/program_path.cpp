/*
 * Reads the running program's path from the /proc/self/exe link.
 */
#include "platform/service/program_path.h"

#include <errno.h>
#include <limits.h>
#include <unistd.h>

#include <vector>

namespace platform {

int CurrentProgramPath(std::string* path) {
  if (path == nullptr) return -EINVAL;
  // readlink adds no terminating NUL, so exactly n bytes are copied.
  std::vector<char> buffer(PATH_MAX + 1);
  ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (n < 0) return -errno;
  // A full buffer may be a cut-off path.
  if (static_cast<size_t>(n) >= buffer.size()) return -ENAMETOOLONG;
  path->assign(buffer.data(), static_cast<size_t>(n));
  return 0;
}

}  // namespace platform
