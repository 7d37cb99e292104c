#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

// Holds every read (or every open) of the files it watches until an action has run for it, then
// lets it go on (a fanotify permission event): a test can act at the very moment a program reads
// or opens, however the threads are scheduled. Needs CAP_SYS_ADMIN; the watch ends with the
// object. The action runs on the hold's own thread and must not read or open a watched file
// itself.
class ReadHold {
 public:
  // For reads `reader` is the process; for opens, the thread that opens.
  using Action = std::function<void(pid_t reader)>;
  enum class Held { kReads, kOpens };

  // Watches the file at `path`, or with `children` the files of the folder at `path`. Null,
  // with `why` set, when fanotify's permission events are not permitted here.
  static std::unique_ptr<ReadHold> Make(const std::string& path, bool children, Action action, std::string* why,
                                        Held held = Held::kReads);
  ~ReadHold();
  ReadHold(const ReadHold&) = delete;
  ReadHold& operator=(const ReadHold&) = delete;

 private:
  ReadHold(int group, int wake, uint64_t mask, Action action);
  void watch();

  int group_;  // the fanotify group
  uint64_t mask_;  // the permission event held
  int wake_;   // an eventfd that ends the watch
  Action action_;
  std::thread thread_;
};

}  // namespace testsupport
