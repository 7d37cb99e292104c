#include "tests/support/cache_drop.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

namespace testsupport {
namespace {

constexpr char kDropCaches[] = "/proc/sys/vm/drop_caches";
// Entries and inodes, not the pages of files' data.
constexpr char kEntriesAndInodes[] = "2";
// Between two drops: often enough to meet a placement between its check and its change, seldom
// enough to leave it the machine.
constexpr auto kPause = std::chrono::milliseconds(10);

}  // namespace

bool dropCaches() {
  const int fd = ::open(kDropCaches, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool taken = ::write(fd, kEntriesAndInodes, 1) == 1;
  ::close(fd);
  return taken;
}

CacheDropLoop::CacheDropLoop()
    : thread_([this] {
        while (!stop_.load()) {
          if (dropCaches()) drops_.fetch_add(1);
          std::this_thread::sleep_for(kPause);
        }
      }) {}

CacheDropLoop::~CacheDropLoop() {
  stop_.store(true);
  thread_.join();
}

}  // namespace testsupport
