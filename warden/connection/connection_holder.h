#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "warden/connection/connection.h"

// Where the agent's current server connection lives: one plain Connection with
// kPlainChannels channels and one encrypted Connection with kEncryptedChannels, built from
// the same records. Both are absent until settings are first given.
//
// Users take a connection by copying it under the holder's lock (copyEncrypted / copyPlain)
// and then work on the copy only, which shares the pool; nobody keeps a pointer into the
// holder. Lock order: the holder's mutex before a pool's mutex, never the reverse.
class ConnectionHolder {
 public:
  static constexpr int kPlainChannels = 5;
  static constexpr int kEncryptedChannels = 10;

  // The process-wide holder, made on first use (thread-safe).
  static ConnectionHolder& getInstance();

  ConnectionHolder() = default;
  ConnectionHolder(const ConnectionHolder&) = delete;
  ConnectionHolder& operator=(const ConnectionHolder&) = delete;

  // Replaces both connections. Requests in flight finish on the old pools, which close their
  // channels when the last copy is gone. The pin is the server's certificate signature that
  // every new encrypted channel must show (empty: any server).
  void setSettings(const ConnectionSetting& settings, const ProxySetting& proxy, const TunnelSetting& tunnel,
                   const std::string& pinned_signature = std::string());
  // 0 with copies of the encrypted connection's records; -1 (outputs untouched) without one.
  int getSettings(ConnectionSetting& settings, ProxySetting& proxy, TunnelSetting& tunnel);
  // Deletes both connections.
  void clear();

  // A copy of the connection; false (and `out` untouched) when there is none.
  bool copyEncrypted(Connection& out);
  bool copyPlain(Connection& out);

 private:
  std::mutex mutex_;
  std::unique_ptr<Connection> plain_;
  std::unique_ptr<Connection> encrypted_;
};
