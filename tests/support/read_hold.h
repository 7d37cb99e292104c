#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

// Holds every read of the files it watches until an action has run for it, then lets the read
// go on (a fanotify permission event): a test can act at the very moment a program reads,
// however the threads are scheduled. Needs CAP_SYS_ADMIN; the watch ends with the object. The
// action runs on the hold's own thread and must not read a watched file itself.
class ReadHold {
 public:
  using Action = std::function<void(pid_t reader)>;

  // Watches the file at `path`, or with `children` the files of the folder at `path`. Null,
  // with `why` set, when fanotify's permission events are not permitted here.
  static std::unique_ptr<ReadHold> Make(const std::string& path, bool children, Action action, std::string* why);
  ~ReadHold();
  ReadHold(const ReadHold&) = delete;
  ReadHold& operator=(const ReadHold&) = delete;

 private:
  ReadHold(int group, int wake, Action action);
  void watch();

  int group_;  // the fanotify group
  int wake_;   // an eventfd that ends the watch
  Action action_;
  std::thread thread_;
};

}  // namespace testsupport
