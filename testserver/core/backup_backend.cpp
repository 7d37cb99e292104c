/*
 * Serves the "backup" action: handle() picks a method by "subaction", and each method records what
 * the request brought and answers through the script's rule. One mutex guards the records, the
 * attached event loop and the used upload steps. Every change ends in changed(), which wakes
 * waitUntil. check_complete and uploads reach the running-task list only through the attached
 * event loop, which can be swapped at any time with attach(). Without an event loop,
 * check_complete still answers {} but its status goes nowhere.
 */
#include "testserver/core/backup_backend.h"

#include "testserver/core/event_loop_backend.h"

namespace testserver {
namespace {

// The longest waitUntil sleeps before it asks the condition again. A change made elsewhere without
// changed() is still seen within this time.
constexpr std::chrono::milliseconds kWaitSlice{50};
// The "code" of the error answer when the snapshot text gives no images.
constexpr unsigned kBadRequestCode = 1;

}  // namespace

BackupBackend::BackupBackend(std::shared_ptr<EventLoopBackend> event_loop, std::shared_ptr<ImageStore> store)
    : m_store(std::move(store)), m_event_loop(std::move(event_loop)) {}

void BackupBackend::addTo(const std::shared_ptr<BackupBackend>& backend, ActionTable& table) {
  table.add("backup", [backend](ActionContext& ctx) { return backend->handle(ctx); });
}

void BackupBackend::attach(std::shared_ptr<EventLoopBackend> event_loop) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_event_loop = std::move(event_loop);
}

std::shared_ptr<EventLoopBackend> BackupBackend::eventLoop() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_event_loop;
}

std::vector<BackupBackend::DeviceSpecRecord> BackupBackend::deviceSpecs() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_device_specs;
}

std::vector<BackupBackend::UploadRecord> BackupBackend::uploads() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_uploads;
}

// The condition runs with the lock released, so it may call deviceSpecs() or uploads(). A notify
// that lands between the check and the wait is missed, but the 50 ms slice bounds the delay.
bool BackupBackend::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::unique_lock<std::mutex> guard(m_lock);
    m_changed.wait_for(guard, kWaitSlice);
  }
}

void BackupBackend::changed() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_changed.notify_all();
}

HandlerResult BackupBackend::handle(ActionContext& ctx) {
  const std::string subaction = ctx.request["subaction"].asString();
  if (subaction == "update_device_spec") return updateDeviceSpec(ctx);
  if (subaction == "upload_block") return uploadBlock(ctx);
  if (subaction == "check_complete") return checkComplete(ctx);
  // A missing or unknown subaction gets the plain answer {} plus the script's rule.
  return HandlerResult::kAnswer;
}

HandlerResult BackupBackend::updateDeviceSpec(ActionContext& ctx) {
  DeviceSpecRecord record;
  record.running_task_id = ctx.request["running_task_id"].asInteger();
  record.resume = ctx.request["resume"].asInteger() != 0;
  record.snapshot_info = ctx.request["snapshot_info"].asString();
  std::string error;
  // The record is still kept when parsing fails. Only the answer carries the error, so a test can
  // still see the attempt.
  if (!imagesFromSnapshotInfo(record.snapshot_info, record.images, error)) {
    ctx.answer["error"]["code"] = kBadRequestCode;
    ctx.answer["error"]["reason"] = error;
  }
  {
    std::lock_guard<std::mutex> guard(m_lock);
    m_device_specs.push_back(std::move(record));
  }
  // Runs after the block closes, because changed() takes m_lock itself.
  changed();
  return HandlerResult::kAnswer;
}

HandlerResult BackupBackend::checkComplete(ActionContext& ctx) {
  // Copies the pointer under the lock, then calls the event loop without holding this backend's
  // lock.
  if (std::shared_ptr<EventLoopBackend> loop = eventLoop()) {
    loop->completeRunningTask("backup", ctx.request["running_task_id"].asInteger(),
                              ctx.request["status"].asString());
  }
  changed();
  return HandlerResult::kAnswer;
}

}  // namespace testserver
