#include "warden/connection/protocol_client.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "common/base/error_code.h"
#include "common/kov/abort_flag.h"
#include "warden/connection/agent_version.h"
#include "warden/connection/arrival_watch_port.h"
#include "warden/connection/download_deadline_port.h"
#include "warden/connection/peer_certificates.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "proto_client_debug";

// A channel is left with this time-out after every exchange, and opening one never waits
// longer whatever the caller's time-out.
constexpr int kChannelTimeout = 60;
constexpr int kEncryptChannelTimeout = 90;
// A server that sends nothing but keep-alives would hold the request forever.
constexpr int kMaxKeepAlives = 100000;

uint32_t nowSeconds() { return static_cast<uint32_t>(std::time(nullptr)); }


// The masked text of a message, built only when the DEBUG line will be written.
std::string debugText(const PObject& message) {
  if (!Logger::IsNeedToLog(Logger::L_DEBUG, kComponent)) return std::string();
  return hidePasswordAndOtp(message);
}

// The stream's limits narrowed to what an answer may hold.
StreamLimits answerLimits(StreamLimits limits, uint64_t piece_bytes) {
  const uint64_t largest_buffer = std::max(ProtocolClient::kMaxAnswerBytes, piece_bytes);
  limits.max_buffer_bytes = static_cast<uint32_t>(std::min<uint64_t>(limits.max_buffer_bytes, largest_buffer));
  limits.max_message_bytes = std::min(limits.max_message_bytes, ProtocolClient::kMaxAnswerBytes + piece_bytes);
  limits.max_values = std::min(limits.max_values, ProtocolClient::kMaxAnswerValues);
  return limits;
}

}  // namespace

ProtocolClient::ProtocolClient(PStream* stream, const Connection& connection, const int* send_abort,
                               const int* receive_abort)
    : stream_(stream), connection_(connection), send_abort_(send_abort), receive_abort_(receive_abort) {}

void ProtocolClient::addAgentInfo(const AgentIdentity& identity, PObject& request) {
  if (!request.isMap()) request.asMap();
  PObject& version = request["_agent"]["version"];
  version["major"] = agent_version::kMajor;
  version["minor"] = agent_version::kMinor;
  version["mini"] = agent_version::kMini;
  version["build"] = agent_version::kBuild;
  if (!identity.device_uuid.empty()) request["_agent"]["device_uuid"] = identity.device_uuid;
  if (!identity.token.empty()) request["token"] = identity.token;
  if (!identity.cb_id.empty()) request["cb_id"] = identity.cb_id;
}

int ProtocolClient::request(const PObject& request, PObject& answer, int timeout, bool whole) {
  ChannelPoolEntry entry = connection_.acquireChannel();
  Channel& ch = entry.channel();
  ch.SetTimeout(static_cast<uint32_t>(timeout < kChannelTimeout ? timeout : kChannelTimeout));
  ch.SetFlag(sendFlag());
  // Cleared as the entry goes back (release), so the pooled channel carries no deadline on. An
  // answer that carries file data has the time-out as the floor of its deadline, moved out as
  // each file's length arrives.
  std::optional<DownloadDeadlinePort> download;
  if (entry.hasChannel() && timeout > 0) {
    if (whole) {
      ch.SetDeadline(static_cast<uint32_t>(timeout));
    } else {
      download.emplace(ch, static_cast<uint32_t>(timeout));
    }
  }

  // A channel kept from an earlier answer may have been closed meanwhile, by the server or by
  // a middlebox that forgets idle connections, without a word to this end.
  const bool kept = entry.expiry != ChannelPoolEntry::kNoChannel && nowSeconds() <= entry.expiry;
  if (!kept) {
    const int rc = establishChannel(entry);
    if (rc < 0) return rc;
  }

  ChannelPort plain(ch);
  ArrivalWatchPort watched(download ? static_cast<WirePort&>(*download) : plain);
  const auto sent = std::chrono::steady_clock::now();
  int rc = exchange(ch, request, answer, timeout, &watched);
  const bool waited_out = std::chrono::steady_clock::now() - sent >= std::chrono::seconds(timeout);
  if (rc < 0 && kept && !waited_out && mayResendOnNewChannel(ch, watched)) {
    WLOG_INFO(kComponent, "The kept channel failed before any answer came (code: %d): sent once more on a new one.\n",
              rc);
    answer.clear();
    rc = establishChannel(entry);
    if (rc < 0) return rc;
    ArrivalWatchPort again(download ? static_cast<WirePort&>(*download) : plain);
    rc = exchange(ch, request, answer, timeout, &again);
  }
  if (rc < 0) {
    if (ch.DeadlinePassed() && download) {
      WLOG_ERROR(kComponent, "The answer did not arrive whole within its deadline (%d s and the time its files take).\n",
                 timeout);
    } else if (ch.DeadlinePassed()) {
      WLOG_ERROR(kComponent, "The answer did not arrive whole within %d s.\n", timeout);
    }
    return onRequestFailed(entry, rc);
  }

  const PObject& alive_member = static_cast<const PObject&>(answer)["alive"];
  const uint32_t alive = alive_member.isInteger() ? static_cast<uint32_t>(alive_member.asInteger()) : 0;
  if (alive != 0) {
    entry.expiry = nowSeconds() + alive;
    WLOG_DEBUG(kComponent, "Persistent connection for %u seconds.\n", alive);
  } else {
    entry.expiry = ChannelPoolEntry::kNoChannel;
    ch.Close();
    WLOG_DEBUG(kComponent, "Close connection.\n");
  }
  release(entry);
  return ERR_OK;
}

