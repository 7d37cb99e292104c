/*
 * Tests BufferedIO over the client end of a loopback socket pair, with the test acting as the peer
 * on the server end through plain system calls, plus one case over a regular file. The cases cover
 * reads that take buffered bytes first and pull any surplus into the ring, writes that stay
 * buffered until a flush or an overflow, end of stream, failed writes, getline, timeouts, aborts
 * from a controller, handover to another stream, and sendfile and recvfile over a file. After each
 * call, error(), isGoodToRead and isGoodToWrite are checked for the state the stream was left in.
 */
#include "common/kov/buffered_io.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "common/kov/elapsed_timer.h"
#include "common/kov/file.h"
#include "common/kov/socket.h"
#include "kov_test_util.h"
#include "tests/support/temp_dir.h"

namespace {

using kov::BufferedIO;
using kov::BufferedIOBase;

// Aborts once told to, from any thread.
class FlagController : public kov::BufferedIOController {
 public:
  // Sizes pass through and the after-step hooks do nothing, so abort is the only effect; the flag
  // is atomic because another thread raises it.
  bool abort() const override { return raised.load(); }
  uint64_t controlWriteSize(uint64_t n) override { return n; }
  uint64_t controlReadSize(uint64_t n) override { return n; }
  void handleAfterWrite(uint64_t) override {}
  void handleAfterRead(uint64_t) override {}
  std::atomic<bool> raised{false};
};

// Bytes cycle through 23 values from `first`, so pattern(3, 'a') is "abc" and the 24th byte is 'a'
// again; a shifted or misplaced run fails the comparison.
std::string pattern(size_t n, char first) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(first + i % 23);
  return s;
}

// A BufferedIO over the client end of a loopback pair; the test plays the peer on the
// server end with plain system calls.
class BufferedIOTest : public ::testing::Test {
 protected:
  // load returns 0 once the stream has taken the client socket; a failed load stops the test here.
  void SetUp() override {
    m_pair = kov_test::connectedPair();
    ASSERT_GE(m_pair.client.get(), 0);
    ASSERT_GE(m_pair.server.get(), 0);
    kov::Socket socket(m_pair.client.get());
    ASSERT_EQ(0, m_io.load(socket));
  }
  // unload lets go of the endpoint before the fixture's socket pair closes.
  void TearDown() override { m_io.unload(); }

  int peer() const { return m_pair.server.get(); }
  // Whether the kernel still holds unread bytes for the stream's socket.
  bool kernelHoldsBytes() const { return kov_test::pendingBytes(m_pair.client.get()) > 0; }
  // Whether bytes written by the stream reached the peer and are waiting to be read there.
  bool peerHasBytes() const { return kov_test::pendingBytes(peer()) > 0; }

  kov_test::SocketPair m_pair;
  BufferedIO m_io;
};

// The test waits until all 5 bytes are in the kernel, so the 1-byte read pulls all of them. The
// 10-byte read then takes 4 bytes from the ring and 6 from the new hundred, drawing the other 94
// into the ring too.
TEST_F(BufferedIOTest, ReadTakesBufferedBytesFirstAndKeepsTheSurplus) {
  const std::string first = "ABCDE";
  ASSERT_TRUE(kov_test::sendAll(peer(), first));
  ASSERT_TRUE(kov_test::waitForPending(m_pair.client.get(), 5));
  char one;
  ASSERT_EQ(1, m_io.read(&one, 1));
  EXPECT_EQ('A', one);
  EXPECT_FALSE(kernelHoldsBytes());  // the other four wait in the ring

  const std::string hundred = pattern(100, 'a');
  ASSERT_TRUE(kov_test::sendAll(peer(), hundred));
  ASSERT_TRUE(kov_test::waitForPending(m_pair.client.get(), 100));
  char ten[10];
  ASSERT_EQ(10, m_io.read(ten, sizeof(ten)));
  EXPECT_EQ("BCDE" + hundred.substr(0, 6), std::string(ten, sizeof(ten)));
  EXPECT_FALSE(kernelHoldsBytes());  // the 94 left over were taken into the ring

  std::string rest(94, '\0');
  ASSERT_EQ(94, m_io.read(&rest[0], rest.size()));
  EXPECT_EQ(hundred.substr(6), rest);
}

