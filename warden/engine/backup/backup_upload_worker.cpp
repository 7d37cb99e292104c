#include "warden/engine/backup/backup_upload_worker.h"

#include <time.h>

#include "warden/connection/connection_holder.h"
#include "warden/connection/protocol_client.h"
#include "warden/connection/settings/agent_identity.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/log/log.h"
#include "warden/state/service_state.h"

namespace {

constexpr char kComponent[] = "running_task_backup";
constexpr char kMaskedToken[] = "***";

bool entryUsable(const ChannelPoolEntry& entry) {
  return entry.expiry != ChannelPoolEntry::kNoChannel && static_cast<uint32_t>(time(nullptr)) <= entry.expiry;
}

// The message's text for a log line, its token masked.
std::string logText(const PObject& message) {
  if (!message.isMap() || !message.hasMember("token")) return message.toString();
  PObject copy = message;
  copy["token"] = kMaskedToken;
  return copy.toString();
}

uint64_t nanosecondsSince(std::chrono::steady_clock::time_point start) {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

BackupUploadWorker::BackupUploadWorker(BackupContext& context)
    : BackupUploadWorker(context, ServiceState::getInstance()) {}

BackupUploadWorker::BackupUploadWorker(BackupContext& context, ServiceState& state)
    : context_(context), state_(state) {}

BackupUploadWorker::~BackupUploadWorker() = default;

void BackupUploadWorker::Run() {
  WLOG_INFO(kComponent, "BackupUploadWorker: start to run\n");
  // Without a connection the copy has no pool and every step below fails.
  if (context_.getTaskInfo().encryption) {
    ConnectionHolder::getInstance().copyEncrypted(connection_);
  } else {
    ConnectionHolder::getInstance().copyPlain(connection_);
  }
  client_ = std::make_unique<ProtocolClient>(&stream_, connection_, state_.stopFlagPointer(),
                                             state_.stopFlagPointer());
  channel_ = connection_.acquireChannel();
  bool disconnected = true;
  bool returned = false;
  if (!entryUsable(channel_) && client_->establishChannel(channel_) < 0) {
    // establishChannel gave the entry back already.
    WLOG_ERROR(kComponent, "PrepareChannelStat failed\n");
    returned = true;
  } else if (const int init = sendInitProtocol(); init < 0) {
    WLOG_ERROR(kComponent, "sendInitProtocol failed\n");
    if (init == kInitRefused) {
      // The server answered and said no: the connection stands, and a run marked disconnected
      // would be retried as soon as it is "restored", and refused again, without end.
      context_.setStatus(BackupContext::kStatusError);
      disconnected = false;
    }
  } else {
    switch (streamObjects()) {
      case StreamEnd::kStopped:
        // Whoever stopped the pipeline set the outcome; a cut stream gets no close.
        disconnected = false;
        break;
      case StreamEnd::kSendFailed:
        // The server lost part of the stream: closing it would pass it off as whole.
        break;
      case StreamEnd::kReportFailed:
        WLOG_ERROR(kComponent, "sendPerformanceData failed\n");
        break;
      case StreamEnd::kInputEnded:
        if (context_.getStatus() == BackupContext::kStatusError) {
          // The read or compress stage failed and ended its input before the run stopped the
          // pipeline: the stream lacks data, and a close would pass it off as whole.
          WLOG_ERROR(kComponent, "An earlier stage failed: the stream is not closed\n");
          disconnected = false;
          break;
        }
        // Every object went out: a stream cut from here on lost only its end, and the next
        // attempt asks the server whether it has the run before it sends anything again.
        context_.noteAllSent();
        if (sendPerformanceData() < 0) {
          WLOG_ERROR(kComponent, "sendPerformanceData failed\n");
        } else if (sendCloseProtocol() < 0) {
          WLOG_ERROR(kComponent, "sendCloseProtocol failed\n");
        } else {
          disconnected = false;
        }
        break;
    }
  }
  if (disconnected) context_.setStatus(BackupContext::kStatusDisconnected);
  if (!returned) {
    channel_.channel().Close();
    channel_.expiry = ChannelPoolEntry::kNoChannel;
    connection_.releaseChannel(channel_);
  }
  client_.reset();
  WLOG_INFO(kComponent, "BackupUploadWorker: stop\n");
}

BackupUploadWorker::StreamEnd BackupUploadWorker::streamObjects() {
  using Clock = std::chrono::steady_clock;
  const uint64_t running_task_id = context_.getRunningTask().id;
  bool reported = false;
  Clock::time_point last_report;
  while (!manager()->isStopping()) {
    if (inputEnded()) return StreamEnd::kInputEnded;
    PObject* object = queue().pop(keep_alive_seconds_);
    if (manager()->isStopping()) return StreamEnd::kStopped;
    if (object == nullptr) {
      // A wait also ends empty-handed when the end of input is marked while the last objects
      // are still queued: the channel is not idle then, and the next pass takes them.
      if (queue().isDone()) continue;
      PObject alive;
      alive["alive"] = 1;
      if (sendLogged(alive, kSendSeconds) < 0) return StreamEnd::kSendFailed;
      continue;
    }
    const Clock::time_point start = Clock::now();
    if (sendLogged(*object, kSendSeconds) < 0) return StreamEnd::kSendFailed;
    if (object->hasMember("buffer")) {
      state_.addPerformance(running_task_id, "send", nanosecondsSince(start), (*object)["length"].asUInt64());
    }
    const Clock::time_point now = Clock::now();
    if (!reported || now - last_report >= report_) {
      const PObject& view = *object;
      WLOG_INFO(kComponent, "Processing to image '%s', offset %llu\n", view["image_name"].asString().c_str(),
                static_cast<unsigned long long>(view["offset"].asUInt64()));
      if (sendPerformanceData() < 0) return StreamEnd::kReportFailed;
      reported = true;
      last_report = now;
    }
    handover(object);
  }
  return StreamEnd::kStopped;
}

int BackupUploadWorker::sendLogged(const PObject& message, int seconds) {
  if (client_->sendRequest(channel_, message, seconds) < 0) {
    WLOG_ERROR(kComponent, "Failed to request '%s'\n", logText(message).c_str());
    return -1;
  }
  return 0;
}

PObject BackupUploadWorker::buildInit() const {
  PObject init;
  init["action"] = "backup";
  init["subaction"] = "upload_block";
  init["running_task_id"] = static_cast<unsigned long long>(context_.getRunningTask().id);
  if (!context_.getBackupTask().resume_info.empty()) init["resume"] = 1;
  AgentIdentity identity;
  identity.token = state_.getToken();
  ProtocolClient::addAgentInfo(identity, init);
  return init;
}

int BackupUploadWorker::sendInitProtocol() {
  const PObject init = buildInit();
  WLOG_INFO(kComponent, "send init request '%s'\n", logText(init).c_str());
  if (sendLogged(init, kSendSeconds) < 0) return -1;
  PObject answer;
  if (client_->recvResponse(channel_, answer, kReplySeconds) < 0) {
    WLOG_ERROR(kComponent, "Failed to get response\n");
    return -1;
  }
  WLOG_INFO(kComponent, "recv init response '%s'\n", answer.toString().c_str());
  const PObject& reply = answer;
  // "success" accepts as a true number, any but 0; a text such as "no" or "0", a map or no
  // member at all is no acceptance.
  if (!reply.isMap() || !reply["success"].isInteger() || reply["success"].asInteger() == 0) {
    WLOG_ERROR(kComponent, "Server response failed\n");
    return kInitRefused;
  }
  return 0;
}

int BackupUploadWorker::sendPerformanceData() {
  const PerformanceStats stats = state_.takePerformance();
  if (stats.steps.empty()) return 0;
  PObject report;
  PObject& steps = report["performance"];
  for (const auto& step : stats.steps) {
    steps[step.first]["size"] = static_cast<unsigned long long>(step.second.size);
    steps[step.first]["time"] = static_cast<unsigned long long>(step.second.time);
  }
  return sendLogged(report, kReplySeconds);
}

int BackupUploadWorker::sendCloseProtocol() {
  PObject close;
  close["close"] = 1;
  WLOG_INFO(kComponent, "send close request '%s'\n", close.toString().c_str());
  if (sendLogged(close, kReplySeconds) < 0) return -1;
  PObject answer;
  if (client_->recvResponse(channel_, answer, kReplySeconds) < 0) {
    WLOG_ERROR(kComponent, "Failed to get response\n");
    return -1;
  }
  WLOG_INFO(kComponent, "recv close response '%s'\n", answer.toString().c_str());
  return 0;
}
