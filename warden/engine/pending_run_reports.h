#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "common/value/pobject.h"
#include "warden/state/growing_wait.h"

class ServiceState;
class RunningTaskList;

// The end reports of finished runs that the server did not take while their run could still
// wait for it. They are kept here, so the running-task worker goes on with the next task
// through an outage, and sent again by that worker once the link is back (no failed request
// since the last good heartbeat), each alone after a growing pause of its own (growing_wait
// from kFirstWait). One report per run; the service's life is theirs. A run whose report is
// kept is not run again: the server may list it until it has the report.
//
// Thread-safe; sendDue makes its exchanges without the lock, one at a time.
class PendingRunReports {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::chrono::seconds kFirstWait{3};

  PendingRunReports(ServiceState& state, RunningTaskList& tasks, Clock clock);
  PendingRunReports(const PendingRunReports&) = delete;
  PendingRunReports& operator=(const PendingRunReports&) = delete;

  // Over the service's state and running-task list.
  static PendingRunReports& instance();

  // Keeps the report of run `running_task_id` (replacing one kept before), due after its first
  // pause.
  void keep(uint64_t running_task_id, const PObject& request);
  bool holds(uint64_t running_task_id) const;
  size_t size() const;
  // While the link is up and the service neither stops nor has its runs aborted, sends each
  // report whose pause is over once. One the server took (with or without "error", which is
  // said) leaves, and its run the running-task list; one it did not take waits longer. Returns
  // how many the server took.
  size_t sendDue();
  // Forgets them all; for tests that share the process-wide list.
  void clear();

 private:
  struct Report {
    PObject request;
    GrowingWait waits{kFirstWait};
    std::chrono::steady_clock::time_point due;
  };

  bool linkUp() const;
  // The due reports (run id, request), copied; none while the link is down.
  std::vector<std::pair<uint64_t, PObject>> dueReports() const;
  void delivered(uint64_t id, const PObject& request, const PObject& answer);
  void notTaken(uint64_t id);

  ServiceState& state_;
  RunningTaskList& tasks_;
  const Clock clock_;
  mutable std::mutex lock_;
  std::map<uint64_t, Report> reports_;  // guarded by lock_; by run id
};
