/*
 * Waits, by polling, for a file's state to reach a condition, giving up after kGiveUpAfter.
 * waitUntilSettled rereads the platform file signature every kPollEvery until it reports settled.
 * waitUntilChangesAreLater records the entry's ctime once, then every kTickPoll makes and changes
 * a probe file until the probe's ctime is later than that.
 */
#include "tests/support/settled_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/files/file_signature.h"

namespace testsupport {
namespace {

constexpr auto kPollEvery = std::chrono::milliseconds(50);
constexpr auto kGiveUpAfter = std::chrono::seconds(5);
constexpr auto kTickPoll = std::chrono::milliseconds(1);

// Strictly later. Equal seconds and nanoseconds, which two changes within one coarse clock tick
// carry, count as not later.
bool Later(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

}  // namespace

bool waitUntilSettled(const std::string& path) {
  const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
  for (;;) {
    platform::FileSignature signature;
    if (!platform::ReadFileSignature(path, &signature)) {
      return false;
    }
    if (signature.settled) {
      return true;
    }
    if (std::chrono::steady_clock::now() >= giveUp) {
      return false;
    }
    std::this_thread::sleep_for(kPollEvery);
  }
}

bool waitUntilChangesAreLater(const std::string& path, const std::string& probe_folder) {
  struct stat entry;
  if (lstat(path.c_str(), &entry) != 0) return false;
  const std::string probe = probe_folder + "/.clock-probe";
  const auto give_up = std::chrono::steady_clock::now() + kGiveUpAfter;
  for (;;) {
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    struct stat now;
    // The fchmod makes a status change that stamps the probe's ctime now. If open, fchmod or fstat
    // fails, `later` stays false and the loop tries again.
    const bool later = fd >= 0 && fchmod(fd, 0600) == 0 && fstat(fd, &now) == 0 && Later(now.st_ctim, entry.st_ctim);
    if (fd >= 0) close(fd);
    // Removed each round, whether it was made or not, so no probe is left in probe_folder.
    unlink(probe.c_str());
    if (later) return true;
    if (std::chrono::steady_clock::now() >= give_up) return false;
    std::this_thread::sleep_for(kTickPoll);
  }
}

}  // namespace testsupport