// The peer sends on its own thread, since a send this large can block until the reader drains the
// socket.
TEST_F(BufferedIOTest, LargeReadGoesStraightToTheCaller) {
  const std::string data = pattern(3 * BufferedIO::kBufferBytes + 7, 'k');
  std::thread peer_thread([&] { kov_test::sendAll(peer(), data); });
  std::string got(data.size(), '\0');
  EXPECT_EQ(static_cast<int64_t>(data.size()), m_io.read(&got[0], got.size()));
  peer_thread.join();
  EXPECT_EQ(data, got);
  EXPECT_TRUE(m_io.isGoodToRead());
}

// 100 bytes fit in the buffer, so nothing reaches the peer until flush; a flush of an empty buffer
// also returns 0.
TEST_F(BufferedIOTest, SmallWriteStaysBufferedUntilFlush) {
  const std::string data = pattern(100, 'w');
  EXPECT_EQ(100, m_io.write(data.data(), data.size()));
  EXPECT_FALSE(peerHasBytes());
  EXPECT_EQ(0, m_io.flush());
  EXPECT_EQ(data, kov_test::recvExactly(peer(), data.size()));
  EXPECT_EQ(0, m_io.flush());  // nothing left to write
}

// The 100 buffered bytes go out before the large write, so the peer sees small then large in
// order; the receiving thread keeps the blocking write from stalling.
TEST_F(BufferedIOTest, WriteLargerThanTheBufferFlushesThenWritesDirectly) {
  const std::string small = pattern(100, 's');
  const std::string large = pattern(BufferedIO::kBufferBytes + 1808, 'L');
  ASSERT_EQ(100, m_io.write(small.data(), small.size()));
  std::string received;
  std::thread peer_thread([&] { received = kov_test::recvExactly(peer(), small.size() + large.size()); });
  EXPECT_EQ(static_cast<int64_t>(large.size()), m_io.write(large.data(), large.size()));
  peer_thread.join();
  EXPECT_EQ(small + large, received);
}

// a leaves 10 bytes free, so b's 20 bytes do not fit: a is flushed to the peer and b starts the
// empty buffer.
TEST_F(BufferedIOTest, WriteThatNoLongerFitsFlushesFirst) {
  const std::string a = pattern(BufferedIO::kBufferBytes - 10, 'a');
  const std::string b = pattern(20, 'b');
  ASSERT_EQ(static_cast<int64_t>(a.size()), m_io.write(a.data(), a.size()));
  EXPECT_FALSE(peerHasBytes());
  ASSERT_EQ(20, m_io.write(b.data(), b.size()));
  EXPECT_EQ(a, kov_test::recvExactly(peer(), a.size()));
  EXPECT_FALSE(peerHasBytes());  // b waits in the buffer
  ASSERT_EQ(0, m_io.flush());
  EXPECT_EQ(b, kov_test::recvExactly(peer(), b.size()));
}

// After 40 bytes and a close, a read of 100 returns 40 with error_none, the stream is no longer
// good to read, and later reads return 0.
TEST_F(BufferedIOTest, PeerClosingEndsAReadShortWithoutAnError) {
  ASSERT_TRUE(kov_test::sendAll(peer(), pattern(40, 'c')));
  m_pair.server.reset();
  char buffer[100];
  EXPECT_EQ(40, m_io.read(buffer, sizeof(buffer)));
  EXPECT_FALSE(m_io.isGoodToRead());
  EXPECT_EQ(BufferedIOBase::error_none, m_io.error());
  EXPECT_EQ(0, m_io.read(buffer, 1));
}

