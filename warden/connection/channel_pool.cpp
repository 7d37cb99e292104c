/*
 * Hands out a fixed number of channel entries to callers, takes them back, and closes the channels
 * it made when reset or destroyed. acquire pops the free entry with the smallest expiry from a
 * heap and files it in the in-use list. release finds that record by its channel pointer, stamps
 * the new expiry and pushes it back. Both run under one mutex and signal condition variables, so
 * reset can wait for every handed-out entry.
 */
#include "warden/connection/channel_pool.h"

#include <algorithm>

#include "warden/connection/proxy_channel.h"
#include "warden/log/log.h"

namespace {
constexpr char kComponent[] = "connection_debug";
}  // namespace

Connection::ChannelPool::ChannelPool(int capacity) { reset(capacity); }

Connection::ChannelPool::~ChannelPool() { reset(0); }

void Connection::ChannelPool::reset(int capacity) {
  WLOG_INFO(kComponent, "reset channel pool with capacity %d\n", capacity);
  std::unique_lock<std::mutex> lock(mutex_);
  // While this is set, acquire waits on reset_done_ and takes no entry, so nothing leaves the pool
  // between the wait below and the rebuild.
  resetting_ = true;
  // Channels still handed out are in use by another thread; they must come back first.
  returned_.wait(lock, [this] { return free_.size() >= capacity_; });
  for (ChannelPoolEntry& entry : free_) {
    Channel* channel = entry.rawChannel();
    if (channel != nullptr) {
      channel->Close();
      delete channel;
    }
  }
  free_.clear();
  // A zero or negative capacity leaves the pool empty, which is how the destructor's reset(0) ends
  // it.
  capacity_ = capacity > 0 ? static_cast<size_t>(capacity) : 0;
  free_.resize(capacity_);  // empty entries share one expiry, so they already form a heap
  resetting_ = false;
  returned_.notify_one();
  reset_done_.notify_all();
}

ChannelPoolEntry Connection::ChannelPool::acquire(const ConnectionSetting& settings, const ProxySetting& proxy,
                                                  const TunnelSetting& tunnel) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (resetting_) {
      reset_done_.wait(lock);
    } else if (free_.empty()) {
      returned_.wait(lock);
    } else {
      break;
    }
  }
  // With free expiries 1000 and kNoChannel, laterExpiry brings the 1000 entry to the back, so an
  // empty entry is taken only when no open channel is free.
  std::pop_heap(free_.begin(), free_.end(), laterExpiry);
  ChannelPoolEntry entry = free_.back();
  free_.pop_back();
  // Only an empty entry takes the caller's records; an existing channel keeps the records it was
  // made with.
  if (!entry.hasChannel()) {
    entry.settings = settings;
    entry.proxy = proxy;
    entry.tunnel = tunnel;
    entry.setRawChannel(newChannel(proxy));
  }
  in_use_.push_back(entry);
  return entry;
}

void Connection::ChannelPool::release(Channel* channel, uint32_t expiry) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = std::find_if(in_use_.begin(), in_use_.end(),
                         [channel](const ChannelPoolEntry& e) { return e.rawChannel() == channel; });
  // An unknown or already released channel is ignored, so a second release changes nothing.
  if (it == in_use_.end()) return;
  ChannelPoolEntry entry = *it;
  in_use_.erase(it);
  entry.expiry = expiry;
  free_.push_back(entry);
  std::push_heap(free_.begin(), free_.end(), laterExpiry);
  returned_.notify_one();
}

size_t Connection::ChannelPool::freeCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return free_.size();
}

size_t Connection::ChannelPool::inUseCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return in_use_.size();
}

Channel* Connection::ChannelPool::newChannel(const ProxySetting& proxy) {
  if (proxy.use_proxy) return new ProxyChannel(proxy);
  return new Channel;
}
