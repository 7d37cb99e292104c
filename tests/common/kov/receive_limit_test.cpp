// Disk full and file-size limits during a receive: both must reach the caller as such.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <memory>
#include <ostream>
#include <string>

#include "common/kov/buffered_io.h"
#include "common/kov/file.h"
#include "common/kov/socket.h"
#include "kov_test_util.h"
#include "tests/support/temp_dir.h"

namespace {

using kov::BufferedIO;
using kov::BufferedIOBase;
using kov_test::Fd;
using kov_test::kMiB;
using kov_test::kPage;

// A small tmpfs of our own, so that "disk full" never touches a real disk.
class TmpfsMount {
 public:
  TmpfsMount(const std::string& path, const char* size) : m_path(path) {
    if (::mkdir(path.c_str(), 0700) != 0) return;
    const std::string options = std::string("size=") + size + ",mode=0700";
    m_mounted = ::geteuid() == 0 && ::mount("tmpfs", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;
  ~TmpfsMount() {
    if (m_mounted) ::umount2(m_path.c_str(), MNT_DETACH);
  }
  bool mounted() const { return m_mounted; }

 private:
  std::string m_path;
  bool m_mounted = false;
};

// A lower file-size limit for this process, with SIGXFSZ ignored so that going past it is
// an EFBIG error instead of the end of the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit lower = m_old;
    lower.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_old); }

 private:
  kov_test::SignalDisposition m_signal{SIGXFSZ, SIG_IGN};
  rlimit m_old{};
};

enum class Limit { kDiskFull, kFileSize };
enum class Stage { kMappedViews, kBufferedBytes };

struct LimitCase {
  const char* name;
  Limit limit;
  Stage stage;
  int expected_error;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class ReceiveLimitTest : public ::testing::TestWithParam<LimitCase> {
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

  testsupport::TempDir m_dir;
  kov_test::SocketPair m_pair;
  BufferedIO m_receiver;
};

TEST_P(ReceiveLimitTest, IsReportedAsSuch) {
  const LimitCase& c = GetParam();
  constexpr uint64_t kHeader = 16;
  // Bytes already in the read buffer when the receive starts: more than one page, so that
  // the first write is short and only the second says why.
  constexpr uint64_t kBuffered = 2 * kPage - 192;
  constexpr uint64_t kLength = 4 * kMiB;

  std::string target_path = m_dir.file("target");
  std::unique_ptr<TmpfsMount> mount;
  if (c.limit == Limit::kDiskFull) {
    mount = std::make_unique<TmpfsMount>(m_dir.file("small"), "256k");
    if (!mount->mounted()) {
      GTEST_SKIP() << "cannot mount a tmpfs here (needs root): disk-full case not run";
    }
    target_path = m_dir.file("small/target");
    if (c.stage == Stage::kBufferedBytes) {
      // Fill the file system, then free exactly one page.
      Fd filler = openFile(m_dir.file("small/filler"));
      const std::string page(kPage, 'f');
      while (::write(filler.get(), page.data(), page.size()) == static_cast<ssize_t>(kPage)) {
      }
      ASSERT_EQ(ENOSPC, errno);
      ASSERT_EQ(0, ::ftruncate(filler.get(), static_cast<off_t>(kov_test::fileSize(filler.get()) - kPage)));
    }
  }
  Fd target = openFile(target_path);
  ASSERT_GE(target.get(), 0);

  const uint64_t early = c.stage == Stage::kBufferedBytes ? kBuffered : 0;
  ASSERT_TRUE(kov_test::sendAll(m_pair.server.get(), kov_test::patternAt(0, kHeader + early)));
  ASSERT_TRUE(kov_test::waitForPending(m_pair.client.get(), static_cast<int>(kHeader + early)));
  char header[kHeader];
  ASSERT_EQ(static_cast<int64_t>(kHeader), m_receiver.read(header, kHeader));

  kov::File file(target.get());
  int64_t result = 0;
  {
    std::unique_ptr<FileSizeLimit> limit;
    if (c.limit == Limit::kFileSize) limit = std::make_unique<FileSizeLimit>(kPage);
    result = m_receiver.recvfile(file, 0, kLength);
  }
  EXPECT_EQ(-1, result);
  EXPECT_EQ(c.expected_error, m_receiver.error());
  // The mapped receive reserved nothing it keeps: the target is as empty as before.
  if (c.stage == Stage::kMappedViews) {
    EXPECT_EQ(0u, kov_test::fileSize(target.get()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    DiskFullAndFileTooBig, ReceiveLimitTest,
    ::testing::Values(
        LimitCase{"DiskFullMapped", Limit::kDiskFull, Stage::kMappedViews, BufferedIOBase::error_nospace},
        LimitCase{"DiskFullBuffered", Limit::kDiskFull, Stage::kBufferedBytes, BufferedIOBase::error_nospace},
        LimitCase{"FileTooBigMapped", Limit::kFileSize, Stage::kMappedViews, BufferedIOBase::error_fbig},
        LimitCase{"FileTooBigBuffered", Limit::kFileSize, Stage::kBufferedBytes, BufferedIOBase::error_fbig}),
    [](const ::testing::TestParamInfo<LimitCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
