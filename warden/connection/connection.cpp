/*
 * Builds a connection that owns a new pool, or with no pool, and passes acquire and release
 * through to that pool while keeping the records it hands to new channels.
 */
#include "warden/connection/connection.h"

#include "warden/connection/channel_pool.h"

Connection::Connection() = default;

Connection::Connection(const ConnectionSetting& settings, const ProxySetting& proxy, const TunnelSetting& tunnel,
                       bool encrypted, int capacity, const std::string& pinned_signature)
    : pool_(std::make_shared<ChannelPool>(capacity)),
      encrypted_(encrypted),
      settings_(settings),
      proxy_(proxy),
      tunnel_(tunnel),
      pinned_signature_(pinned_signature) {}

Connection::~Connection() = default;

ChannelPoolEntry Connection::acquireChannel() {
  // Without a pool the default entry holds no channel, so its channel() is the BadChannel.
  if (pool_ == nullptr) return ChannelPoolEntry();
  return pool_->acquire(settings_, proxy_, tunnel_);
}

void Connection::releaseChannel(const ChannelPoolEntry& entry) {
  if (pool_ == nullptr || !entry.hasChannel()) return;
  // Only the channel and expiry go back; the pool restores the records it kept at hand-out.
  pool_->release(entry.rawChannel(), entry.expiry);
}
