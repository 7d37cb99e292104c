/*
 * Checks Channel's reads and writes against a raw socket or a second channel. It covers big-endian
 * integers of each width; reads that end early, time out, are aborted or pass a deadline; and the
 * running digest over bytes written and read. RawPeer pairs a channel with the accepted plain
 * socket of its peer, so a test can send or withhold exact bytes and close the connection when it
 * chooses.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "common/base/error_code.h"
#include "common/channel/channel.h"
#include "common/kov/abort_flag.h"
#include "tests/common/channel/channel_test_support.h"
#include "tests/common/tls/tls_test_support.h"

namespace {

using channel_test::ChannelPair;
using channel_test::digestOf;
using tls_test::Listener;

// A channel and the raw socket of its peer.
struct RawPeer {
  // If Open fails, fd stays -1, which every test checks before using the peer.
  RawPeer() {
    if (channel.Open("127.0.0.1", listener.port()) == ERR_OK) fd = listener.accept();
  }
  ~RawPeer() {
    if (fd >= 0) ::close(fd);
  }
  void closePeer() {
    ::close(fd);
    fd = -1;
  }
  // Loops because recv may return fewer bytes than asked; on end of stream or error it returns
  // what came, which may be shorter than n.
  std::string receive(size_t n) {
    std::string out(n, '\0');
    size_t done = 0;
    while (done < n) {
      const ssize_t got = ::recv(fd, &out[done], n - done, 0);
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    out.resize(done);
    return out;
  }
  Listener listener;
  Channel channel;
  int fd = -1;
};

TEST(ChannelIntegers, BigEndianOnTheWire) {
  RawPeer peer;
  ASSERT_GE(peer.fd, 0);
  const unsigned char bytes[] = {0x00, 0x00, 0x01, 0x02};
  ASSERT_EQ(::send(peer.fd, bytes, sizeof(bytes), 0), 4);
  uint32_t value = 0;
  EXPECT_EQ(peer.channel.ReadInt32(&value), ERR_OK);
  // The bytes 0x00 0x00 0x01 0x02 read as 0x0102, which is 258.
  EXPECT_EQ(value, 258u);

  EXPECT_EQ(peer.channel.WriteInt64(1), ERR_OK);
  EXPECT_EQ(peer.channel.FlushWrite(0), ERR_OK);
  EXPECT_EQ(peer.receive(8), std::string("\0\0\0\0\0\0\0\x01", 8));
}

TEST(ChannelIntegers, RoundTripEveryWidth) {
  ChannelPair pair;
  ASSERT_TRUE(pair.ok);
  // The values sit at width edges. Each write casts down, so for 0x1234 the byte written is 0x34
  // and the 16-bit value is 0x1234.
  const uint64_t values[] = {0, 1, 0x7f, 0x80, 0xff, 0x1234, 0xffff, 0x89abcdef, 0xffffffff, 0x0123456789abcdefULL,
                             ~0ULL};
  for (uint64_t v : values) {
    EXPECT_EQ(pair.client.WriteByte(static_cast<uint8_t>(v)), ERR_OK);
    EXPECT_EQ(pair.client.WriteInt16(static_cast<uint16_t>(v)), ERR_OK);
    EXPECT_EQ(pair.client.WriteInt32(static_cast<uint32_t>(v)), ERR_OK);
    EXPECT_EQ(pair.client.WriteInt64(v), ERR_OK);
  }
  // Everything is written before anything is read, on one thread: eleven values of 15 bytes each
  // make 165 bytes in all.
  ASSERT_EQ(pair.client.FlushWrite(0), ERR_OK);
  for (uint64_t v : values) {
    uint8_t b = 0;
    uint16_t s = 0;
    uint32_t i = 0;
    uint64_t l = 0;
    EXPECT_EQ(pair.server.ReadByte(&b), ERR_OK);
    EXPECT_EQ(pair.server.ReadInt16(&s), ERR_OK);
    EXPECT_EQ(pair.server.ReadInt32(&i), ERR_OK);
    EXPECT_EQ(pair.server.ReadInt64(&l), ERR_OK);
    EXPECT_EQ(b, static_cast<uint8_t>(v));
    EXPECT_EQ(s, static_cast<uint16_t>(v));
    EXPECT_EQ(i, static_cast<uint32_t>(v));
    EXPECT_EQ(l, v);
  }
  // Convert reverses the byte order, shown here for 16, 32 and 64 bits.
  EXPECT_EQ(Channel::Convert(uint16_t{0x1234}), 0x3412);
  EXPECT_EQ(Channel::Convert(uint32_t{0x01020304}), 0x04030201u);
  EXPECT_EQ(Channel::Convert(uint64_t{0x0102030405060708ULL}), 0x0807060504030201ULL);
}

TEST(ChannelRead, PeerClosingEarlyFailsForGood) {
  RawPeer peer;
  ASSERT_GE(peer.fd, 0);
  const std::string forty(40, 'x');
  ASSERT_EQ(::send(peer.fd, forty.data(), forty.size(), 0), 40);
  peer.closePeer();
  char buffer[100];
  uint64_t got = 7;
  // Only 40 of the 100 bytes arrive, so Read fails and got keeps its earlier 7.
  EXPECT_EQ(peer.channel.Read(buffer, sizeof(buffer), got), ERR_IO);
  EXPECT_EQ(got, 7u);
  uint8_t value = 0x33;
  EXPECT_EQ(peer.channel.ReadByte(&value), ERR_IO);
  EXPECT_EQ(value, 0x33);  // untouched on failure
  // A failed read does not close the channel; only Close does.
  EXPECT_FALSE(peer.channel.IsClosed());
  peer.channel.Close();
  EXPECT_TRUE(peer.channel.IsClosed());
}

TEST(ChannelRead, SilentPeerTimesOut) {
  RawPeer peer;
  ASSERT_GE(peer.fd, 0);
  peer.channel.SetTimeout(1);
  const auto start = std::chrono::steady_clock::now();
  char buffer[4];
  // With a one-second time-out and a peer that sends nothing, the read must fail, and no sooner
  // than that second.
  EXPECT_EQ(peer.channel.Read(buffer, sizeof(buffer)), ERR_IO);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// With no time-out at all only the abort flag can end the blocked read.
TEST(ChannelRead, AbortFlagEndsABlockedRead) {
  RawPeer peer;
  ASSERT_GE(peer.fd, 0);
  int flag = 0;
  // The channel watches this flag; the other thread raises it after 200 ms while Read waits.
  peer.channel.SetFlag(&flag);
  peer.channel.SetTimeout(0);
  std::thread raiser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kov::setAbortFlag(&flag, 1);
  });
  char buffer[4];
  EXPECT_EQ(peer.channel.Read(buffer, sizeof(buffer)), ERR_IO);
  raiser.join();
}

// A peer that sends a byte now and then makes progress at every wait, so the time-out of each
// wait never ends the read: the deadline ends it, within one wait slice past it. Cleared, it no
// longer stands in the way.
TEST(ChannelRead, ADeadlineEndsAReadThePeerDrips) {
  RawPeer peer;
  ASSERT_GE(peer.fd, 0);
  constexpr int kDrips = 40;
  std::atomic<bool> done{false};
  std::thread dripper([&] {
    // done lets the test stop the dripper early; a failed send also ends it.
    for (int i = 0; i < kDrips && !done; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      if (::send(peer.fd, "x", 1, MSG_NOSIGNAL) != 1) break;
    }
  });
  peer.channel.SetTimeout(2);
  peer.channel.SetDeadline(1);
  const auto start = std::chrono::steady_clock::now();
  char buffer[kDrips];
  EXPECT_EQ(peer.channel.Read(buffer, sizeof(buffer)), ERR_IO);
  // The deadline and one 3 s slice, with room for a loaded machine; the drip alone lasts 10 s.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
  EXPECT_TRUE(peer.channel.DeadlinePassed());
  peer.channel.SetDeadline(0);
  EXPECT_FALSE(peer.channel.DeadlinePassed());
  done = true;
  dripper.join();
}

TEST(ChannelDigest, WrittenBytes) {
  RawPeer peer;
  ASSERT_GE(peer.fd, 0);
  Channel& channel = peer.channel;
  // Before EnableHash there is no digest, so GetHash gives an empty string. Once enabled, it gives
  // the digest of the bytes written since, starting with none.
  EXPECT_EQ(channel.GetHash(), "");
  ASSERT_TRUE(channel.EnableHash(true, "md5"));
  EXPECT_EQ(channel.GetHash(), digestOf("md5", ""));
  ASSERT_EQ(channel.Write("abc", 3), ERR_OK);
  // A fixed hex string is used here instead of digestOf, so the channel is checked against a
  // constant as well as against the helper.
  EXPECT_EQ(channel.GetHash(), "900150983cd24fb0d6963f7d28e17f72");
  ASSERT_EQ(channel.Write("def", 3), ERR_OK);
  EXPECT_EQ(channel.GetHash(), digestOf("md5", "abcdef"));  // hashing went on after the first look
  // ResetHash starts over, so later digests cover only the bytes written after it.
  channel.ResetHash();
  ASSERT_EQ(channel.Write("xyz", 3), ERR_OK);
  EXPECT_EQ(channel.GetHash(), digestOf("md5", "xyz"));

  // MD4 lives in OpenSSL 3's legacy provider.
  ASSERT_TRUE(channel.EnableHash(true, "md4"));
  ASSERT_EQ(channel.Write("abc", 3), ERR_OK);
  EXPECT_EQ(channel.GetHash(), "a448017aaf21d8525fc10ae87aa6729d");

  // An unknown digest name fails and leaves no digest; disabling succeeds and also leaves none.
  EXPECT_FALSE(channel.EnableHash(true, "no-such-digest"));
  EXPECT_EQ(channel.GetHash(), "");
  EXPECT_TRUE(channel.EnableHash(false, ""));
  EXPECT_EQ(channel.GetHash(), "");
}

TEST(ChannelDigest, ReadBytesIncludingAShortRead) {
  RawPeer peer;
  ASSERT_GE(peer.fd, 0);
  ASSERT_TRUE(peer.channel.EnableHash(true, "sha256"));
  const std::string data = channel_test::pattern(100000, 3);
  ASSERT_EQ(::send(peer.fd, data.data(), data.size(), 0), static_cast<ssize_t>(data.size()));
  std::string in(60000, '\0');
  ASSERT_EQ(peer.channel.Read(in.data(), in.size()), ERR_OK);
  // The digest covers only the 60000 bytes read, not all 100000 sent.
  EXPECT_EQ(peer.channel.GetHash(), digestOf("sha256", data.substr(0, 60000)));
  peer.closePeer();
  // The rest arrives short of what was asked; it still counts.
  std::string more(50000, '\0');
  // Only 40000 of the 50000 bytes remain, so the read fails, but those bytes still enter the
  // digest.
  EXPECT_EQ(peer.channel.Read(more.data(), more.size()), ERR_IO);
  EXPECT_EQ(peer.channel.GetHash(), digestOf("sha256", data));
}

}  // namespace
