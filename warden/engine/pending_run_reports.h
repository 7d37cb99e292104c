#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "warden/state/growing_wait.h"

class ServiceState;
class RunningTaskList;
class SystemDB;

// The ends of finished runs that the server has not taken: each run's end report and, for a
// restore, the report of its done ids still owed before it. Written to the system database
// before a run counts as finished (store), so a stop or a crash loses none; the ones the server
// did not take while their run waited for it are held here too, so the running-task worker goes
// on with the next task through an outage, and sent again by that worker once the link is back
// (no failed request since the last good heartbeat), each alone after a growing pause of its own
// (growing_wait from kFirstWait), done ids first. A start takes up those written before it
// (load). One end per run. A run whose end is held is not run again: the server may list it
// until it has the end.
//
// Thread-safe; sendDue makes its exchanges without the lock, one at a time.
class PendingRunReports {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::chrono::seconds kFirstWait{3};

  PendingRunReports(ServiceState& state, RunningTaskList& tasks, SystemDB& db, Clock clock);
  PendingRunReports(const PendingRunReports&) = delete;
  PendingRunReports& operator=(const PendingRunReports&) = delete;

  // Over the service's state, running-task list and system database.
  static PendingRunReports& instance();

  // Writes the end of run `running_task_id` to the database in place of one written before:
  // `end_report` and `done_ids`, the done-ids report owed before it (null when none). 0, or -1
  // when it could not be written (said by the database), also when another program holds the
  // database locked for more than a few seconds. The same bound holds for forget.
  int store(uint64_t running_task_id, const PObject& end_report, const PObject& done_ids = PObject());
  // Removes what store wrote: the end was taken, or is owed no more.
  void forget(uint64_t running_task_id);
  // Holds the end (replacing one held before), due after its first pause; hold alone does not
  // write it, keep stores it first.
  void hold(uint64_t running_task_id, const PObject& end_report, const PObject& done_ids = PObject());
  int keep(uint64_t running_task_id, const PObject& end_report, const PObject& done_ids = PObject());
  // Holds every end the database kept from before the service started, each due after its first
  // pause. How many; one that cannot be read stays in the database and is said.
  size_t load();

  bool holds(uint64_t running_task_id) const;
  size_t size() const;
  // While the link is up and the service neither stops nor has its runs aborted, sends each
  // held end whose pause is over once: its done ids first, then its end report. One the server
  // took (with or without "error", which is said) leaves, with its row and its run in the
  // running-task list; one it did not take waits longer. Returns how many ends the server took.
  size_t sendDue();
  // Forgets them all, the database left as it is; for tests that share the process-wide list.
  void clear();

 private:
  struct Report {
    PObject end_report;
    PObject done_ids;  // null once the server took them, or when none were owed
    GrowingWait waits{kFirstWait};
    std::chrono::steady_clock::time_point due;
  };
  struct Due {
    uint64_t id;
    PObject end_report;
    PObject done_ids;
  };

  bool linkUp() const;
  // The due ends, copied; none while the link is down.
  std::vector<Due> dueReports() const;
  // Sends the done ids of `due`; true once the server took them (its end alone is owed then).
  bool sendDoneIds(const Due& due);
  void delivered(uint64_t id, const PObject& request, const PObject& answer);
  void notTaken(uint64_t id);

  ServiceState& state_;
  RunningTaskList& tasks_;
  SystemDB& db_;
  const Clock clock_;
  mutable std::mutex lock_;
  std::map<uint64_t, Report> reports_;  // guarded by lock_; by run id
};
