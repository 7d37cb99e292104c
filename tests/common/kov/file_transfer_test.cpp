// File regions over loopback sockets: sendfile(2) out, mapped views in, and what a receive
// leaves behind when it fails.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/kov/buffered_io.h"
#include "common/kov/file.h"
#include "common/kov/mmap_handler.h"
#include "common/kov/socket.h"
#include "kov_test_util.h"
#include "tests/support/temp_dir.h"

namespace {

using kov::BufferedIO;
using kov::BufferedIOBase;
using kov_test::Fd;
using kov_test::kMiB;
using kov_test::kPage;

// A file of `size` bytes whose every page carries its own position, so that a misplaced
// page cannot go unnoticed.
bool writeSourceFile(int fd, uint64_t size) {
  std::string block = kov_test::patternAt(0, kMiB);
  for (uint64_t at = 0; at < size; at += kMiB) {
    const uint64_t n = std::min<uint64_t>(kMiB, size - at);
    for (uint64_t page = 0; page < n; page += kPage) {
      const uint64_t position = at + page;
      std::memcpy(&block[page], &position, std::min<uint64_t>(sizeof(position), n - page));
    }
    if (::pwrite(fd, block.data(), n, static_cast<off_t>(at)) != static_cast<ssize_t>(n)) return false;
  }
  return true;
}

bool sameBytes(int a, uint64_t a_offset, int b, uint64_t b_offset, uint64_t length) {
  std::string x(kMiB, '\0');
  std::string y(kMiB, '\0');
  for (uint64_t done = 0; done < length;) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(kMiB, length - done));
    if (::pread(a, &x[0], n, static_cast<off_t>(a_offset + done)) != static_cast<ssize_t>(n)) return false;
    if (::pread(b, &y[0], n, static_cast<off_t>(b_offset + done)) != static_cast<ssize_t>(n)) return false;
    if (std::memcmp(x.data(), y.data(), n) != 0) return false;
    done += n;
  }
  return true;
}

// Records every step a stream reports and the target's size at that moment; aborts once
// `abort_after` bytes (when not 0) went by.
class Recorder : public kov::BufferedIOController {
 public:
  explicit Recorder(int watched_fd = -1) : m_fd(watched_fd) {}
  bool abort() const override { return abort_after != 0 && total >= abort_after; }
  uint64_t controlWriteSize(uint64_t n) override { return n; }
  uint64_t controlReadSize(uint64_t n) override { return n; }
  void handleAfterWrite(uint64_t) override {}
  void handleAfterRead(uint64_t n) override {
    steps.push_back(n);
    total += n;
    if (m_fd >= 0) sizes.push_back(kov_test::fileSize(m_fd));
  }

  std::vector<uint64_t> steps;
  std::vector<uint64_t> sizes;
  uint64_t total = 0;
  uint64_t abort_after = 0;

 private:
  int m_fd;
};

class FileTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_dir.path().empty());
    m_pair = kov_test::connectedPair();
    ASSERT_GE(m_pair.client.get(), 0);
    ASSERT_GE(m_pair.server.get(), 0);
    kov::Socket client(m_pair.client.get());
    ASSERT_EQ(0, m_receiver.load(client));
  }

  Fd openFile(const std::string& path) { return Fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)); }

  // Programs that use the kit ignore SIGPIPE (sendfile(2) cannot suppress it).
  kov_test::SignalDisposition m_pipe{SIGPIPE, SIG_IGN};
  testsupport::TempDir m_dir;
  kov_test::SocketPair m_pair;
  BufferedIO m_receiver;
};

