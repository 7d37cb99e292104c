#include "tests/support/settled_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/files/file_signature.h"

namespace testsupport {
namespace {

// Beyond the settle time: the file system stamps changes from a coarse clock.
constexpr int64_t kMarginNs = 50 * 1000 * 1000;
constexpr auto kGiveUpAfter = std::chrono::seconds(5);

int64_t nanoseconds(const timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

}  // namespace

bool waitUntilSettled(const std::string& path) {
  const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
  for (;;) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
      return false;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const int64_t lastChange = std::max(nanoseconds(st.st_ctim), nanoseconds(st.st_mtim));
    const int64_t left = lastChange + platform::kSignatureSettleNs + kMarginNs - nanoseconds(now);
    if (left <= 0) {
      return true;
    }
    if (std::chrono::steady_clock::now() >= giveUp) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::nanoseconds(left));
  }
}

}  // namespace testsupport