bool ProtocolClient::mayResendOnNewChannel(const Channel& channel, const ArrivalWatchPort& port) const {
  // An answer begun, a deadline waited out (a silent peer may have the request and be acting
  // on it; the caller checks the time-out too, which the channel may tell first) or a stop:
  // the request stays failed.
  if (port.anyArrived() || channel.DeadlinePassed()) return false;
  return !kov::abortRequested(send_abort_) && !kov::abortRequested(receive_abort_);
}

int ProtocolClient::establishChannel(ChannelPoolEntry& entry) {
  int rc = ERR_SYS;
  if (!entry.hasChannel()) {
    WLOG_INFO(kComponent, "Failed to establish a new channel (%d), trying to find a new connection.\n", rc);
  } else {
    Channel& ch = entry.channel();
    ch.Close();
    rc = ch.Open(entry.settings.server_ip.c_str(), entry.settings.server_port);
    if (rc < 0) {
      WLOG_INFO(kComponent, "Failed to establish a new channel (%d), trying to find a new connection.\n", rc);
    } else {
      rc = encryptChannel(ch);
      if (rc >= 0) {
        entry.expiry = ChannelPoolEntry::kJustOpened;
        return ERR_OK;
      }
      WLOG_INFO(kComponent, "Failed to connect via the new channel.\n");
    }
  }
  entry.expiry = ChannelPoolEntry::kNoChannel;
  if (entry.hasChannel()) entry.channel().Close();
  release(entry);
  return rc;
}

int ProtocolClient::encryptChannel(Channel& channel) {
  if (!connection_.isEncrypted()) return ERR_OK;
  WLOG_DEBUG(kComponent, "Request ssl channel.\n");
  PObject request;
  request["action"] = "encrypt_channel";
  addAgentInfo(AgentIdentity(), request);
  PObject answer;
  int rc = exchange(channel, request, answer, kEncryptChannelTimeout);
  if (rc < 0) return rc;
  const PObject& reply = answer;
  if (reply.isMap() && reply.hasMember("error")) {
    WLOG_ERROR(kComponent, "Fail to request channel. (reason: %s)\n", reply["error"].toString().c_str());
    return ERR_INT;
  }
  // The server's certificate is not checked against a chain: it must carry the signature
  // pinned for this server at enrolment (any server before that).
  channel.SetAllowUntrust(true);
  channel.SetSSLSignature(connection_.pinnedSignature());
  WLOG_DEBUG(kComponent, "Convert to SSL channel. allow_untrust = \n");
  rc = channel.ConvertToSSLChannel(false);
  if (rc < 0) {
    WLOG_ERROR(kComponent, "Convert to SSL channel failed. (code: %d)\n", rc);
    if (rc == ERR_SSL_CHANGE) {
      peer_certificates::noteRefused({connection_.settings().cb_id, connection_.pinnedSignature(),
                                      channel.GetPeerCertificateSha256()});
    }
    return rc;
  }
  channel.GetPeerSSLSignature(peer_signature_);
  peer_certificates::noteAccepted(peer_signature_, channel.GetPeerCertificateSha256());
  WLOG_DEBUG(kComponent, "Channel is now encrypted using SSL.\n");
  return ERR_OK;
}

int ProtocolClient::exchange(Channel& channel, const PObject& request, PObject& answer, int timeout, WirePort* port) {
  WLOG_DEBUG(kComponent, "Send Request '%s'\n", debugText(request).c_str());
  channel.SetTimeout(static_cast<uint32_t>(timeout));
  channel.SetFlag(sendFlag());
  int rc = sendMessage(channel, request);
  if (rc >= 0) {
    channel.SetFlag(receiveFlag());
    ChannelPort plain(channel);
    rc = receive(port != nullptr ? *port : plain, answer);
    if (rc >= 0) {
      WLOG_DEBUG(kComponent, "Receive response '%s'\n", debugText(answer).c_str());
      rc = ERR_OK;
    }
  }
  channel.SetTimeout(kChannelTimeout);
  channel.SetFlag(nullptr);
  return rc;
}

