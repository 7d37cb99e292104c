/*
 * Gives an entry's channel, falling back to the shared BadChannel when it has none.
 */
#include "warden/connection/channel_pool_entry.h"

#include "warden/connection/bad_channel.h"

Channel& ChannelPoolEntry::channel() const {
  if (channel_ != nullptr) return *channel_;
  return BadChannel::getInstance();
}