TEST_F(FileTransferTest, LargeRegionArrivesIdenticalThroughThreeViews) {
  constexpr uint64_t kLength = 300 * kMiB;
  constexpr uint64_t kOffset = 12345;  // not page-aligned on purpose
  const std::string header = kov_test::patternAt(1, 64);
  Fd source = openFile(m_dir.file("source"));
  Fd target = openFile(m_dir.file("target"));
  ASSERT_TRUE(writeSourceFile(source.get(), kLength));

  int64_t sent = -1;
  std::thread sender([&] {
    ASSERT_EQ(0, kov::Socket::_setBlocking(m_pair.server.get(), false));
    kov::Socket socket(m_pair.server.get());
    BufferedIO io;
    io.load(socket);
    io.write(header.data(), header.size());
    kov::File file(source.get());
    sent = io.sendfile(file, 0, kLength);
  });

  // Let the header and more than a buffer's worth of file bytes arrive, so that the read of
  // the header leaves file bytes in the read buffer for the receive to take first.
  ASSERT_TRUE(
      kov_test::waitForPending(m_pair.client.get(), static_cast<int>(header.size() + BufferedIO::kBufferBytes)));
  std::string got_header(header.size(), '\0');
  ASSERT_EQ(static_cast<int64_t>(header.size()), m_receiver.read(&got_header[0], got_header.size()));
  EXPECT_EQ(header, got_header);

  Recorder recorder(target.get());
  m_receiver.setController(&recorder);
  kov::File file(target.get());
  EXPECT_EQ(static_cast<int64_t>(kLength), m_receiver.recvfile(file, kOffset, kLength));
  sender.join();
  EXPECT_EQ(static_cast<int64_t>(kLength), sent);
  EXPECT_EQ(BufferedIOBase::error_none, m_receiver.error());

  // First the buffered bytes, then mapped steps that never cross a 128 MiB view boundary:
  // views of 128, 128 and the rest.
  ASSERT_GE(recorder.steps.size(), 2u);
  const uint64_t buffered = recorder.steps[0];
  EXPECT_EQ(BufferedIO::kBufferBytes - header.size(), buffered);
  std::set<uint64_t> ends;
  uint64_t mapped = 0;
  for (size_t i = 1; i < recorder.steps.size(); ++i) {
    EXPECT_LE(recorder.steps[i], BufferedIO::kFileStepBytes);
    mapped += recorder.steps[i];
    ends.insert(mapped);
  }
  EXPECT_EQ(kLength - buffered, mapped);
  EXPECT_TRUE(ends.count(kov::MmapHandler::kViewBytes));
  EXPECT_TRUE(ends.count(2 * kov::MmapHandler::kViewBytes));
  // The file has its full size from the first mapped step on.
  for (size_t i = 1; i < recorder.sizes.size(); ++i) ASSERT_EQ(kOffset + kLength, recorder.sizes[i]) << i;

  EXPECT_EQ(kOffset + kLength, kov_test::fileSize(target.get()));
  EXPECT_TRUE(sameBytes(source.get(), 0, target.get(), kOffset, kLength));
  std::string lead(kOffset, 'x');
  ASSERT_EQ(static_cast<ssize_t>(kOffset), ::pread(target.get(), &lead[0], kOffset, 0));
  EXPECT_EQ(std::string(kOffset, '\0'), lead);
}

struct ShortCase {
  const char* name;
  uint64_t existing;  // bytes in the target before the receive
  uint64_t offset;
  uint64_t length;
  uint64_t sent;  // bytes the peer sends before it closes (or goes silent, with abort)
  bool abort;     // abort after the sent bytes instead of closing
  uint64_t expected_size;
};

