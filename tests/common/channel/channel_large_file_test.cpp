/*
 * Sends a 1 GiB region of a sparse file over a channel pair in three ways: plain with a digest,
 * over TLS with a digest, and plain without one. It then compares md5sum of the target, and the
 * channel digests, with md5sum of the source. The source and a self-signed certificate are made
 * once for the suite and shared by the three tests.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "common/base/error_code.h"
#include "common/channel/channel.h"
#include "tests/common/channel/channel_test_support.h"
#include "tests/common/tls/tls_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

using channel_test::ChannelPair;
using testsupport::TempDir;

constexpr uint64_t kRegionBytes = 1ULL << 30;
// Data islands in an otherwise sparse source, so the digest covers real content without
// the test writing a whole GiB of source.
constexpr uint64_t kIslandEvery = 64ULL << 20;
// There are 16 islands of 1 MiB, one per 64 MiB, so 16 MiB of real data lie in the 1 GiB.
constexpr size_t kIslandBytes = 1 << 20;

class ByteTotalReporter : public Channel::ProgressReporter {
 public:
  void Report(uint64_t n) override { bytes += n; }
};

// md5sum's digest of the file, or "".
std::string md5sum(const std::string& path) {
  tls_test::Child child({"md5sum", path});
  std::string line;
  // md5sum prints the digest, a space and the path; the digest is whatever comes before the first
  // space, or empty if no line arrived.
  if (!child.readLine(line, 120)) return std::string();
  return line.substr(0, line.find(' '));
}

bool makeSparseSource(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = ::ftruncate(fd, static_cast<off_t>(kRegionBytes)) == 0;
  unsigned seed = 1;
  // The last island ends exactly at the end of the region.
  for (uint64_t at = 0; ok && at < kRegionBytes; at += kIslandEvery) {
    const std::string island = channel_test::pattern(kIslandBytes, seed++);
    // Islands sit 4097 bytes past each 64 MiB mark, off block alignment. For the sixteenth island,
    // at + 64 MiB reaches 1 GiB, so it moves to 1 GiB - 1 MiB.
    const uint64_t where = at + kIslandEvery >= kRegionBytes ? kRegionBytes - kIslandBytes : at + 4097;
    ok = ::pwrite(fd, island.data(), island.size(), static_cast<off_t>(where)) == static_cast<ssize_t>(island.size());
  }
  ::close(fd);
  return ok;
}

class ChannelLargeFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new TempDir;
    certs = tls_test::makeSelfSigned(*dir, "server", "localhost", "DNS:localhost");
    // If the source cannot be made, source_md5 stays empty and each transfer stops at its first
    // assert.
    if (makeSparseSource(dir->file("source"))) source_md5 = md5sum(dir->file("source"));
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }

  // Sends the whole source over a fresh channel pair and checks what arrived.
  void transfer(bool tls, bool digest) {
    ASSERT_FALSE(source_md5.empty());
    ASSERT_FALSE(certs.cert.empty());
    // The paths are set on Channel as a whole, before the pair is made and upgraded.
    Channel::SetCERTPath(certs.cert);
    Channel::SetPriKeyPath(certs.key);
    ChannelPair pair;
    ASSERT_TRUE(pair.ok);
    if (tls) {
      int client_rc = -100;
      int server_rc = -100;
      // upgrade fills both result codes; both must be ERR_OK before any data flows.
      pair.upgrade(&client_rc, &server_rc);
      ASSERT_EQ(client_rc, ERR_OK);
      ASSERT_EQ(server_rc, ERR_OK);
    }
    if (digest) {
      ASSERT_TRUE(pair.client.EnableHash(true, "md5"));
      ASSERT_TRUE(pair.server.EnableHash(true, "md5"));
    }
    ByteTotalReporter sent;
    int send_rc = -100;
    std::thread sender([&] {
      const int fd = ::open(dir->file("source").c_str(), O_RDONLY | O_CLOEXEC);
      send_rc = pair.client.Sendfile(fd, 0, kRegionBytes, &sent);
      if (send_rc == ERR_OK) send_rc = pair.client.FlushWrite(0);
      ::close(fd);
    });
    // The target is removed at the end of the transfer, so the next test's O_EXCL create does not
    // find an existing file.
    const std::string target = dir->file("target");
    const int fd = ::open(target.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ByteTotalReporter received;
    uint64_t got = 0;
    const int rc = pair.server.Recvfile(fd, 0, kRegionBytes, &received, got);
    ::close(fd);
    sender.join();

    EXPECT_EQ(send_rc, ERR_OK);
    EXPECT_EQ(rc, ERR_OK);
    EXPECT_EQ(got, kRegionBytes);
    EXPECT_EQ(sent.GetProgress(), kRegionBytes);
    EXPECT_EQ(received.GetProgress(), kRegionBytes);
    // Comparing md5sum of both files checks the whole gigabyte, holes included, not only the
    // islands.
    EXPECT_EQ(md5sum(target), source_md5);
    if (digest) {
      // The channel digests are compared as the same hex text that md5sum prints.
      EXPECT_EQ(pair.client.GetHash(), source_md5);
      EXPECT_EQ(pair.server.GetHash(), source_md5);
    }
    ::unlink(target.c_str());
  }

  static TempDir* dir;
  static tls_test::CertFiles certs;
  static std::string source_md5;
};

TempDir* ChannelLargeFile::dir = nullptr;
tls_test::CertFiles ChannelLargeFile::certs;
std::string ChannelLargeFile::source_md5;

TEST_F(ChannelLargeFile, PlainWithDigest) { transfer(false, true); }
TEST_F(ChannelLargeFile, TlsWithDigest) { transfer(true, true); }
TEST_F(ChannelLargeFile, PlainZeroCopy) { transfer(false, false); }

}  // namespace
