// Disk image files stay open on the thread between opens of the same path; each open must still
// give the file the path names now, and nothing may stay open that the machine no longer has.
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

bool isOpen(int fd) { return fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

// Descriptors of this process open on a file once at `path` and since removed or replaced.
int openOnGone(const std::string& path) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path(), error).string() == path + " (deleted)") {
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
    ASSERT_TRUE(testsupport::writeFile(dir_.file("a.img"), "A disk"));
    ASSERT_TRUE(testsupport::writeFile(dir_.file("b.img"), "B disk"));
  }
  void TearDown() override { KeepDiskFilesOnly({}); }

  // Opens `name`, reads its first byte and lets go; the descriptor number it had.
  int openOnce(const std::string& name, char* first = nullptr) {
    DiskFile disk;
    if (!OpenDiskFile(dir_.file(name), &disk)) {
      return -1;
    }
    if (first != nullptr) {
      *first = firstByte(disk);
    }
    return disk.fd->get();
  }

  TempDir dir_;
};

TEST_F(DiskFileTest, AnImageStaysOpenForTheNextOpenOfItsPath) {
  char first = 0;
  const int fd = openOnce("a.img", &first);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(first, 'A');
  EXPECT_TRUE(isOpen(fd)) << "kept after its reader let go";
  EXPECT_EQ(openOnce("a.img"), fd);
  DiskFile disk;
  ASSERT_TRUE(OpenDiskFile(dir_.file("a.img"), &disk));
  EXPECT_EQ(disk.identity.size, 6u);
  std::filesystem::resize_file(dir_.file("a.img"), 4096);
  DiskFile grown;
  ASSERT_TRUE(OpenDiskFile(dir_.file("a.img"), &grown));
  EXPECT_EQ(grown.fd->get(), fd);
  EXPECT_EQ(grown.identity.size, 4096u) << "the length as the file has it now";
}

TEST_F(DiskFileTest, AReplacedOrRemovedImageIsLetGo) {
  const int fd = openOnce("a.img");
  ASSERT_GE(fd, 0);
  ASSERT_EQ(std::rename(dir_.file("b.img").c_str(), dir_.file("a.img").c_str()), 0);
  char first = 0;
  const int replaced = openOnce("a.img", &first);
  ASSERT_GE(replaced, 0);
  EXPECT_EQ(first, 'B') << "the file the path names now";
  EXPECT_EQ(openOnGone(dir_.file("a.img")), 0) << "the replaced file is closed";

  std::filesystem::remove(dir_.file("a.img"));
  DiskFile disk;
  errno = 0;
  EXPECT_FALSE(OpenDiskFile(dir_.file("a.img"), &disk));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(openOnGone(dir_.file("a.img")), 0) << "a removed disk is not held open";
}

TEST_F(DiskFileTest, OnlyTheMachinesDisksStayOpen) {
  const int a = openOnce("a.img");
  DiskFile b;
  ASSERT_TRUE(OpenDiskFile(dir_.file("b.img"), &b));
  KeepDiskFilesOnly({dir_.file("b.img")});
  EXPECT_FALSE(isOpen(a));
  EXPECT_TRUE(isOpen(b.fd->get()));
  const int bFd = b.fd->get();
  KeepDiskFilesOnly({});
  EXPECT_TRUE(isOpen(bFd)) << "a reader still holds it";
  EXPECT_EQ(firstByte(b), 'B');
  b = DiskFile();
  EXPECT_FALSE(isOpen(bFd));
}

// Within a view each path is looked up once: a replacement made meanwhile shows after it.
TEST_F(DiskFileTest, AViewSeesEachDiskAsItFirstLookedAtIt) {
  char first = 0;
  {
    const DiskFileView view;
    const int fd = openOnce("a.img", &first);
    EXPECT_EQ(first, 'A');
    ASSERT_EQ(std::rename(dir_.file("b.img").c_str(), dir_.file("a.img").c_str()), 0);
    {
      const DiskFileView nested;
      EXPECT_EQ(openOnce("a.img", &first), fd);
      EXPECT_EQ(first, 'A');
    }
    EXPECT_EQ(openOnce("a.img", &first), fd) << "the outer view still stands";
  }
  openOnce("a.img", &first);
  EXPECT_EQ(first, 'B');
}

TEST_F(DiskFileTest, EachThreadKeepsItsOwn) {
  const int mine = openOnce("a.img");
  int theirs = -1;
  bool theirsOpenAtEnd = true;
  std::thread other([&] {
    theirs = openOnce("a.img");
    theirsOpenAtEnd = isOpen(theirs);
  });
  other.join();
  EXPECT_NE(theirs, mine);
  EXPECT_TRUE(theirsOpenAtEnd);
  EXPECT_FALSE(isOpen(theirs)) << "closed when its thread ended";
  EXPECT_TRUE(isOpen(mine));
}

TEST_F(DiskFileTest, ADeviceIsOpenedAnewEachTime) {
  DiskFile device;
  ASSERT_TRUE(OpenDiskFile("/dev/zero", &device));
  const int fd = device.fd->get();
  device = DiskFile();
  EXPECT_FALSE(isOpen(fd));
}

}  // namespace
}  // namespace platform
