/*
 * Tests bandwidth throttling: the sleep arithmetic of sleepTimeEstimate, how BandwidthController
 * trims step sizes to the configured per-second rates and reports after each step, and timed
 * transfers through a BufferedIO with the controller attached. FixedRates gives fixed rates and
 * counts the speed reports the controller makes, so each test can check both the time taken and
 * the number of steps. A rate of 0 stands for no limit throughout.
 */
#include "common/kov/bandwidth.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "common/kov/buffered_io.h"
#include "common/kov/elapsed_timer.h"
#include "kov_test_util.h"
#include "tests/support/temp_dir.h"

namespace {

using kov::BandwidthController;

// Fixed read and write rates in bytes per second; each report call only bumps a counter.
class FixedRates : public kov::BandwidthConfig {
 public:
  FixedRates(uint64_t read, uint64_t write) : m_read(read), m_write(write) {}
  uint64_t getReadBytesPerSecond() override { return m_read; }
  uint64_t getWriteBytesPerSecond() override { return m_write; }
  void returnReadSpeed() override { ++read_reports; }
  void returnWriteSpeed() override { ++write_reports; }
  std::atomic<int> read_reports{0};
  std::atomic<int> write_reports{0};

 private:
  uint64_t m_read;
  uint64_t m_write;
};

// The estimate is in microseconds: the time the bytes should take at the rate, less the time
// already taken, capped at one second and floored at 0. First row: 524288 bytes at 1,000,000
// bytes/s should take 524288 us; 100000 us went by, so 424288 us remain. A negative elapsed time
// counts as none, and a rate of 0 never sleeps.
TEST(SleepTimeEstimate, Cases) {
  struct Case {
    uint64_t bytes;
    uint64_t rate;
    int64_t elapsed;
    uint64_t sleep;
  };
  const Case cases[] = {
      {524288, 1000000, 100000, 424288},  // 524.288 ms expected, 100 ms taken
      {2000000, 1000000, 0, 1000000},     // two seconds' worth sleeps one second at most
      {1000, 1000000, 5000, 0},           // slower than the rate already
      {1000, 0, 0, 0},                    // no limit
      {~0ull, 1, 0, 1000000},             // no overflow on huge counts
      {1000, 1000000, -1, 1000},          // a stopwatch that was never started
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.sleep, kov::sleepTimeEstimate(c.bytes, c.rate, c.elapsed)) << c.bytes << " at " << c.rate;
  }
}

// With no config, sizes pass through unchanged and abort stays false. A read rate of 1000 caps a
// read step at 1000 bytes, one second's worth, while smaller requests are left alone; a write rate
// of 0 leaves writes unlimited and makes no reports.
TEST(BandwidthController, StepSizesFollowTheRates) {
  BandwidthController controller;
  EXPECT_EQ(1u << 20, controller.controlReadSize(1u << 20));
  EXPECT_EQ(1u << 20, controller.controlWriteSize(1u << 20));
  EXPECT_FALSE(controller.abort());
  controller.handleAfterRead(1u << 20);  // no config: nothing to do

  FixedRates rates(1000, 0);
  controller.setBandwidthConfig(&rates);
  EXPECT_EQ(1000u, controller.controlReadSize(5000));
  EXPECT_EQ(500u, controller.controlReadSize(500));
  EXPECT_EQ(5000u, controller.controlWriteSize(5000));
  controller.handleAfterWrite(5000);  // write is unlimited: no report
  EXPECT_EQ(0, rates.write_reports.load());
}

// m_pipe is declared first, so SIGPIPE is ignored before the sockets exist and the old action
// comes back only after they are gone.
class ThrottledTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pair = kov_test::connectedPair();
    ASSERT_GE(m_pair.client.get(), 0);
    kov::Socket client(m_pair.client.get());
    ASSERT_EQ(0, m_io.load(client));
    m_io.setController(&m_controller);
  }
  kov_test::SignalDisposition m_pipe{SIGPIPE, SIG_IGN};
  kov_test::SocketPair m_pair;
  kov::BufferedIO m_io;
  BandwidthController m_controller;
};

// 2.5 MB at 1 MB/s; the bound is 2 s rather than 2.5 s because the first step is sent before any
// sleep.
TEST_F(ThrottledTransferTest, FileSendHonoursTheWriteRate) {
  constexpr uint64_t kRate = 1000000;
  constexpr uint64_t kLength = 2500000;
  FixedRates rates(0, kRate);
  m_controller.setBandwidthConfig(&rates);
  testsupport::TempDir dir;
  kov_test::Fd source(::open(dir.file("source").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  std::string data(kLength, '\0');
  kov_test::fillPattern(&data[0], data.size(), 0);
  ASSERT_EQ(static_cast<ssize_t>(kLength), ::pwrite(source.get(), data.data(), data.size(), 0));

  std::string received;
  std::thread peer([&] { received = kov_test::recvExactly(m_pair.server.get(), kLength); });
  kov::ElapsedTimer timer;
  timer.start();
  kov::File file(source.get());
  EXPECT_EQ(static_cast<int64_t>(kLength), m_io.sendfile(file, 0, kLength));
  const int64_t elapsed = timer.usElapsed();
  peer.join();
  EXPECT_TRUE(received == data);
  // 2.5 s at the rate; allow for the first step's head start.
  EXPECT_GE(elapsed, 2000000);
  EXPECT_GE(rates.write_reports.load(), 5);  // 512 KiB steps, one report each
}

// 1 MB at 500000 bytes/s: each step is capped at one second's worth, so at least two steps and two
// reports, and at least 1.5 s.
TEST_F(ThrottledTransferTest, ReadHonoursTheReadRate) {
  constexpr uint64_t kRate = 500000;
  constexpr uint64_t kLength = 1000000;
  FixedRates rates(kRate, 0);
  m_controller.setBandwidthConfig(&rates);
  std::string data(kLength, '\0');
  kov_test::fillPattern(&data[0], data.size(), 7);
  std::thread peer([&] { kov_test::sendAll(m_pair.server.get(), data); });
  kov::ElapsedTimer timer;
  timer.start();
  std::string got(kLength, '\0');
  EXPECT_EQ(static_cast<int64_t>(kLength), m_io.read(&got[0], got.size()));
  const int64_t elapsed = timer.usElapsed();
  peer.join();
  EXPECT_TRUE(got == data);
  // Two seconds at the rate; steps are at most one second's worth.
  EXPECT_GE(elapsed, 1500000);
  EXPECT_GE(rates.read_reports.load(), 2);
}

}  // namespace
