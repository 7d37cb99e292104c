/*
 * A background thread, started on construction, waits kTellAfter, then checks every kLook whether
 * the database was locked lately, and the first time it was it logs a warning and adds a run
 * reason; the destructor sets done_ under mutex_, which ends either wait at once.
 */
#include "warden/engine/backup/start_wait_notice.h"

#include <utility>

#include "common/activity/log_type.h"
#include "warden/db/busy_wait.h"
#include "warden/engine/backup/run_reason.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "running_task_backup";

}  // namespace

StartWaitNotice::StartWaitNotice(uint64_t running_task_id, std::string database, std::chrono::seconds limit)
    : running_task_id_(running_task_id), database_(std::move(database)), limit_(limit) {
  // Started last, in the body, so every member the thread reads is already built.
  thread_ = std::thread([this] { watch(); });
}

StartWaitNotice::~StartWaitNotice() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  cond_.notify_all();
  thread_.join();
}

void StartWaitNotice::watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (cond_.wait_for(lock, kTellAfter, [this] { return done_; })) return;
  // A start slow for another cause says nothing; one that comes to wait later is said then.
  while (!busy_wait::lockedLately(database_)) {
    if (cond_.wait_for(lock, kLook, [this] { return done_; })) return;
  }
  // tell runs with mutex_ held, so a destructor arriving then waits until the notice is written.
  tell();
}

void StartWaitNotice::tell() const {
  const std::string reason = "the system database '" + database_ +
                             "' is locked by another program: the run waits for it, at most " +
                             std::to_string(limit_.count()) + " s";
  WLOG_WARNING(kComponent, "Backup run %llu: %s\n", static_cast<unsigned long long>(running_task_id_),
               reason.c_str());
  addRunReason(velmhbx::TASK_WARNING, running_task_id_, reason);
}
