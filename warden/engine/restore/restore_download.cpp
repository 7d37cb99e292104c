#include "warden/engine/restore/restore_download.h"

#include <time.h>

#include "common/stream/stream.h"
#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/protocol_client.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"
#include "warden/state/service_state.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
// The member of a piece that names its file.
constexpr char kPathKey[] = "path";

bool entryUsable(const ChannelPoolEntry& entry) {
  return entry.expiry != ChannelPoolEntry::kNoChannel && static_cast<uint32_t>(time(nullptr)) <= entry.expiry;
}

}  // namespace

PObject RestoreDownload::buildRequest(uint64_t running_task_id) {
  PObject request;
  request["action"] = "restore";
  request["subaction"] = "get_file";
  request["running_task_id"] = static_cast<unsigned long long>(running_task_id);
  const FileRestoreResumePoint resume = ServiceState::getInstance().getRestoreResumePoint();
  // Another task's file is no business of this task's server-side stream.
  if (!resume.path.empty() && resume.running_task_id == running_task_id) {
    request["resume"]["path"] = resume.path;
    request["resume"]["progress"] = static_cast<unsigned long long>(resume.progress);
  }
  return request;
}

void RestoreDownload::run(const StopCheck& stopped, const Deliver& deliver) {
  WLOG_INFO(kComponent, "FileRestoreDownloadWorker: start to run\n");
  ServiceState& state = ServiceState::getInstance();
  const FileRestoreTask task = context_.getRestoreTask();
  Connection connection;  // without a pool when there is no connection: every step fails
  if (task.encryption) {
    ConnectionHolder::getInstance().copyEncrypted(connection);
  } else {
    ConnectionHolder::getInstance().copyPlain(connection);
  }
  PStream stream;
  // A path with other bytes hidden behind a zero byte must reach the write stage whole, to be
  // refused there; keys and every other string end at their first zero byte.
  StreamLimits limits = stream.GetLimits();
  limits.keep_bytes_after_zero_in = kPathKey;
  stream.SetLimits(limits);
  ProtocolClient client(&stream, connection, context_.abortWord(), context_.abortWord());
  // Each answer carries a piece of a file as a buffer, bounded by the stream's buffer limit.
  client.allowPieceBytes(limits.max_buffer_bytes);
  ChannelPoolEntry entry = connection.acquireChannel();
  if (!entryUsable(entry) && client.establishChannel(entry) < 0) {
    // establishChannel gave the entry back already.
    WLOG_ERROR(kComponent, "PrepareChannelStat failed\n");
    context_.setStatus(FileRestoreContext::kStatusDisconnected);
    WLOG_INFO(kComponent, "FileRestoreDownloadWorker: stop\n");
    return;
  }

  PObject request = buildRequest(context_.getHeader().id);
  AgentIdentity identity;
  identity.token = state.getToken();
  identity.cb_id = connection.settings().cb_id;
  ProtocolClient::addAgentInfo(identity, request);
  if (client.sendRequest(entry, request, kTimeoutSeconds) < 0) {
    WLOG_ERROR(kComponent, "Failed to request '%s'\n", hidePasswordAndOtp(request).c_str());
    context_.setStatus(FileRestoreContext::kStatusDisconnected);
  } else {
    while (!stopped()) {
      auto answer = std::make_unique<PObject>();
      if (client.recvResponse(entry, *answer, kTimeoutSeconds) < 0) {
        WLOG_ERROR(kComponent, "Failed to recv response\n");
        context_.setStatus(FileRestoreContext::kStatusDisconnected);
        break;
      }
      const PObject& reply = *answer;
      if (reply.hasMember("error")) {
        // The server gave up on the restore: the run must not be reported complete.
        WLOG_ERROR(kComponent, "FileRestoreDownloadWorker: server error '%s'\n", reply["error"].toString().c_str());
        context_.setStatus(FileRestoreContext::kStatusError);
        break;
      }
      if (!reply["has_more"].asBool()) break;
      WLOG_INFO(kComponent, "get '%s'\n", reply.toString().c_str());
      if (!reply["file"]["is_dir"].asBool()) {
        context_.addProgress(reply["file"]["length"].asUInt64());
        const FileRestoreTask now = context_.getRestoreTask();
        state.setTransferProgress(now.current_size, now.total_size);
      }
      deliver(std::move(answer));
    }
  }
  // The stream may stop in the middle of a message: such a channel cannot be used again.
  if (!context_.getStatus().empty() || stopped()) {
    entry.channel().Close();
    entry.expiry = ChannelPoolEntry::kNoChannel;
  }
  connection.releaseChannel(entry);
  WLOG_INFO(kComponent, "FileRestoreDownloadWorker: stop\n");
}