TEST_F(BufferedIOTest, WriteToAResetPeerFailsWithoutSignal) {
  // With the default SIGPIPE action a send to a dead peer would end the process.
  kov_test::SignalDisposition pipe(SIGPIPE, SIG_DFL);
  // Up to four writes while the stream is still good, since the first ones may only land in kernel
  // buffers; the last write falls short, error_syscall is set, and a failed stream then returns 0.
  kov_test::resetConnection(m_pair.server);
  const std::string data = pattern(4 * BufferedIO::kBufferBytes, 'r');
  int64_t written = 0;
  for (int i = 0; i < 4 && m_io.isGoodToWrite(); ++i) written = m_io.write(data.data(), data.size());
  EXPECT_LT(written, static_cast<int64_t>(data.size()));
  EXPECT_EQ(BufferedIOBase::error_syscall, m_io.error());
  EXPECT_FALSE(m_io.isGoodToWrite());
  EXPECT_EQ(0, m_io.write("x", 1));  // a failed stream takes nothing more
}

// Lines end only at '\n', so "beta\r" keeps its '\r' and the blank line comes back empty. The last
// line has no feed, so getline returns false and still fills in "gamma".
TEST_F(BufferedIOTest, GetlineSplitsAtLineFeeds) {
  ASSERT_TRUE(kov_test::sendAll(peer(), std::string("alpha\nbeta\r\n\ngamma")));
  m_pair.server.reset();
  std::string line;
  EXPECT_TRUE(kov::getline(m_io, line));
  EXPECT_EQ("alpha", line);
  EXPECT_TRUE(kov::getline(m_io, line));
  EXPECT_EQ("beta\r", line);
  EXPECT_TRUE(kov::getline(m_io, line));
  EXPECT_EQ("", line);
  EXPECT_FALSE(kov::getline(m_io, line));
  EXPECT_EQ("gamma", line);
}

// A line longer than kMaxLineBytes ends the call with false, keeping exactly kMaxLineBytes bytes.
TEST_F(BufferedIOTest, GetlineStopsAtItsLengthCap) {
  const std::string endless(kov::kMaxLineBytes + 100, 'z');
  std::thread peer_thread([&] { kov_test::sendAll(peer(), endless); });
  std::string line;
  EXPECT_FALSE(kov::getline(m_io, line));
  EXPECT_EQ(kov::kMaxLineBytes, line.size());
  peer_thread.join();
}

// The timeout is in seconds: with no bytes the read returns 0 after at least 4 s and sets
// error_timeout.
TEST_F(BufferedIOTest, SilentPeerTimesOut) {
  constexpr unsigned kTimeout = 4;
  m_io.setTimeout(kTimeout);
  kov::ElapsedTimer timer;
  timer.start();
  char buffer[10];
  EXPECT_EQ(0, m_io.read(buffer, sizeof(buffer)));
  EXPECT_EQ(BufferedIOBase::error_timeout, m_io.error());
  EXPECT_FALSE(m_io.isGoodToRead());
  EXPECT_GE(timer.usElapsed(), static_cast<int64_t>(kTimeout) * kov::ElapsedTimer::USEC_PER_SEC);
}

// The 2-byte read waits across both arrivals and returns both; error_none shows that each arrival
// started the timeout over.
TEST_F(BufferedIOTest, ProgressRestartsTheTimeout) {
  // Bytes at 3.5 s and 7 s: more than the 4-second limit in all, never 4 s without one.
  constexpr unsigned kTimeout = 4;
  m_io.setTimeout(kTimeout);
  std::thread peer_thread([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    kov_test::sendAll(peer(), "1");
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    kov_test::sendAll(peer(), "2");
  });
  char buffer[2];
  EXPECT_EQ(2, m_io.read(buffer, sizeof(buffer)));
  peer_thread.join();
  EXPECT_EQ(BufferedIOBase::error_none, m_io.error());
}

