#pragma once

#include <cstdint>

#include "common/channel/channel.h"
#include "warden/connection/settings/connection_setting.h"
#include "warden/connection/settings/proxy_setting.h"
#include "warden/connection/settings/tunnel_setting.h"

// One channel of a pool with the records it was made with and the time until which the
// server keeps it open. An entry is a value: copies share the channel, and destroying a copy
// neither closes nor deletes it; only the pool that made the channel deletes it.
//
// Expiry values (seconds since 1970, always compared as unsigned 32-bit numbers):
//   kNoChannel  no live channel (never opened, closed after an answer, or failed);
//   kJustOpened opened and upgraded, no answer has set a real expiry yet (a time in 1971,
//               so it counts as expired and ranks before every real time);
//   now + N     the server's last answer asked to keep the channel N seconds.
class ChannelPoolEntry {
 public:
  static constexpr uint32_t kNoChannel = 0xFFFFFFFFu;
  static constexpr uint32_t kJustOpened = 31536000u;

  ChannelPoolEntry() = default;

  // The entry's channel, or the process-wide BadChannel when it has none.
  Channel& channel() const;
  bool hasChannel() const { return channel_ != nullptr; }
  // The channel itself, or null; the pool's business.
  Channel* rawChannel() const { return channel_; }
  void setRawChannel(Channel* channel) { channel_ = channel; }

  ConnectionSetting settings;
  ProxySetting proxy;
  TunnelSetting tunnel;
  uint32_t expiry = kNoChannel;

 private:
  Channel* channel_ = nullptr;  // owned by the pool
};
