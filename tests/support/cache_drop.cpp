#include "tests/support/cache_drop.h"

#include <fcntl.h>
#include <unistd.h>

namespace testsupport {
namespace {

constexpr char kDropCaches[] = "/proc/sys/vm/drop_caches";
// Entries and inodes, not the pages of files' data.
constexpr char kEntriesAndInodes[] = "2";

}  // namespace

bool dropCaches() {
  const int fd = ::open(kDropCaches, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool taken = ::write(fd, kEntriesAndInodes, 1) == 1;
  ::close(fd);
  return taken;
}

}  // namespace testsupport
