// The volume serial that proves a file system the same across a remount, read by libblkid from
// the device or image behind the mount, and checked against the blkid program's reading of the
// image: NTFS under ntfs-3g, exFAT under exfat-fuse (before and after a remount), and none for
// a tmpfs, which has nothing behind it.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "platform/files/unique_fd.h"
#include "platform/files/volume_serial.h"
#include "tests/support/process.h"
#include "tests/support/relative_exfat_mount.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace volume_serial_test {
namespace {

constexpr uint64_t kImageSize = 16ull << 20;

// What `blkid -p` reads as the UUID of the image: the oracle.
std::string BlkidSerial(const std::string& image) {
  std::string out;
  testsupport::RunOptions options;
  options.output = &out;
  if (testsupport::runProgram({"blkid", "-p", "-s", "UUID", "-o", "value", image}, options) != 0) return "";
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

int SerialAt(const std::string& folder, std::string* serial) {
  platform::UniqueFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.valid() ? platform::VolumeSerialOf(fd.get(), serial) : errno;
}

struct SerialCase {
  const char* name;
  bool exfat;  // else NTFS
};

void PrintTo(const SerialCase& c, std::ostream* out) { *out << c.name; }

class VolumeSerial : public ::testing::TestWithParam<SerialCase> {};

TEST_P(VolumeSerial, IsTheBootSectorsAndSurvivesARemount) {
  testsupport::TempDir dir;
  std::string why;
  const std::string at = dir.file("drive");
  auto mount = GetParam().exfat ? testsupport::ScratchMount::Exfat(at, kImageSize, &why)
                                : testsupport::ScratchMount::Ntfs(at, kImageSize, &why);
  if (!mount) GTEST_SKIP() << why;
  ASSERT_EQ(0, mkdir((at + "/inner").c_str(), 0755));
  const std::string expected = BlkidSerial(at + ".img");
  ASSERT_FALSE(expected.empty());
  std::string serial;
  ASSERT_EQ(0, SerialAt(at + "/inner", &serial));
  EXPECT_EQ(expected, serial);
  ASSERT_TRUE(mount->unmount());
  ASSERT_TRUE(mount->mountAgain());
  serial.clear();
  ASSERT_EQ(0, SerialAt(at + "/inner", &serial));
  EXPECT_EQ(expected, serial);
}

INSTANTIATE_TEST_SUITE_P(Table, VolumeSerial, ::testing::Values(SerialCase{"Ntfs3g", false}, SerialCase{"Exfat", true}),
                         [](const ::testing::TestParamInfo<SerialCase>& param_info) { return param_info.param.name; });

TEST(VolumeSerialNone, ATmpfsTellsNone) {
  testsupport::TempDir dir;
  std::string why;
  auto mount = testsupport::ScratchMount::Tmpfs(dir.file("tmp"), 1 << 20, &why);
  if (!mount) GTEST_SKIP() << why;
  std::string serial;
  EXPECT_EQ(ENODATA, SerialAt(mount->path(), &serial));
}

// exfat-fuse run from /dev and given the loop device by its name alone: the mount's source is
// "loopN", a path relative to a folder the service is not in. The serial is still read, from
// the block device that the file system's device numbers name.
TEST(VolumeSerialRelative, AnExfatMountedFromARelativeDevicePathTellsItsSerial) {
  testsupport::TempDir dir;
  const std::string image = dir.file("drive.img");
  testsupport::RelativeExfatMount mount;
  const std::string why = mount.mount(image, kImageSize, dir.file("drive"));
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string expected = BlkidSerial(image);
  ASSERT_FALSE(expected.empty());
  std::string serial;
  ASSERT_EQ(0, SerialAt(dir.file("drive"), &serial));
  EXPECT_EQ(expected, serial);
}

}  // namespace
}  // namespace volume_serial_test
