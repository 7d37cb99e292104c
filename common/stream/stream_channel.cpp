// The Channel forms of the exchanges, apart so that users of the in-memory port alone do not
// link the channel.
#include "common/stream/stream.h"

int PStream::Send(Channel& channel, const PObject& value) {
  ChannelPort port(channel);
  return Send(port, value);
}

int PStream::Recv(Channel& channel, PObject& target) {
  ChannelPort port(channel);
  return Receive(port, target, MODE_NORMAL);
}

int PStream::Discard(Channel& channel, PObject& target) {
  ChannelPort port(channel);
  return Receive(port, target, MODE_DISCARD);
}
