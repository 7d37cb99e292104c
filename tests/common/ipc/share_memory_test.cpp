// The block in which the service publishes its loopback port.
#include "platform/shm/share_memory.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "tests/support/process.h"

namespace {

// In little-endian order its bytes are 01 C0 00 00, so a byte-swapped write would show up in the
// dump checks.
constexpr uint32_t kPort = 49153;
// A user and group id other than root's, used for fchown and for the forked child's setuid and
// setgid.
constexpr uid_t kOtherUid = 65534;

// A block name of its own for each test, given through the environment as the programs get it.
class ShareMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The pid and a counter give each test its own name, which is set in the environment with
    // overwrite, the way the programs receive it.
    name_ = "/harbrix-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    ::setenv(ShareMemory::kNameVariable, name_.c_str(), 1);
  }
  void TearDown() override {
    ::shm_unlink(name_.c_str());
    ::unsetenv(ShareMemory::kNameVariable);
  }

  // A block made by hand, as another program or a crashed service would leave it.
  int MakeRaw(mode_t mode, off_t size) {
    // O_EXCL makes creation fail if the name already exists. The mode passed to shm_open is
    // filtered by the umask, so fchmod then sets the exact mode requested. The caller closes the
    // returned descriptor.
    const int fd = ::shm_open(name_.c_str(), O_RDWR | O_CREAT | O_EXCL, mode);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(0, ::fchmod(fd, mode));
    EXPECT_EQ(0, ::ftruncate(fd, size));
    return fd;
  }

  std::string name_;
};