TEST_F(FileTransferTest, ShortReceiveLeavesOnlyWhatArrived) {
  const ShortCase cases[] = {
      {"peer closes half-way", 0, kPage + 7, 2 * kMiB, kMiB + 3, false, kPage + 7 + kMiB + 3},
      {"peer closes before any byte", 0, 1000, 2 * kMiB, 0, false, 0},
      {"nothing arrives, older data kept", 3 * kMiB, 1000, 2 * kMiB, 0, false, 3 * kMiB},
      {"short receive inside a longer file", 3 * kMiB, 0, kMiB, 100000, false, 3 * kMiB},
      {"region past the old end", kMiB, 2 * kMiB, kMiB, 5000, false, 2 * kMiB + 5000},
      {"aborted", 0, 0, 2 * kMiB, 300000, true, 300000},
  };
  int index = 0;
  for (const ShortCase& c : cases) {
    SCOPED_TRACE(c.name);
    kov_test::SocketPair pair = kov_test::connectedPair();
    ASSERT_GE(pair.server.get(), 0);
    kov::Socket client(pair.client.get());
    BufferedIO io;
    ASSERT_EQ(0, io.load(client));
    Recorder recorder;
    recorder.abort_after = c.abort ? c.sent : 0;
    io.setController(&recorder);

    Fd target = openFile(m_dir.file("short-" + std::to_string(index++)));
    const std::string old_data = kov_test::patternAt(777, c.existing);
    ASSERT_EQ(static_cast<ssize_t>(c.existing), ::pwrite(target.get(), old_data.data(), old_data.size(), 0));
    const std::string data = kov_test::patternAt(c.offset, c.sent);
    std::thread peer([&] {
      kov_test::sendAll(pair.server.get(), data);
      if (!c.abort) pair.server.reset();
    });

    kov::File file(target.get());
    const int64_t got = io.recvfile(file, c.offset, c.length);
    peer.join();
    EXPECT_EQ(static_cast<int64_t>(c.sent), got);
    EXPECT_EQ(c.abort ? BufferedIOBase::error_abort : BufferedIOBase::error_none, io.error());
    ASSERT_EQ(c.expected_size, kov_test::fileSize(target.get()));

    // What was there stays, what arrived is in place, and nothing else was added.
    std::string expected = old_data;
    expected.resize(c.expected_size, '\0');
    if (c.sent > 0) expected.replace(c.offset, c.sent, data);
    std::string actual(c.expected_size, '\0');
    ASSERT_EQ(static_cast<ssize_t>(actual.size()), ::pread(target.get(), &actual[0], actual.size(), 0));
    EXPECT_TRUE(expected == actual);
  }
}

TEST_F(FileTransferTest, TargetThatCannotBeMappedIsLeftAsItWas) {
  // Open for writing only: the region can be reserved but not mapped.
  const std::string path = m_dir.file("write-only");
  Fd target(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  ASSERT_GE(target.get(), 0);
  ASSERT_TRUE(kov_test::sendAll(m_pair.server.get(), kov_test::patternAt(0, 1000)));
  kov::File file(target.get());
  EXPECT_EQ(0, m_receiver.recvfile(file, 4096, kMiB));
  EXPECT_EQ(BufferedIOBase::error_syscall, m_receiver.error());
  EXPECT_EQ(0u, kov_test::fileSize(target.get()));
}

TEST_F(FileTransferTest, SendStopsShortAtTheEndOfTheFile) {
  Fd source = openFile(m_dir.file("source"));
  const std::string data = kov_test::patternAt(0, 10000);
  ASSERT_EQ(static_cast<ssize_t>(data.size()), ::pwrite(source.get(), data.data(), data.size(), 0));
  kov::File file(source.get());
  // The region runs 5000 bytes past the end: what exists goes out, then the stream stops.
  EXPECT_EQ(8000, m_receiver.sendfile(file, 2000, 13000));
  EXPECT_FALSE(m_receiver.isGoodToWrite());
  EXPECT_EQ(data.substr(2000), kov_test::recvExactly(m_pair.server.get(), 8000));
}

TEST_F(FileTransferTest, ReceiveOverANonSocketNonFileEndpointIsInvalid) {
  class Other : public kov::IOBase {
   public:
    int64_t read(void*, uint64_t) override { return -1; }
    int64_t write(const void*, uint64_t) override { return -1; }
    int sync() override { return 0; }
    int close() override { return 0; }
    int select(Mode, int) override { return 1; }
    IOBase* clone() const override { return new Other; }
  } other;
  BufferedIO io;
  ASSERT_EQ(0, io.load(other));
  kov::File file;
  EXPECT_EQ(-1, io.recvfile(file, 0, 10));
  EXPECT_EQ(BufferedIOBase::error_invalid, io.error());
  io.clear();
  EXPECT_EQ(-1, io.sendfile(file, 0, 10));
  EXPECT_EQ(BufferedIOBase::error_invalid, io.error());
}

}  // namespace
