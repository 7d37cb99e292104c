// A disk the description names twice (the same path, a link to it, another device node of it, a
// loop device over it) is read once, and a mount path stays with the first partition that names
// it; what was left out is said.
#include "platform/volume/machine_disks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/loop_device.h"
#include "tests/support/temp_dir.h"

namespace machine_disks_test {

platform::DiskDescription diskAt(const std::string& path, std::map<int, std::vector<std::string>> mounts = {}) {
  platform::DiskDescription disk;
  disk.path = path;
  disk.mountPaths = std::move(mounts);
  return disk;
}

std::vector<std::string> pathsOf(const std::vector<platform::DiskDescription>& disks) {
  std::vector<std::string> out;
  for (const platform::DiskDescription& disk : disks) out.push_back(disk.path);
  return out;
}

class DistinctDisksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    image_ = dir_.file("disk0.raw");
    other_ = dir_.file("disk1.raw");
    std::ofstream(image_).put('0');
    std::ofstream(other_).put('1');
    ASSERT_EQ(0, ::symlink(image_.c_str(), dir_.file("link.raw").c_str()));
  }

  testsupport::TempDir dir_;
  std::string image_;
  std::string other_;
};

TEST_F(DistinctDisksTest, ADiskNamedAgainIsLeftOutAndSaid) {
  const struct {
    const char* name;
    std::string again;
  } cases[] = {
      {"the same path", image_},
      {"a link to it", dir_.file("link.raw")},
      {"another spelling of its path", dir_.path() + "/./disk0.raw"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<platform::RepeatedEntry> repeats;
    const auto disks = platform::DistinctDisks({diskAt(image_), diskAt(other_), diskAt(c.again)}, &repeats);
    EXPECT_EQ(pathsOf(disks), (std::vector<std::string>{image_, other_}));
    ASSERT_EQ(1u, repeats.size());
    EXPECT_EQ("disks[2] ('" + c.again + "')", repeats[0].repeat);
    EXPECT_EQ("disks[0] ('" + image_ + "')", repeats[0].first);
  }
}

// Two device nodes of one block device are one disk, and so is a link to one (as under
// /dev/disk/by-id); a missing image counts by its path.
TEST_F(DistinctDisksTest, BlockDevicesCompareByTheirDeviceNumber) {
  const std::string node = dir_.file("blk");
  if (::mknod(node.c_str(), S_IFBLK | 0600, ::makedev(7, 200)) != 0 ||
      ::mknod(dir_.file("blk2").c_str(), S_IFBLK | 0600, ::makedev(7, 200)) != 0) {
    GTEST_SKIP() << "no device nodes here";
  }
  ASSERT_EQ(0, ::symlink("blk2", dir_.file("by-id").c_str()));  // relative, as those links are
  std::vector<platform::RepeatedEntry> repeats;
  const std::string missing = dir_.file("not-yet.raw");
  const auto disks = platform::DistinctDisks(
      {diskAt(node), diskAt(dir_.file("blk2")), diskAt(missing), diskAt(dir_.file("by-id")), diskAt(missing)},
      &repeats);
  EXPECT_EQ(pathsOf(disks), (std::vector<std::string>{node, missing}));
  EXPECT_EQ(3u, repeats.size());
}

// A loop device over the whole of a listed image is that image again, on either side of it; one
// over part of it (an offset) is a disk of its own.
TEST_F(DistinctDisksTest, ALoopDeviceOverAListedImageIsThatImage) {
  ASSERT_EQ(0, ::truncate(image_.c_str(), 1 << 20));
  std::string why;
  const auto whole = testsupport::LoopDevice::over(image_, {}, &why);
  if (!whole) GTEST_SKIP() << why;
  const auto part = testsupport::LoopDevice::over(image_, {"--offset", "4096"}, &why);
  ASSERT_TRUE(part) << why;
  std::vector<platform::RepeatedEntry> repeats;
  auto disks = platform::DistinctDisks({diskAt(image_), diskAt(whole->path()), diskAt(part->path())}, &repeats);
  EXPECT_EQ(pathsOf(disks), (std::vector<std::string>{image_, part->path()}));
  ASSERT_EQ(1u, repeats.size());
  EXPECT_EQ("disks[1] ('" + whole->path() + "')", repeats[0].repeat);
  EXPECT_EQ("disks[0] ('" + image_ + "')", repeats[0].first);

  disks = platform::DistinctDisks({diskAt(whole->path()), diskAt(dir_.file("link.raw"))});
  EXPECT_EQ(pathsOf(disks), (std::vector<std::string>{whole->path()}));
}

// A mount path stays with the first partition that names it, also across disks and in another
// case; the later one keeps its other mount paths.
TEST_F(DistinctDisksTest, AMountPathStaysWithItsFirstPartition) {
  std::vector<platform::RepeatedEntry> repeats;
  const auto disks = platform::DistinctDisks(
      {diskAt(image_, {{1, {"C:\\"}}, {2, {"D:\\data\\"}}}), diskAt(other_, {{1, {"c:\\", "E:\\"}}, {3, {"D:\\DATA\\"}}})},
      &repeats);
  ASSERT_EQ(2u, disks.size());
  EXPECT_EQ((std::vector<std::string>{"C:\\"}), disks[0].mountPaths.at(1));
  EXPECT_EQ((std::vector<std::string>{"E:\\"}), disks[1].mountPaths.at(1));
  EXPECT_TRUE(disks[1].mountPaths.at(3).empty());
  ASSERT_EQ(2u, repeats.size());
  EXPECT_EQ("mount path c:\\ of disks[1] partition 1", repeats[0].repeat);
  EXPECT_EQ("disks[0] partition 1", repeats[0].first);
  EXPECT_EQ("mount path D:\\DATA\\ of disks[1] partition 3", repeats[1].repeat);
  EXPECT_EQ("disks[0] partition 2", repeats[1].first);
}

// The mount paths of a disk left out go with it, unsaid: the disk's line says it.
TEST_F(DistinctDisksTest, ARepeatedDisksMountPathsGoWithIt) {
  std::vector<platform::RepeatedEntry> repeats;
  const auto disks =
      platform::DistinctDisks({diskAt(image_, {{1, {"C:\\"}}}), diskAt(dir_.file("link.raw"), {{1, {"C:\\"}}})}, &repeats);
  ASSERT_EQ(1u, disks.size());
  EXPECT_EQ(1u, repeats.size());
}

}  // namespace machine_disks_test