int ProtocolClient::sendMessage(Channel& channel, const PObject& request) {
  // PStream::Send ends by clearing its per-message state, whatever the result.
  const int result = stream_->Send(channel, request);
  if (result >= 0) return ERR_OK;
  const int code = mapError(result);
  if (code != ERR_INT) WLOG_ERROR(kComponent, "Failed to send message header. (code: %d)\n", code);
  return code;
}

int ProtocolClient::receive(WirePort& port, PObject& answer) {
  stream_->SetLimits(answerLimits(stream_->GetLimits(), piece_bytes_));
  int result = PStream::ERR_OK;
  for (int keep_alives = 0;; ++keep_alives) {
    result = stream_->Recv(port, answer);
    if (result < 0) break;
    const PObject& message = answer;
    if (!(message.isMap() && message["type"].asString() == "keep_alive")) return ERR_OK;
    WLOG_DEBUG(kComponent, "Get channel keepalive message.\n");
    answer.clear();
    if (keep_alives >= kMaxKeepAlives) {
      WLOG_ERROR(kComponent, "Too many keepalive messages, giving the answer up.\n");
      return ERR_IO;
    }
  }
  const int code = mapError(result);
  if (code == ERR_INT) return code;
  if (!stream_->LimitRefusal().empty()) {
    WLOG_ERROR(kComponent, "The answer is refused: %s. (code: %d)\n", stream_->LimitRefusal().c_str(), code);
  } else {
    WLOG_ERROR(kComponent, "Failed to receive message header. (code: %d)\n", code);
  }
  return code;
}

int ProtocolClient::sendRequest(ChannelPoolEntry& entry, const PObject& request, int timeout) {
  Channel& ch = entry.channel();
  WLOG_DEBUG(kComponent, "channel %p send Request '%s'\n", static_cast<void*>(&ch), debugText(request).c_str());
  ch.SetTimeout(static_cast<uint32_t>(timeout));
  ch.SetFlag(sendFlag());
  const int rc = sendMessage(ch, request);
  ch.SetTimeout(kChannelTimeout);
  ch.SetFlag(nullptr);
  return rc;
}

int ProtocolClient::recvResponse(ChannelPoolEntry& entry, PObject& answer, int timeout) {
  Channel& ch = entry.channel();
  ch.SetTimeout(static_cast<uint32_t>(timeout));
  ch.SetFlag(receiveFlag());
  ChannelPort port(ch);
  const int rc = receive(port, answer);
  WLOG_DEBUG(kComponent, "channel %p recv Response '%s'\n", static_cast<void*>(&ch), debugText(answer).c_str());
  ch.SetTimeout(kChannelTimeout);
  ch.SetFlag(nullptr);
  return rc;
}

int ProtocolClient::onRequestFailed(ChannelPoolEntry& entry, int code) {
  if (kov::abortRequested(send_abort_) || kov::abortRequested(receive_abort_)) {
    // Cut short by the stop (or a restart of the workers): no fault of the connection.
    WLOG_INFO(kComponent, "Failed to send protocol. (code: %d)\n", code);
  } else {
    WLOG_ERROR(kComponent, "Failed to send protocol. (code: %d)\n", code);
  }
  entry.expiry = ChannelPoolEntry::kNoChannel;
  if (entry.hasChannel()) entry.channel().Close();
  release(entry);
  return code;
}

void ProtocolClient::release(ChannelPoolEntry& entry) {
  if (entry.hasChannel()) entry.channel().SetDeadline(0);
  connection_.releaseChannel(entry);
}

int ProtocolClient::mapError(int stream_result) const {
  if (kov::abortRequested(send_abort_) || kov::abortRequested(receive_abort_)) return ERR_INT;
  switch (stream_result) {
    case PStream::ERR_FBIG:
      return ERR_FILE_TOO_BIG;
    case PStream::ERR_INPUT:
    case PStream::ERR_STREAM:
    case PStream::ERR_SYS:
      return ERR_SYS;
    case PStream::ERR_DISKFULL:
      return ERR_LOCAL_DISKFULL;
    case PStream::ERR_TIMEOUT:
    case PStream::ERR_IO:
      return ERR_IO;
    default:
      // A failure this table does not know is still a failure.
      return stream_result < 0 ? ERR_SYS : ERR_OK;
  }
}
