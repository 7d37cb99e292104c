#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <vector>

#include "warden/connection/channel_pool_entry.h"
#include "warden/connection/connection.h"

// The channels of one Connection and its copies. An entry is handed out by acquire and comes
// back by release; free entries wait in a min-heap by expiry, so an open (or just opened)
// channel is preferred to an empty entry, and among open channels the one that expires first.
// Outside a reset, free plus handed-out entries equal the capacity.
//
// Thread rules: any thread may acquire and release; everything is guarded by the pool's own
// mutex. The pool is shared by reference counting between the copies of its Connection, so
// it ends (closing and deleting every channel it made) when the last copy is gone; that end
// waits until every handed-out entry has come back.
class Connection::ChannelPool {
 public:
  explicit ChannelPool(int capacity);
  ~ChannelPool();
  ChannelPool(const ChannelPool&) = delete;
  ChannelPool& operator=(const ChannelPool&) = delete;

  // A free entry (blocks while none is free; never fails). An entry without a channel gets
  // the records passed in and a new, unopened channel (a ProxyChannel when proxy.use_proxy
  // is set); an entry with a channel keeps its own records and expiry.
  ChannelPoolEntry acquire(const ConnectionSetting& settings, const ProxySetting& proxy,
                           const TunnelSetting& tunnel);
  // Gives the handed-out entry of this channel back with a new expiry; the records that go
  // back are those kept at hand-out. A channel not handed out changes nothing.
  void release(Channel* channel, uint32_t expiry);
  // Waits until every handed-out entry is back, closes and deletes every channel, then holds
  // `capacity` new empty entries.
  void reset(int capacity);

  // For tests and diagnostics.
  size_t freeCount();
  size_t inUseCount();

 private:
  static bool laterExpiry(const ChannelPoolEntry& a, const ChannelPoolEntry& b) {
    return a.expiry > b.expiry;
  }
  static Channel* newChannel(const ProxySetting& proxy);

  std::mutex mutex_;
  std::condition_variable returned_;  // an entry came back, or a reset ended
  std::condition_variable reset_done_;
  bool resetting_ = false;
  size_t capacity_ = 0;
  std::vector<ChannelPoolEntry> free_;  // a heap under laterExpiry
  std::list<ChannelPoolEntry> in_use_;  // in hand-out order
};
