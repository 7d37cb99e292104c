// A disk is opened once per view and nothing stays open after it: a descriptor left open on a
// disk image would keep its file system from being unmounted.
#include "platform/volume/disk_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testsupport::TempDir;

// Descriptors of this process open on the file at `path`, or on one there since removed or
// replaced.
int openOn(const std::string& path) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (target == path || target == path + " (deleted)") {
      ++count;
    }
  }
  return count;
}

// The first byte of the disk as read through its descriptor.
char firstByte(const DiskFile& disk) {
  char c = 0;
  return pread(disk.fd->get(), &c, 1, 0) == 1 ? c : '\0';
}

class DiskFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::writeFile(a_, "A disk"));
    ASSERT_TRUE(testsupport::writeFile(b_, "B disk"));
  }

  TempDir dir_;
  const std::string a_ = dir_.file("a.img");
  const std::string b_ = dir_.file("b.img");
};

TEST_F(DiskFileTest, OutsideAViewEachOpenIsItsOwnAndClosesWithItsReader) {
  DiskFile first;
  DiskFile second;
  ASSERT_TRUE(OpenDiskFile(a_, &first));
  ASSERT_TRUE(OpenDiskFile(a_, &second));
  EXPECT_NE(first.fd->get(), second.fd->get());
  EXPECT_EQ(first.identity.size, 6u);
  EXPECT_EQ(firstByte(first), 'A');
  EXPECT_EQ(openOn(a_), 2);
  first = DiskFile();
  second = DiskFile();
  EXPECT_EQ(openOn(a_), 0);
  errno = 0;
  EXPECT_FALSE(OpenDiskFile(dir_.file("missing.img"), &first));
  EXPECT_EQ(errno, ENOENT);
}

// A folder opens for reading but is no disk: refused as one, with nothing left open.
TEST_F(DiskFileTest, AFolderIsNoDisk) {
  const std::string folder = dir_.file("folder.img");
  std::filesystem::create_directory(folder);
  DiskFile disk;
  errno = 0;
  EXPECT_FALSE(OpenDiskFile(folder, &disk));
  EXPECT_EQ(errno, EISDIR);
  EXPECT_FALSE(disk.fd);
  EXPECT_EQ(openOn(folder), 0);
}

// Within a view each path is opened once, and a replacement made meanwhile shows after it.
TEST_F(DiskFileTest, AViewOpensEachDiskOnceAndClosesItAtItsEnd) {
  {
    const DiskFileView view;
    DiskFile disk;
    ASSERT_TRUE(OpenDiskFile(a_, &disk));
    const int fd = disk.fd->get();
    disk = DiskFile();
    EXPECT_EQ(openOn(a_), 1) << "held by the view";
    ASSERT_EQ(std::rename(b_.c_str(), a_.c_str()), 0);
    {
      const DiskFileView nested;
      ASSERT_TRUE(OpenDiskFile(a_, &disk));
      EXPECT_EQ(disk.fd->get(), fd);
      EXPECT_EQ(firstByte(disk), 'A');
    }
    ASSERT_TRUE(OpenDiskFile(a_, &disk));
    EXPECT_EQ(disk.fd->get(), fd) << "the outer view still stands";
    disk = DiskFile();
  }
  EXPECT_EQ(openOn(a_), 0) << "nothing stays open after the view";
  DiskFile disk;
  ASSERT_TRUE(OpenDiskFile(a_, &disk));
  EXPECT_EQ(firstByte(disk), 'B');
}

TEST_F(DiskFileTest, AReaderKeepsItsDiskOpenPastTheView) {
  DiskFile kept;
  {
    const DiskFileView view;
    ASSERT_TRUE(OpenDiskFile(a_, &kept));
  }
  EXPECT_EQ(openOn(a_), 1);
  EXPECT_EQ(firstByte(kept), 'A');
  kept = DiskFile();
  EXPECT_EQ(openOn(a_), 0);
}

TEST_F(DiskFileTest, AViewBelongsToItsThread) {
  const DiskFileView view;
  DiskFile mine;
  ASSERT_TRUE(OpenDiskFile(a_, &mine));
  int theirs = -1;
  std::thread other([&] {
    DiskFile disk;
    if (OpenDiskFile(a_, &disk)) theirs = disk.fd->get();
  });
  other.join();
  EXPECT_NE(theirs, -1);
  EXPECT_NE(theirs, mine.fd->get());
  mine = DiskFile();
  EXPECT_EQ(openOn(a_), 1) << "only the view's own";
}

}  // namespace
}  // namespace platform