TEST_F(ShareMemoryTest, ThePortIsPublishedLittleEndianAtOffsetZeroForOtherProcesses) {
  ShareMemory service;
  ASSERT_EQ(0, service.Create());
  ASSERT_EQ(0, service.WritePort(kPort));
  EXPECT_EQ(name_, service.MappedName());

  // Another program reads the raw bytes: 49153 is C001 hex.
  const std::string shm_file = "/dev/shm" + name_;
  if (::access(shm_file.c_str(), R_OK) == 0) {
    std::string dump;
    testsupport::runProgram({"od", "-An", "-tx1", "-v", shm_file}, &dump);
    std::string compact;
    for (char c : dump) {
      if (c != ' ' && c != '\n') compact.push_back(c);
    }
    // 64 hex digits make 32 bytes: the port's four little-endian bytes followed by zeros. The size
    // check that follows expects kDefaultSize to match.
    EXPECT_EQ("01c00000" + std::string(56, '0'), compact);
    struct stat st{};
    ASSERT_EQ(0, ::stat(shm_file.c_str(), &st));
    EXPECT_EQ(static_cast<off_t>(ShareMemory::kDefaultSize), st.st_size);
    // Only the owner may write, while every other user may read.
    EXPECT_EQ(0644u, st.st_mode & 0777);
  }

  // Another process reads it through its own reader.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ShareMemory gui;
    uint32_t port = 0;
    const bool ok = gui.Connect() == 0 && gui.ReadPort(&port) == 0 && port == kPort;
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(child, ::waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
}

TEST_F(ShareMemoryTest, AReaderCanReadButNotWriteAndNotPastTheBlock) {
  ShareMemory service;
  ASSERT_EQ(0, service.Create());
  ASSERT_EQ(0, service.WritePort(kPort));
  ShareMemory reader;
  ASSERT_EQ(0, reader.Connect());
  unsigned char bytes[4] = {};
  ASSERT_EQ(0, reader.Read(bytes, sizeof(bytes)));
  EXPECT_EQ(0x01, bytes[0]);
  EXPECT_EQ(0xC0, bytes[1]);
  EXPECT_EQ(0x00, bytes[2]);
  EXPECT_EQ(0x00, bytes[3]);
  // A reader's mapping refuses writes. Reads and writes one byte beyond kDefaultSize fail on both
  // sides.
  EXPECT_EQ(-1, reader.Write(bytes, sizeof(bytes)));
  EXPECT_EQ(-1, reader.WritePort(1));
  unsigned char too_many[ShareMemory::kDefaultSize + 1];
  EXPECT_EQ(-1, reader.Read(too_many, sizeof(too_many)));
  EXPECT_EQ(-1, service.Write(too_many, sizeof(too_many)));
  uint32_t port = 0;
  ASSERT_EQ(0, reader.ReadPort(&port));
  EXPECT_EQ(kPort, port);
}

TEST_F(ShareMemoryTest, WithoutAServiceThereIsNothingToConnectTo) {
  ShareMemory reader;
  EXPECT_EQ(-1, reader.Connect());
  uint32_t port = 0;
  EXPECT_EQ(-1, reader.ReadPort(&port));
  // The service's stop removes the block.
  {
    // Destroying the service at the end of the scope removes the block, so the reader's next
    // Connect finds nothing.
    ShareMemory service;
    ASSERT_EQ(0, service.Create());
    ASSERT_EQ(0, reader.Connect());
    reader.Close();
  }
  EXPECT_EQ(-1, reader.Connect());
}

TEST_F(ShareMemoryTest, AStaleBlockIsReplacedByAFreshOne) {
  // Owner-only, eight bytes long and filled with text. Create still succeeds, and afterwards a
  // reader sees kDefaultSize zero bytes in place of the old content.
  const int stale = MakeRaw(0600, 8);
  ASSERT_GE(stale, 0);
  ASSERT_EQ(8, ::write(stale, "garbage!", 8));
  ::close(stale);

  ShareMemory service;
  ASSERT_EQ(0, service.Create());
  ShareMemory reader;
  ASSERT_EQ(0, reader.Connect());
  unsigned char block[ShareMemory::kDefaultSize];
  ASSERT_EQ(0, reader.Read(block, sizeof(block)));
  for (unsigned char b : block) EXPECT_EQ(0, b);  // a reader before the write sees port 0
}

TEST_F(ShareMemoryTest, ABlockOthersCouldWriteIsNotTrusted) {
  // A block with mode 0666 has the full size but can be written by everyone, and Connect refuses
  // it with EPERM.
  const int fd = MakeRaw(0666, ShareMemory::kDefaultSize);
  ASSERT_GE(fd, 0);
  ShareMemory reader;
  EXPECT_EQ(-1, reader.Connect());
  EXPECT_EQ(EPERM, errno);
  ::close(fd);
}

TEST_F(ShareMemoryTest, ABlockShorterThanExpectedIsNotMapped) {
  // Two bytes is less than kDefaultSize, so Connect refuses to map it.
  const int fd = MakeRaw(0644, 2);
  ASSERT_GE(fd, 0);
  ShareMemory reader;
  EXPECT_EQ(-1, reader.Connect());
  ::close(fd);
}

TEST_F(ShareMemoryTest, ABlockOwnedByAnotherUserIsRefused) {
  // Only root may give the block to another user with fchown.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the block to another user";
  ShareMemory service;
  ASSERT_EQ(0, service.Create());
  ASSERT_EQ(0, service.WritePort(kPort));
  const int fd = ::shm_open(name_.c_str(), O_RDWR, 0);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(0, ::fchown(fd, kOtherUid, kOtherUid));
  ::close(fd);
  ShareMemory reader;
  EXPECT_EQ(-1, reader.Connect());
  EXPECT_EQ(EPERM, errno);
}

TEST_F(ShareMemoryTest, AnOrdinaryUserReadsTheServiceBlockButCannotWriteIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the service side";
  ShareMemory service;
  ASSERT_EQ(0, service.Create());
  ASSERT_EQ(0, service.WritePort(kPort));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group is dropped first, because after setuid a non-root process can no longer change its
    // group. Exit code 2 marks a failure to drop privileges.
    if (::setgid(kOtherUid) != 0 || ::setuid(kOtherUid) != 0) ::_exit(2);
    ShareMemory gui;
    uint32_t port = 0;
    const bool reads = gui.Connect() == 0 && gui.ReadPort(&port) == 0 && port == kPort;
    // The 0644 mode lets this user read the port, while WritePort must fail.
    const bool cannot_write = gui.WritePort(1) == -1;
    ::_exit(reads && cannot_write ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(child, ::waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
}

TEST_F(ShareMemoryTest, NamesAreChecked) {
  ShareMemory block;
  // A valid name starts with '/' and has exactly one part after it. A name set here overrides the
  // one from the environment.
  EXPECT_EQ(-1, block.SetMappedName("no-slash"));
  EXPECT_EQ(-1, block.SetMappedName("/two/parts"));
  EXPECT_EQ(-1, block.SetMappedName("/"));
  EXPECT_EQ(0, block.SetMappedName(name_ + "-explicit"));
  EXPECT_EQ(name_ + "-explicit", block.MappedName());
  ASSERT_EQ(0, block.Create());
  block.Close();
  ::unsetenv(ShareMemory::kNameVariable);
  // Without the variable, a new ShareMemory uses kDefaultName.
  EXPECT_EQ(ShareMemory::kDefaultName, ShareMemory().MappedName());
  ::setenv(ShareMemory::kNameVariable, "bad/name", 1);
  ShareMemory from_env;
  // An invalid name from the environment makes Create fail, and SetBuffSize fails as well.
  EXPECT_EQ(-1, from_env.Create());
  EXPECT_EQ(-1, from_env.SetBuffSize(3));
}

}  // namespace
