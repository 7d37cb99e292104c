#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "tests/support/read_hold.h"

// Crashes the first process that reads a file in a folder, at that very read: the read waits
// for leave (a fanotify permission event) and the process gets SIGKILL before it has a byte.
// Every other read goes through. Needs CAP_SYS_ADMIN; the watch ends with the object.
namespace restore_e2e {

class ReadTrap {
 public:
  // Watches the files of `folder` (which must exist). Null, with `why` set, when fanotify's
  // permission events are not permitted here.
  static std::unique_ptr<ReadTrap> Make(const std::string& folder, std::string* why);
  ReadTrap(const ReadTrap&) = delete;
  ReadTrap& operator=(const ReadTrap&) = delete;

  // The process killed, once one was; 0 when none read within `limit`.
  pid_t waitForKill(std::chrono::milliseconds limit);

 private:
  ReadTrap() = default;
  void killFirst(pid_t reader);

  std::mutex mutex_;
  std::condition_variable killed_changed_;
  pid_t killed_ = 0;  // guarded by mutex_
  std::unique_ptr<testsupport::ReadHold> hold_;  // last, so its watch ends first
};

}  // namespace restore_e2e
