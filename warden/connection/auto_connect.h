#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "warden/connection/aborter.h"
#include "warden/connection/connection_candidate.h"

// One parallel test of a search. The runner starts Run on a thread of its own; Run watches
// the stop flag (through its requests' abort flags) and stores a result when it succeeded.
class AutoConnectWorker {
 public:
  AutoConnectWorker() = default;
  virtual ~AutoConnectWorker();
  AutoConnectWorker(const AutoConnectWorker&) = delete;
  AutoConnectWorker& operator=(const AutoConnectWorker&) = delete;

  virtual void Run() = 0;

  int32_t priority() const { return priority_; }
  void setPriority(int32_t priority) { priority_ = priority; }
  // Stores the result under the worker's mutex.
  void setResult(const ConnectionCandidate& result);
  // A copy of the result taken under the worker's mutex; an empty host means none.
  ConnectionCandidate result();

  // The runner's side: start Run on its own thread (false when no thread could be made: the
  // worker then counts as finished without a result), ask it to stop, wait for its end.
  // `wake` is signalled (under `wake_mutex`) when Run returns.
  bool start(std::mutex* wake_mutex, std::condition_variable* wake);
  bool finished() const { return finished_.load(); }
  void requestStop();
  void join();

 protected:
  // Non-zero asks the worker to stop; the abort flag of its requests.
  int stop_flag_ = 0;

 private:
  std::mutex mutex_;
  int32_t priority_ = 0;
  ConnectionCandidate result_;
  std::thread thread_;
  std::atomic<bool> finished_{false};
};

// Runs a search's workers at once and picks the winner: the search ends at the first result
// within the best priority that still has a worker to hear from, when every worker has
// finished, or when the aborter says so. Runs on the caller's thread; owns its workers.
class AutoConnectRunner {
 public:
  // Longest wait between two looks at the workers and the aborter.
  static constexpr int kPollMilliseconds = 1000;

  explicit AutoConnectRunner(Aborter* aborter = nullptr) : aborter_(aborter) {}
  ~AutoConnectRunner();
  AutoConnectRunner(const AutoConnectRunner&) = delete;
  AutoConnectRunner& operator=(const AutoConnectRunner&) = delete;

  void addWorker(std::unique_ptr<AutoConnectWorker> worker);
  size_t workerCount() const { return workers_.size(); }

  // 0 with the winner in `result`, or -1 (no worker, or none succeeded). Every worker is
  // stopped, joined and deleted before it returns; a result stored by then still counts.
  int run(ConnectionCandidate& result);

 private:
  bool isComplete();

  Aborter* aborter_;
  std::vector<std::unique_ptr<AutoConnectWorker>> workers_;
  std::mutex wake_mutex_;
  std::condition_variable wake_;
};
