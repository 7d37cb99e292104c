#pragma once

#include <cstdint>
#include <string>

#include "common/channel/channel.h"
#include "common/stream/stream.h"
#include "common/value/pobject.h"
#include "warden/connection/arrival_watch_port.h"
#include "warden/connection/channel_pool_entry.h"
#include "warden/connection/connection.h"
#include "warden/connection/settings/agent_identity.h"

// Carries one request to the server and brings back its answer over a channel of a
// Connection's pool: opens the channel when needed, on the encrypted kind asks for
// "encrypt_channel" and upgrades it to TLS (checking the connection's pinned signature),
// skips the server's {"type": "keep_alive"} maps, keeps the channel for as long as the
// answer's "alive" allows, and maps the stream's failures to ErrorCode values.
//
// Results are 0 or a negative ErrorCode. Time-outs are in seconds.
//
// Built per use (one request or one transfer) and used by one thread. The stream is the
// caller's and must outlive the client; the client holds a copy of the connection (sharing
// its pool) and releases only that copy. The abort flags are plain ints that other threads
// raise; the channel watches them during I/O. After every exchange the channel is left with
// a 60 s time-out and no abort flag.
class ProtocolClient {
 public:
  // What one answer may hold, its file regions aside (their bytes go to disk under the stream's
  // own limits): strings, keys and buffers together, and values at any depth, so that a server
  // cannot make an answer cost the agent memory without bound. A larger answer ends its exchange
  // as a malformed one does, refused from the length that passes the cap before its bytes are
  // read, and the log line of the failure says the sizes.
  static constexpr uint64_t kMaxAnswerBytes = 4ull << 20;
  static constexpr uint64_t kMaxAnswerValues = 1ull << 18;

  ProtocolClient(PStream* stream, const Connection& connection, const int* send_abort = nullptr,
                 const int* receive_abort = nullptr);
  ProtocolClient(const ProtocolClient&) = delete;
  ProtocolClient& operator=(const ProtocolClient&) = delete;

  // Writes the identity into the request (a non-map becomes an empty map first):
  // "_agent"."version" {"major" 2, "minor" 0, "mini" 4, "build" "0621"} always,
  // "_agent"."device_uuid", "token" and "cb_id" (top level) when not empty.
  static void addAgentInfo(const AgentIdentity& identity, PObject& request);

  // One request and its answer on a pooled channel; the entry is back in the pool at every
  // return. Opening the channel takes at most 60 s whatever the time-out. With `whole` the
  // time-out bounds the whole of it (connect, upgrade, send and the answer to its last byte, a
  // 3 s slice aside), so a peer that drips its answer cannot hold the caller; without (answers
  // that carry file data), it is the floor of one deadline moved out by each file's length at
  // DownloadDeadlinePort's slowest pace. A request that fails on a channel kept from an
  // earlier answer before any byte of its answer came, with its deadline not passed and no
  // abort raised, is sent once more on a new channel. The answer may hold part of a
  // message after a failure.
  int request(const PObject& request, PObject& answer, int timeout, bool whole = true);

  // (Re)opens the entry's channel and, on the encrypted kind, upgrades it. On failure the
  // entry has already gone back to the pool (expiry kNoChannel, channel closed); on success
  // the caller still holds it, with expiry kJustOpened.
  int establishChannel(ChannelPoolEntry& entry);
  // The "encrypt_channel" exchange and the TLS upgrade; 0 at once on the plain kind.
  int encryptChannel(Channel& channel);
  // Receives through `port` when given, else straight from the channel.
  int exchange(Channel& channel, const PObject& request, PObject& answer, int timeout, WirePort* port = nullptr);
  int sendMessage(Channel& channel, const PObject& request);
  int receive(WirePort& port, PObject& answer);

  // One message on a held entry's channel, for users that stream many messages on it.
  int sendRequest(ChannelPoolEntry& entry, const PObject& request, int timeout);
  int recvResponse(ChannelPoolEntry& entry, PObject& answer, int timeout);

  // Logs the failure, closes the entry's channel and gives the entry back; returns code.
  int onRequestFailed(ChannelPoolEntry& entry, int code);
  // The ErrorCode of a negative PStream result (ERR_INT when an abort flag is raised).
  int mapError(int stream_result) const;

  // For answers that carry a piece of a file in memory (a restore's): each may hold one buffer
  // of up to `bytes` beyond kMaxAnswerBytes, within the stream's own limits.
  void allowPieceBytes(uint64_t bytes) { piece_bytes_ = bytes; }

  // The certificate signature of the server as seen on the last channel this client
  // upgraded to TLS (lower-case hex pairs joined by ':'); empty when it upgraded none.
  // This is the value to pin for the server.
  const std::string& peerSignature() const { return peer_signature_; }

 private:
  bool mayResendOnNewChannel(const Channel& channel, const ArrivalWatchPort& port) const;
  // Gives the entry back to the pool with no deadline left on its channel.
  void release(ChannelPoolEntry& entry);
  const int* sendFlag() const { return send_abort_; }
  const int* receiveFlag() const { return receive_abort_; }

  PStream* stream_;
  Connection connection_;
  const int* send_abort_;
  const int* receive_abort_;
  std::string peer_signature_;
  uint64_t piece_bytes_ = 0;
};
