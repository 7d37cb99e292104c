/*
 * Tests the channel pool behind Connection and ConnectionHolder, and the BadChannel fallback.
 * Copies of a Connection share one pool: acquireChannel blocks while every channel is out and
 * hands back the one a releaseChannel returns, together with the expiry and records the pool
 * holds. ConnectionHolder builds an encrypted and a plain Connection from one set of settings. New
 * settings give a new pool while older copies keep working on theirs. BadChannel fails every
 * operation and logs each failure once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

#include "common/base/error_code.h"
#include "tests/warden/connection/connection_test_support.h"
#include "warden/connection/bad_channel.h"
#include "warden/connection/channel_pool.h"
#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/proxy_channel.h"

namespace {

using conn_test::LogCapture;
using conn_test::settingsFor;

// Wall-clock seconds cut to 32 bits, the same unit the tests store in ChannelPoolEntry::expiry.
uint32_t now() { return static_cast<uint32_t>(std::time(nullptr)); }

// The last constructor argument is the pool's channel count (the release test sees 2 free for 2).
// With one channel, the waiter's acquire must block until the main thread releases.
TEST(ChannelPool, SecondAcquireWaitsForTheReleaseAndGetsThatChannel) {
  Connection connection(settingsFor(1), ProxySetting(), TunnelSetting(), false, 1);
  ChannelPoolEntry first = connection.acquireChannel();
  ASSERT_TRUE(first.hasChannel());

  std::atomic<bool> got{false};
  ChannelPoolEntry second;
  std::thread waiter([&] {
    // The waiter works on a copy, so this test also shows that copies share the original's pool.
    Connection copy = connection;
    second = copy.acquireChannel();
    got = true;
  });
  // 200 ms gives the waiter time to reach acquireChannel; got still false shows that the call
  // blocked rather than returning early.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(got.load());
  // The expiry is set just before the release, so the test can check that the waiter receives the
  // value the releaser stored.
  first.expiry = now() + 30;
  const uint32_t expiry = first.expiry;
  connection.releaseChannel(first);
  waiter.join();
  ASSERT_TRUE(got.load());
  EXPECT_EQ(second.rawChannel(), first.rawChannel());
  EXPECT_EQ(second.expiry, expiry);
  connection.releaseChannel(second);
}

// Three entries are released with expiries now+30, kNoChannel and kJustOpened. They come back as
// indices 2, 0, 1: the just-opened entry first, then the one with a future expiry, and the entry
// without a channel last.
TEST(ChannelPool, FreeEntriesComeBackInOrderOfExpiry) {
  Connection connection(settingsFor(1), ProxySetting(), TunnelSetting(), false, 3);
  std::vector<ChannelPoolEntry> entries;
  for (int i = 0; i < 3; ++i) entries.push_back(connection.acquireChannel());
  const uint32_t expiries[] = {now() + 30, ChannelPoolEntry::kNoChannel, ChannelPoolEntry::kJustOpened};
  for (int i = 0; i < 3; ++i) {
    entries[i].expiry = expiries[i];
    connection.releaseChannel(entries[i]);
  }
  const int order[] = {2, 0, 1};
  for (int i : order) {
    ChannelPoolEntry entry = connection.acquireChannel();
    EXPECT_EQ(entry.rawChannel(), entries[i].rawChannel());
    EXPECT_EQ(entry.expiry, expiries[i]);
  }
  // The loop's entries were never released, so the channels go back through the first copies,
  // which name the same channels.
  for (const ChannelPoolEntry& entry : entries) connection.releaseChannel(entry);
}

// The second release of the same entry must not add a duplicate, so free stays at the pool size of
// 2 and in-use stays at 0.
TEST(ChannelPool, ReleasingTwiceChangesNothing) {
  Connection connection(settingsFor(1), ProxySetting(), TunnelSetting(), false, 2);
  ChannelPoolEntry entry = connection.acquireChannel();
  connection.releaseChannel(entry);
  connection.releaseChannel(entry);
  EXPECT_EQ(connection.pool()->freeCount(), 2u);
  EXPECT_EQ(connection.pool()->inUseCount(), 0u);
}

// The caller edits its copy's settings before release. The next acquire still shows port 7001, so
// the pool restores its own stored records.
TEST(ChannelPool, ReleaseKeepsTheRecordsOfTheHandOutNotTheCallers) {
  Connection connection(settingsFor(7001), ProxySetting(), TunnelSetting(), false, 1);
  ChannelPoolEntry entry = connection.acquireChannel();
  entry.settings.server_port = 9;
  connection.releaseChannel(entry);
  ChannelPoolEntry again = connection.acquireChannel();
  EXPECT_EQ(again.settings.server_port, 7001);
  connection.releaseChannel(again);
}

// A fresh entry has expiry kNoChannel and a closed channel, and it carries the Connection's
// settings and proxy. Its channel is a ProxyChannel only in the case where use_proxy is set.
TEST(ChannelPool, NewEntriesGetTheRecordsAndTheChannelClassOfTheProxySetting) {
  ProxySetting proxy;
  proxy.use_proxy = true;
  proxy.proxy_ip = "127.0.0.1";
  proxy.proxy_port = 3128;
  struct Case {
    const char* name;
    ProxySetting proxy;
    bool proxy_channel;
  };
  for (const Case& c : {Case{"direct", ProxySetting(), false}, Case{"through a proxy", proxy, true}}) {
    SCOPED_TRACE(c.name);
    Connection connection(settingsFor(6000, "10.1.2.3"), c.proxy, TunnelSetting(), true, 1);
    ChannelPoolEntry entry = connection.acquireChannel();
    ASSERT_TRUE(entry.hasChannel());
    EXPECT_EQ(entry.expiry, ChannelPoolEntry::kNoChannel);
    EXPECT_EQ(entry.settings.server_ip, "10.1.2.3");
    EXPECT_EQ(entry.settings.server_port, 6000);
    EXPECT_EQ(entry.proxy, c.proxy);
    EXPECT_EQ(dynamic_cast<ProxyChannel*>(entry.rawChannel()) != nullptr, c.proxy_channel);
    EXPECT_TRUE(entry.channel().IsClosed());
    connection.releaseChannel(entry);
  }
}

// A default-constructed Connection has no pool. acquireChannel yields the BadChannel singleton
// with expiry kNoChannel, and releaseChannel accepts it without effect.
TEST(ChannelPool, ConnectionWithoutPoolHandsOutTheBadChannel) {
  Connection none;
  EXPECT_FALSE(none.hasPool());
  ChannelPoolEntry entry = none.acquireChannel();
  EXPECT_FALSE(entry.hasChannel());
  EXPECT_EQ(&entry.channel(), &BadChannel::getInstance());
  EXPECT_EQ(entry.expiry, ChannelPoolEntry::kNoChannel);
  none.releaseChannel(entry);  // nothing to give back, and nothing breaks
}

// Before setSettings, getSettings returns -1 and leaves its outputs untouched, and both copy calls
// return false. Afterwards the encrypted copy carries the given signature and kEncryptedChannels
// free channels, and the plain copy carries kPlainChannels. clear() brings back the empty state.
TEST(ConnectionHolderTest, SettingsAreReadFromTheEncryptedConnection) {
  ConnectionHolder holder;
  ConnectionSetting settings;
  ProxySetting proxy;
  TunnelSetting tunnel;
  settings.server_name = "untouched";
  EXPECT_EQ(holder.getSettings(settings, proxy, tunnel), -1);
  EXPECT_EQ(settings.server_name, "untouched");
  Connection copy;
  EXPECT_FALSE(holder.copyEncrypted(copy));
  EXPECT_FALSE(holder.copyPlain(copy));

  ConnectionSetting given = settingsFor(5510, "192.168.1.5");
  given.cb_id = "cb-1";
  ProxySetting given_proxy;
  given_proxy.proxy_ip = "10.0.0.1";
  holder.setSettings(given, given_proxy, TunnelSetting(), "aa:bb");
  EXPECT_EQ(holder.getSettings(settings, proxy, tunnel), 0);
  EXPECT_EQ(settings, given);
  EXPECT_EQ(proxy, given_proxy);

  Connection encrypted;
  Connection plain;
  ASSERT_TRUE(holder.copyEncrypted(encrypted));
  ASSERT_TRUE(holder.copyPlain(plain));
  EXPECT_TRUE(encrypted.isEncrypted());
  EXPECT_FALSE(plain.isEncrypted());
  EXPECT_EQ(encrypted.pinnedSignature(), "aa:bb");
  EXPECT_EQ(encrypted.pool()->freeCount(), static_cast<size_t>(ConnectionHolder::kEncryptedChannels));
  EXPECT_EQ(plain.pool()->freeCount(), static_cast<size_t>(ConnectionHolder::kPlainChannels));

  holder.clear();
  EXPECT_EQ(holder.getSettings(settings, proxy, tunnel), -1);
}

// The request acquired from the old copy is returned to the old pool, whose in-use count then
// drops to 0. The new pool's first entry already has port 2 and no open channel.
TEST(ConnectionHolderTest, NewSettingsWhileARequestIsInFlightLeaveItOnTheOldPool) {
  ConnectionHolder holder;
  holder.setSettings(settingsFor(1), ProxySetting(), TunnelSetting());
  Connection old_copy;
  ASSERT_TRUE(holder.copyEncrypted(old_copy));
  ChannelPoolEntry in_flight = old_copy.acquireChannel();

  holder.setSettings(settingsFor(2), ProxySetting(), TunnelSetting());
  Connection new_copy;
  ASSERT_TRUE(holder.copyEncrypted(new_copy));
  EXPECT_NE(new_copy.pool(), old_copy.pool());
  ChannelPoolEntry next = new_copy.acquireChannel();
  EXPECT_EQ(next.settings.server_port, 2);
  EXPECT_EQ(next.expiry, ChannelPoolEntry::kNoChannel);

  old_copy.releaseChannel(in_flight);
  EXPECT_EQ(old_copy.pool()->inUseCount(), 0u);
  new_copy.releaseChannel(next);
}

// Each failing call adds exactly one CRIT line that names bad_channel.cpp. IsClosed reports true
// and also logs once. Close, SetTimeout, SetFlag, ClearRead and ClearWrite add no line, since the
// final count equals the number of cases.
TEST(BadChannelTest, EveryFailingOperationLogsOneCritLine) {
  LogCapture log;
  ASSERT_TRUE(log.ok());
  BadChannel& bad = BadChannel::getInstance();
  char buffer[4];
  uint64_t got = 0;
  uint8_t u8 = 0;
  uint16_t u16 = 0;
  uint32_t u32 = 0;
  uint64_t u64 = 0;
  struct Case {
    const char* name;
    std::function<int()> call;
    int rc;
  };
  const std::vector<Case> cases = {
      {"Open socket", [&] { return bad.Open(3, true); }, ERR_IO},
      {"Open path", [&] { return bad.Open("/tmp/x"); }, ERR_IO},
      {"Open address", [&] { return bad.Open("127.0.0.1", 1); }, ERR_IO},
      {"ConvertToSSLChannel", [&] { return bad.ConvertToSSLChannel(false); }, ERR_SYS},
      {"ReadByte", [&] { return bad.ReadByte(&u8); }, ERR_IO},
      {"ReadInt16", [&] { return bad.ReadInt16(&u16); }, ERR_IO},
      {"ReadInt32", [&] { return bad.ReadInt32(&u32); }, ERR_IO},
      {"ReadInt64", [&] { return bad.ReadInt64(&u64); }, ERR_IO},
      {"WriteByte", [&] { return bad.WriteByte(1); }, ERR_IO},
      {"WriteInt16", [&] { return bad.WriteInt16(1); }, ERR_IO},
      {"WriteInt32", [&] { return bad.WriteInt32(1); }, ERR_IO},
      {"WriteInt64", [&] { return bad.WriteInt64(1); }, ERR_IO},
      {"Read", [&] { return bad.Read(buffer, sizeof(buffer)); }, ERR_IO},
      {"Read counted", [&] { return bad.Read(buffer, sizeof(buffer), got); }, ERR_IO},
      {"Write", [&] { return bad.Write("abcd", 4); }, ERR_IO},
      {"FlushWrite", [&] { return bad.FlushWrite(0); }, ERR_IO},
      {"IsClosed", [&] { return bad.IsClosed() ? 1 : 0; }, 1},
  };
  // The running count is checked after every call, so one call logging twice or not at all fails
  // at that call's own case.
  size_t expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.rc);
    ++expected;
    EXPECT_EQ(log.count("[CRIT] bad_channel.cpp ("), expected);
  }
  EXPECT_EQ(log.count("): bad function in use"), expected);
  bad.Close();
  bad.SetTimeout(5);
  bad.SetFlag(nullptr);
  bad.ClearRead();
  bad.ClearWrite();
  EXPECT_EQ(log.count("bad function in use"), expected);
}

}  // namespace