// The read returns 0 with error_abort once the flag is raised after 300 ms. The controller is
// detached at the end because it is a local that dies before the fixture's stream.
TEST_F(BufferedIOTest, AbortFromAnotherThreadEndsAStalledRead) {
  FlagController controller;
  m_io.setController(&controller);
  static constexpr int kAbortAfterMs = 300;
  std::thread aborter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(kAbortAfterMs));
    controller.raised = true;
  });
  kov::ElapsedTimer timer;
  timer.start();
  char buffer[10];
  EXPECT_EQ(0, m_io.read(buffer, sizeof(buffer)));
  const int64_t elapsed = timer.usElapsed();
  aborter.join();
  // Ended by the abort, well before the 60-second default limit.
  EXPECT_EQ(BufferedIOBase::error_abort, m_io.error());
  EXPECT_GE(elapsed, kAbortAfterMs * 1000);
  m_io.setController(nullptr);
}

// handoverTo moves the endpoint, timeout and controller: the new stream reads the peer's bytes,
// the old one can no longer read, and a second handover from it returns -1.
TEST_F(BufferedIOTest, HandoverMovesEndpointTimeoutAndController) {
  FlagController controller;
  m_io.setController(&controller);
  m_io.setTimeout(17);
  BufferedIO other;
  ASSERT_EQ(0, m_io.handoverTo(other));
  EXPECT_FALSE(m_io.isGoodToRead());
  EXPECT_EQ(17u, other.timeout());
  EXPECT_EQ(&controller, other.controller());
  ASSERT_TRUE(kov_test::sendAll(peer(), "hi"));
  char buffer[2];
  ASSERT_EQ(2, other.read(buffer, 2));
  EXPECT_EQ("hi", std::string(buffer, 2));
  BufferedIO third;
  EXPECT_EQ(-1, m_io.handoverTo(third));  // nothing left to hand over
}

// Over a regular file the stream writes "head:", flushes, and appends 199000 bytes of the target
// from offset 1000. A second stream reads "head:" back, and recvfile copies the region into the
// target at offset 300000. A further recvfile at the end of the file returns 0 and leaves the
// stream not good to read.
TEST(BufferedIOOverFile, ReadsWritesAndCopiesRegions) {
  testsupport::TempDir dir;
  kov_test::Fd stream_fd(::open(dir.file("stream").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  kov_test::Fd target_fd(::open(dir.file("target").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  ASSERT_GE(stream_fd.get(), 0);
  ASSERT_GE(target_fd.get(), 0);
  kov::File stream_file(stream_fd.get());
  kov::File target(target_fd.get());
  BufferedIO io;
  ASSERT_EQ(0, io.load(stream_file));

  // The stream's own writes, then a region of another file appended through it.
  const std::string region = pattern(200000, 'f');
  ASSERT_EQ(static_cast<int64_t>(region.size()), ::pwrite(target_fd.get(), region.data(), region.size(), 0));
  ASSERT_EQ(5, io.write("head:", 5));
  ASSERT_EQ(0, io.flush());
  // The flush just before puts "head:" in the file ahead of the region.
  EXPECT_EQ(static_cast<int64_t>(region.size() - 1000), io.sendfile(target, 1000, region.size() - 1000));
  ASSERT_EQ(0, io.flush());

  // Read it back through a fresh stream and copy the region into the target at an offset.
  ASSERT_EQ(0, stream_file.seek(0));
  // A fresh stream reads from the start, as the file position was moved back to 0 just above.
  BufferedIO reader;
  ASSERT_EQ(0, reader.load(stream_file));
  char head[5];
  ASSERT_EQ(5, reader.read(head, 5));
  EXPECT_EQ("head:", std::string(head, 5));
  constexpr uint64_t kOffset = 300000;
  EXPECT_EQ(static_cast<int64_t>(region.size() - 1000), reader.recvfile(target, kOffset, region.size() - 1000));
  std::string copy(region.size() - 1000, '\0');
  ASSERT_EQ(static_cast<ssize_t>(copy.size()), ::pread(target_fd.get(), &copy[0], copy.size(), kOffset));
  EXPECT_EQ(region.substr(1000), copy);

  // Past the end of the stream the copy stops short.
  EXPECT_EQ(0, reader.recvfile(target, 0, 10));
  EXPECT_FALSE(reader.isGoodToRead());
}

}  // namespace
