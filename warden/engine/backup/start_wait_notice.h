#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// What a backup run says while its start waits for the system database that another program
// (or another connection) holds locked: once the wait has lasted kTellAfter, activity 1105 of
// the run, reported to the server, naming the database's file and how long the run waits at
// most. Said once; nothing is said of a start that does not wait. Lives on the run's thread for
// the steps it watches; not copyable.
class StartWaitNotice {
 public:
  static constexpr std::chrono::seconds kTellAfter{5};

  // Watches from now on; `limit` is how long the run's start waits at most.
  StartWaitNotice(uint64_t running_task_id, std::string database, std::chrono::seconds limit);
  // Stops watching, said or not.
  ~StartWaitNotice();
  StartWaitNotice(const StartWaitNotice&) = delete;
  StartWaitNotice& operator=(const StartWaitNotice&) = delete;

 private:
  static constexpr std::chrono::milliseconds kLook{500};

  void watch();
  void tell() const;

  const uint64_t running_task_id_;
  const std::string database_;
  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable cond_;
  bool done_ = false;  // guarded by mutex_
  std::thread thread_;
};
