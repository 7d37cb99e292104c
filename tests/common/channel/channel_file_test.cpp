/*
 * Checks Channel's file transfer: Sendfile on one side, and Recvfile or RecvfileFallback on the
 * other, with and without a digest, at various offsets and for an empty region. The failure tests
 * cover a peer that quits midway, a target that cannot be written or outgrows its size limit, and
 * a send of more than the file holds. Each transfer runs the sender on its own thread while this
 * thread receives. It then checks the reporter totals, the exact contents of the target and, when
 * hashing, the digests on both sides.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <thread>

#include "common/base/error_code.h"
#include "common/channel/channel.h"
#include "tests/common/channel/channel_test_support.h"
#include "tests/common/tls/tls_test_support.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

using channel_test::ChannelPair;
using channel_test::digestOf;
using channel_test::fileSize;
using testsupport::TempDir;
using testsupport::readFile;
using testsupport::writeFile;

// Keeps a running total, as a transfer's owner does.
class TotalReporter : public Channel::ProgressReporter {
 public:
  // Adds to the byte total kept by the base reporter and counts the calls, so a test can tell a
  // correct total apart from progress that was never reported.
  void Report(uint64_t n) override {
    bytes += n;
    ++calls;
  }
  int calls = 0;
};

// Received files are made the way their owners make them: new, private, no links followed.
int createTarget(const std::string& path) {
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// kSystem receives with Recvfile and no digest, kDigest with Recvfile and an md5 digest on both
// ends, and kFallback with RecvfileFallback and the digest as well.
enum class Path { kSystem, kDigest, kFallback };

struct RegionCase {
  const char* name;
  Path path;
  uint64_t source_offset;
  uint64_t target_offset;
  uint64_t length;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class ChannelFileRegion : public ::testing::TestWithParam<RegionCase> {};

TEST_P(ChannelFileRegion, ArrivesWhole) {
  const RegionCase& c = GetParam();
  TempDir dir;
  // 333 extra bytes after the region check that the sender stops at its length rather than at end
  // of file.
  const std::string data = channel_test::pattern(c.source_offset + c.length + 333, 11);
  ASSERT_TRUE(writeFile(dir.file("source"), data));
  ChannelPair pair;
  ASSERT_TRUE(pair.ok);
  const bool digest = c.path != Path::kSystem;
  if (digest) {
    ASSERT_TRUE(pair.client.EnableHash(true, "md5"));
    ASSERT_TRUE(pair.server.EnableHash(true, "md5"));
  }

  TotalReporter sent;
  int send_rc = -100;
  std::thread sender([&] {
    const int fd = ::open(dir.file("source").c_str(), O_RDONLY | O_CLOEXEC);
    send_rc = pair.client.Sendfile(fd, c.source_offset, c.length, &sent);
    // The flush runs only after a successful Sendfile, so a failed send keeps its own code.
    if (send_rc == ERR_OK) send_rc = pair.client.FlushWrite(0);
    ::close(fd);
  });
  const int fd = createTarget(dir.file("target"));
  ASSERT_GE(fd, 0);
  TotalReporter received;
  uint64_t got = 0;
  int rc;
  if (c.path == Path::kFallback) {
    rc = pair.server.RecvfileFallback(fd, c.target_offset, c.length, &received);
    // RecvfileFallback has no byte-count out-parameter, so the count is read from the reporter.
    got = received.GetProgress();
  } else {
    rc = pair.server.Recvfile(fd, c.target_offset, c.length, &received, got);
  }
  ::close(fd);
  sender.join();

  EXPECT_EQ(send_rc, ERR_OK);
  EXPECT_EQ(rc, ERR_OK);
  EXPECT_EQ(got, c.length);
  EXPECT_EQ(sent.GetProgress(), c.length);
  EXPECT_EQ(received.GetProgress(), c.length);
  if (c.length > 0) {
    EXPECT_GT(sent.calls, 0);
    EXPECT_GT(received.calls, 0);
  }
  const std::string region = data.substr(c.source_offset, c.length);
  const std::string target = readFile(dir.file("target"));
  // The target starts empty, so the bytes before target_offset form a hole that reads as zeros,
  // and nothing may lie past the region.
  ASSERT_EQ(target.size(), c.target_offset + c.length);
  EXPECT_EQ(target.substr(0, c.target_offset), std::string(c.target_offset, '\0'));
  EXPECT_TRUE(target.substr(c.target_offset) == region);
  if (digest) {
    EXPECT_EQ(pair.client.GetHash(), digestOf("md5", region));
    EXPECT_EQ(pair.server.GetHash(), digestOf("md5", region));
  }
}

// The target offsets 4096 * 3 + 5, 999 and 12 are not block-aligned. SystemEmpty sends nothing,
// which is why the call counts are checked only for non-empty lengths.
INSTANTIATE_TEST_SUITE_P(
    Paths, ChannelFileRegion,
    ::testing::Values(RegionCase{"System", Path::kSystem, 1000, 0, 700000},
                      RegionCase{"SystemAtOffset", Path::kSystem, 0, 4096 * 3 + 5, 300001},
                      RegionCase{"SystemEmpty", Path::kSystem, 10, 0, 0},
                      RegionCase{"Digest", Path::kDigest, 77, 0, 700000},
                      RegionCase{"DigestAtOffset", Path::kDigest, 0, 999, 81920 * 2},
                      RegionCase{"Fallback", Path::kFallback, 5, 12, 250000}),
    [](const ::testing::TestParamInfo<RegionCase>& param_info) { return std::string(param_info.param.name); });

// A peer that sends only part of the region and goes away leaves a file of exactly what arrived.
TEST(ChannelFileFailure, MidwayLeavesExactlyTheBytesReceived) {
  // The peer is a plain accepted socket rather than a second Channel; it sends 250001 of the
  // 600000 bytes asked for, then closes.
  constexpr uint64_t kLength = 600000;
  constexpr size_t kSentBytes = 250001;
  for (const Path path : {Path::kSystem, Path::kDigest, Path::kFallback}) {
    SCOPED_TRACE(static_cast<int>(path));
    TempDir dir;
    tls_test::Listener listener;
    Channel channel;
    ASSERT_EQ(channel.Open("127.0.0.1", listener.port()), ERR_OK);
    const int peer = listener.accept();
    ASSERT_GE(peer, 0);
    if (path != Path::kSystem) {
      ASSERT_TRUE(channel.EnableHash(true, "md5"));
    }
    const std::string data = channel_test::pattern(kSentBytes, 5);
    // MSG_NOSIGNAL keeps a send to a closed socket from raising SIGPIPE in the test process.
    std::thread sender([&] {
      ::send(peer, data.data(), data.size(), MSG_NOSIGNAL);
      ::close(peer);
    });
    const int fd = createTarget(dir.file("target"));
    ASSERT_GE(fd, 0);
    TotalReporter received;
    uint64_t got = 0;
    int rc;
    if (path == Path::kFallback) {
      rc = channel.RecvfileFallback(fd, 0, kLength, &received);
      got = received.GetProgress();
    } else {
      rc = channel.Recvfile(fd, 0, kLength, &received, got);
    }
    ::close(fd);
    sender.join();
    // The short region fails with ERR_IO, yet got, the file and the digest all match exactly the
    // 250001 bytes that arrived.
    EXPECT_EQ(rc, ERR_IO);
    EXPECT_EQ(got, kSentBytes);
    EXPECT_EQ(fileSize(dir.file("target")), static_cast<long long>(kSentBytes));
    EXPECT_TRUE(readFile(dir.file("target")) == data);
    if (path != Path::kSystem) {
      EXPECT_EQ(channel.GetHash(), digestOf("md5", data));
    }
  }
}

TEST(ChannelFileFailure, DiskFullOnTheCopyPath) {
  // Every write to /dev/full fails with ENOSPC, which Recvfile must report as ERR_DISKFULL.
  const int full = ::open("/dev/full", O_RDWR | O_CLOEXEC);
  if (full < 0) GTEST_SKIP() << "no /dev/full here";
  ChannelPair pair;
  ASSERT_TRUE(pair.ok);
  // Hashing on the server puts the receive on the copy path rather than the system path.
  ASSERT_TRUE(pair.server.EnableHash(true, "md5"));
  const std::string data(200000, 'd');
  ASSERT_EQ(pair.client.Write(data.data(), data.size()), ERR_OK);
  ASSERT_EQ(pair.client.FlushWrite(0), ERR_OK);
  TotalReporter received;
  // got starts at 5 to show that the failed receive resets it to 0.
  uint64_t got = 5;
  EXPECT_EQ(pair.server.Recvfile(full, 0, data.size(), &received, got), ERR_DISKFULL);
  EXPECT_EQ(got, 0u);
  ::close(full);
}

// A file-size limit makes the target grow past what is allowed, on both receive paths.
TEST(ChannelFileFailure, FileTooBig) {
  // The target may hold 65536 bytes while 196608 are sent, so the limit is hit on either path.
  constexpr rlim_t kLimit = 65536;
  const std::string data(3 * kLimit, 'f');
  for (const bool digest : {false, true}) {
    SCOPED_TRACE(digest ? "copy path" : "system path");
    TempDir dir;
    ChannelPair pair;
    ASSERT_TRUE(pair.ok);
    if (digest) {
      ASSERT_TRUE(pair.server.EnableHash(true, "md5"));
    }
    std::thread sender([&] {
      pair.client.Write(data.data(), data.size());
      pair.client.FlushWrite(0);
    });
    const int fd = createTarget(dir.file("target"));
    ASSERT_GE(fd, 0);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the process.
    const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = kLimit;
    // The lower limit holds for the whole process, so it is set just before Recvfile and restored
    // right after it, before anything else writes.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    uint64_t got = 0;
    TotalReporter received;
    const int rc = pair.server.Recvfile(fd, 0, data.size(), &received, got);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, old_handler);
    ::close(fd);
    // Closing the server ends the sender's blocked write of the bytes that were never read, so the
    // join returns.
    pair.server.Close();
    sender.join();
    EXPECT_EQ(rc, ERR_FILE_TOO_BIG);
    EXPECT_LE(fileSize(dir.file("target")), static_cast<long long>(kLimit));
  }
}

TEST(ChannelFileFailure, SendingPastTheEndOfTheFile) {
  TempDir dir;
  ASSERT_TRUE(writeFile(dir.file("short"), std::string(1000, 's')));
  for (const bool digest : {false, true}) {
    ChannelPair pair;
    ASSERT_TRUE(pair.ok);
    if (digest) {
      ASSERT_TRUE(pair.client.EnableHash(true, "md5"));
    }
    const int fd = ::open(dir.file("short").c_str(), O_RDONLY | O_CLOEXEC);
    // The file holds 1000 bytes but 5000 are asked for; with or without a digest the send fails
    // with ERR_IO, and no reporter is needed.
    EXPECT_EQ(pair.client.Sendfile(fd, 0, 5000, nullptr), ERR_IO);
    ::close(fd);
  }
}

}  // namespace
