#pragma once

#include <memory>
#include <string>

#include "warden/connection/channel_pool_entry.h"
#include "warden/connection/settings/connection_setting.h"
#include "warden/connection/settings/proxy_setting.h"
#include "warden/connection/settings/tunnel_setting.h"

// One way of reaching the server, plain or encrypted, with its settings records and a pool of
// persistent channels. Copies share the pool (it lives until the last copy is gone) and copy
// the records; each thread works on a copy of its own.
//
// Every entry taken with acquireChannel must be given back exactly once with releaseChannel,
// whatever happened to its channel, and the copy it came from must be kept until then: the
// pool's end waits for every entry.
//
// Server authentication: on the encrypted kind every new channel's TLS peer must carry the
// pinned certificate signature (as Channel::GetPeerSSLSignature prints it); an empty pin
// accepts any server (before enrolment).
class Connection {
 public:
  class ChannelPool;

  enum Kind { kPlain = 0, kEncrypted = 1 };

  // Plain kind, default records, no pool: it hands out empty entries whose channel is the
  // BadChannel, so every request on it fails.
  Connection();
  // A new pool of `capacity` entries.
  Connection(const ConnectionSetting& settings, const ProxySetting& proxy, const TunnelSetting& tunnel,
             bool encrypted, int capacity, const std::string& pinned_signature = std::string());
  Connection(const Connection&) = default;
  Connection& operator=(const Connection&) = default;
  ~Connection();

  // A free entry of the pool (may block until one is free); without a pool, a new empty one.
  ChannelPoolEntry acquireChannel();
  // Gives the entry back with its expiry; nothing when there is no pool or no channel.
  void releaseChannel(const ChannelPoolEntry& entry);

  bool hasPool() const { return pool_ != nullptr; }
  bool isEncrypted() const { return encrypted_; }
  const ConnectionSetting& settings() const { return settings_; }
  const ProxySetting& proxy() const { return proxy_; }
  const TunnelSetting& tunnel() const { return tunnel_; }
  const std::string& pinnedSignature() const { return pinned_signature_; }
  // The pool itself, for tests and diagnostics; null without a pool.
  ChannelPool* pool() const { return pool_.get(); }

 private:
  std::shared_ptr<ChannelPool> pool_;
  bool encrypted_ = false;
  ConnectionSetting settings_;
  ProxySetting proxy_;
  TunnelSetting tunnel_;
  std::string pinned_signature_;
};
