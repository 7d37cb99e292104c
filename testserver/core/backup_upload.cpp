// The upload exchange of a backup: the init, then objects, keep-alives and performance reports
// without answers, then the close.
#include "common/channel/channel.h"
#include "common/log/logger.h"
#include "common/stream/stream.h"
#include "testserver/core/backup_backend.h"
#include "testserver/core/event_loop_backend.h"
#include "testserver/core/hold_gate.h"
#include "testserver/core/image_store.h"
#include "testserver/core/request_log.h"
#include "testserver/core/script.h"
#include "testserver/core/server_log.h"
#include "testserver/core/upload_object.h"

namespace testserver {
namespace {

// The error "code" sent with {"success": 0} when placeUpload refuses the init.
constexpr unsigned kRefusedCode = 1;
constexpr char kBackupAction[] = "backup";
// The agent sends a keep-alive after 5 s without objects; a peer silent far longer is gone.
constexpr uint32_t kUploadSilenceSeconds = 120;

}  // namespace

// Finds the running task and fills the record's uuid and version. It returns false with a reason
// when the task is not listed. With a store, a resume needs the version to exist already, and a
// fresh upload needs an earlier update_device_spec for this task.
bool BackupBackend::placeUpload(uint64_t running_task_id, bool resume, UploadRecord& record, uint64_t& base_version,
                                std::string& error) {
  std::shared_ptr<EventLoopBackend> loop = eventLoop();
  // A missing event loop is treated like a task that is not listed.
  const PObject task = loop ? loop->runningTask(running_task_id) : PObject();
  if (task.isNull()) {
    error = "running task " + std::to_string(running_task_id) + " is not listed";
    return false;
  }
  const PObject& backup = task["backup_task"];
  record.task_uuid = backup["task_uuid"].asString();
  // A "version_id" inside "backup_task" wins over the running task's own one.
  record.version = backup.hasMember("version_id") ? backup["version_id"].asInteger() : task["version_id"].asInteger();
  base_version = backup["base_version_id"].asInteger();
  // Without a store, finding the task is enough to accept the upload.
  if (!m_store) return true;
  if (resume) {
    if (m_store->hasVersion(record.task_uuid, record.version)) return true;
    error = "no upload of version " + std::to_string(record.version) + " to resume";
    return false;
  }
  std::vector<ImageSpec> images;
  bool announced = false;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    // Walks backwards and stops at the first match, so the latest update_device_spec for this task
    // decides. For example, with specs for tasks 5, 7, 5, the third one is used for task 5.
    for (auto it = m_device_specs.rbegin(); it != m_device_specs.rend() && !announced; ++it) {
      if (it->running_task_id != running_task_id) continue;
      images = it->images;
      announced = true;
    }
  }
  if (!announced) {
    error = "no device description for running task " + std::to_string(running_task_id);
    return false;
  }
  // beginVersion returns 0 on success; any other value refuses the init with the store's reason.
  return m_store->beginVersion(record.task_uuid, record.version, base_version, images, error) == 0;
}

HandlerResult BackupBackend::uploadBlock(ActionContext& ctx) {
  UploadRecord record;
  record.running_task_id = ctx.request["running_task_id"].asInteger();
  record.resume = ctx.request["resume"].asInteger() != 0;
  uint64_t base_version = 0;
  std::string error;
  record.accepted = placeUpload(record.running_task_id, record.resume, record, base_version, error);
  if (record.accepted) {
    ctx.answer["success"] = 1;
  } else {
    Logger::LogMsg(Logger::L_WARNING, kLogComponent, "[WARNING] %s (%d): Upload refused: %s\n", TESTSERVER_SRC,
                   error.c_str());
    ctx.answer["success"] = 0;
    ctx.answer["error"]["code"] = kRefusedCode;
    ctx.answer["error"]["reason"] = error;
  }
  // The rule is laid on after the server's own answer, so a script can override "success" or the
  // error.
  if (ctx.rule) ctx.rule->layOnto(ctx.answer);
  const PObject& sent = ctx.answer;
  // Read back from the answer actually sent, so a script that forces "success" to 0 or 1 also
  // decides whether the exchange goes on.
  record.accepted = sent["success"].asBool();
  size_t index = 0;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    // The index stays valid because records are only appended. Later steps reach this upload
    // through it, since m_uploads may reallocate.
    index = m_uploads.size();
    m_uploads.push_back(record);
  }
  changed();
  // Marks the exchange over. dropped is true only when an upload step cut the connection.
  const auto end = [&](bool dropped) {
    {
      std::lock_guard<std::mutex> guard(m_lock);
      m_uploads[index].ended = true;
      m_uploads[index].dropped = dropped;
    }
    changed();
  };
  // A refused init or a failed send ends here. The answer is already out, so the result is
  // kAnswered, not kAnswer.
  if (ctx.stream.Send(ctx.channel, ctx.answer) < 0 || !record.accepted) {
    end(false);
    return HandlerResult::kAnswered;
  }
  // With this timeout, a peer silent for longer than the limit makes Recv fail, which ends the
  // loop below.
  ctx.channel.SetTimeout(kUploadSilenceSeconds);
  // Steps with after_objects 0 act now, before any object is read.
  if (!runUploadSteps(ctx, index)) {
    end(true);
    return HandlerResult::kClose;
  }
  for (;;) {
    PObject message;
    // A failed read or a stopped gate closes the connection without counting as dropped.
    if (ctx.stream.Recv(ctx.channel, message) < 0 || (ctx.gate && ctx.gate->stopped())) {
      end(false);
      return HandlerResult::kClose;
    }
    const PObject& read = message;
    if (ctx.log) ctx.log->add(ctx.connection_id, ctx.tls, read);
    // Any message with a "close" member ends the exchange, whatever else it carries.
    if (read.hasMember("close")) {
      // Kept before the answer goes out, so a client that has the answer sees it kept.
      {
        std::lock_guard<std::mutex> guard(m_lock);
        m_uploads[index].closed = true;
      }
      end(false);
      // A close-drop step is checked before a close delay, so a dropped close never uses up a
      // delay step.
      if (closeDropped(ctx.script)) return HandlerResult::kClose;
      const uint32_t delay = closeDelay(ctx.script);
      // With no gate, a delay is skipped. A sleep the gate cuts short closes the connection
      // without an answer.
      if (delay > 0 && ctx.gate && !ctx.gate->sleep(delay)) return HandlerResult::kClose;
      PObject answer;
      answer.asMap();
      // kAnswered expects a copy of the sent answer in ctx.answer.
      ctx.answer = answer;
      return ctx.stream.Send(ctx.channel, answer) >= 0 ? HandlerResult::kAnswered : HandlerResult::kClose;
    }
    if (read.hasMember("performance")) {
      std::lock_guard<std::mutex> guard(m_lock);
      m_uploads[index].performance.push_back(read["performance"]);
    } else if (read.hasMember("alive") && !read.hasMember("image_name")) {
      std::lock_guard<std::mutex> guard(m_lock);
      ++m_uploads[index].keep_alives;
    } else {
      // Steps are run only after objects, so they fire at object counts, never at keep-alives or
      // reports.
      takeObject(read, index);
      if (!runUploadSteps(ctx, index)) {
        end(true);
        return HandlerResult::kClose;
      }
    }
    changed();
  }
}

