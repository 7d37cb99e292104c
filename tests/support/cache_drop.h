#pragma once

#include <atomic>
#include <thread>

// Memory short, as the kernel meets it: the entries and inodes that nothing holds are forgotten,
// and on FUSE file systems such as exFAT's an entry found again comes with another inode number.
// Writes /proc/sys/vm/drop_caches, so root only.
namespace testsupport {

// Drops them once; true when the kernel took the request.
bool dropCaches();

// Drops them again and again on a thread of its own until it goes.
class CacheDropLoop {
 public:
  CacheDropLoop();
  ~CacheDropLoop();
  CacheDropLoop(const CacheDropLoop&) = delete;
  CacheDropLoop& operator=(const CacheDropLoop&) = delete;

  // How many drops the kernel took so far.
  int drops() const { return drops_.load(); }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> drops_{0};
  std::thread thread_;
};

}  // namespace testsupport