// Copies the upload's uuid and version under the lock, then parses and stores outside it so a slow
// store does not block other callers.
void BackupBackend::takeObject(const PObject& object, size_t index) {
  std::string task_uuid;
  uint64_t version = 0;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    task_uuid = m_uploads[index].task_uuid;
    version = m_uploads[index].version;
  }
  std::string error;
  UploadObject parsed;
  bool ok = UploadObject::parse(object, parsed, error);
  // An object that fails to parse never reaches the store.
  if (ok && m_store) ok = m_store->put(task_uuid, version, object, error) == 0;
  std::lock_guard<std::mutex> guard(m_lock);
  UploadRecord& record = m_uploads[index];
  // Every message that gets here counts as an object, even a refused one; its reason is appended
  // to refused in order.
  ++record.objects;
  if (object.hasMember("buffer")) ++record.data_chunks;
  if (object["compressed"].asInteger() == 1) ++record.compressed_chunks;
  if (!ok) record.refused.push_back(error);
}

// A step acts when its after_objects equals the current object count. Each step index acts at most
// once per backend, because m_steps_done is shared by all its uploads. Close-delay and close-drop
// steps are left to closeDelay and closeDropped.
bool BackupBackend::runUploadSteps(ActionContext& ctx, size_t index) {
  uint64_t running_task_id = 0;
  uint64_t objects = 0;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    running_task_id = m_uploads[index].running_task_id;
    objects = m_uploads[index].objects;
  }
  const std::vector<UploadStep>& steps = ctx.script.upload_steps;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].kind == UploadStep::Kind::kCloseDelay || steps[i].kind == UploadStep::Kind::kCloseDrop ||
        steps[i].after_objects != objects) {
      continue;
    }
    {
      std::lock_guard<std::mutex> guard(m_lock);
      // Marks the step used before it acts, so two uploads reaching the same count cannot both run
      // it.
      if (!m_steps_done.insert(i).second) continue;
    }
    std::shared_ptr<EventLoopBackend> loop = eventLoop();
    switch (steps[i].kind) {
      case UploadStep::Kind::kDrop:
        return false;
      case UploadStep::Kind::kStatus:
        if (loop) loop->setRunningTaskStatus(running_task_id, steps[i].status, steps[i].error_code);
        break;
      case UploadStep::Kind::kRemove:
        if (loop) loop->removeRunningTask(running_task_id);
        break;
      case UploadStep::Kind::kHold:
        // Reads no further: what the peer sends meanwhile waits in the socket buffers.
        if (ctx.gate) {
          // Without a peer_gone callback, the hold treats the peer as always present.
          const std::function<bool()> gone = ctx.peer_gone ? ctx.peer_gone : [] { return false; };
          // Any outcome other than a release makes the caller close the connection and mark the
          // upload dropped.
          if (ctx.gate->hold(kBackupAction, gone) != HoldGate::Outcome::kReleased) return false;
        }
        break;
      case UploadStep::Kind::kCloseDelay:
      case UploadStep::Kind::kCloseDrop:
        break;
    }
  }
  return true;
}

// Takes the first close-delay step not yet used, so successive closes use the delays in script
// order.
uint32_t BackupBackend::closeDelay(const Script& script) {
  const std::vector<UploadStep>& steps = script.upload_steps;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].kind != UploadStep::Kind::kCloseDelay) continue;
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_steps_done.insert(i).second) return steps[i].close_delay_ms;
  }
  return 0;
}

// Uses up the first unused close-drop step; each one drops exactly one close.
bool BackupBackend::closeDropped(const Script& script) {
  const std::vector<UploadStep>& steps = script.upload_steps;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].kind != UploadStep::Kind::kCloseDrop) continue;
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_steps_done.insert(i).second) return true;
  }
  return false;
}

}  // namespace testserver
