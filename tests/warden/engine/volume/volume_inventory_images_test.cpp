/*
 * Builds a GPT and an MBR disk image once for the suite and describes them to the agent in a
 * machine file named by WARDEN_MACHINE. It then checks that VolumeInfoManager classifies their
 * volumes as the expected table says, cross-checked against platform::ListVolumes. SetUpTestSuite
 * prepares the shared folder, and each test's SetUp refuses to run unless that worked, then starts
 * a file logger and sets two environment variables for the test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "platform/volume/volume.h"
#include "tests/support/disk_images.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "warden/engine/volume/volume_info_manager.h"
#include "warden/state/service_state.h"

namespace {

using testsupport::ScopedEnv;
using testsupport::TempDir;

constexpr int kSystem = VolumeRecord::kSystemPartition;
constexpr int kData = VolumeRecord::kBasicDataPartition;

// The platform's volumes of a GPT and an MBR disk image, with C:\ on the GPT disk's first NTFS
// partition and H:\ on the MBR disk's second logical one.
class VolumeInventoryImagesTest : public ::testing::Test {
 protected:
  // On any failure the reason stays in error_, which every SetUp asserts empty, so each test fails
  // with that text. Without the tools it returns before machine.json is written.
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    if (!testsupport::haveDiskTools()) {
      error_ = "sgdisk, sfdisk, mkfs.vfat or mkntfs is not installed";
      return;
    }
    const std::string gpt = dir_->file("gpt.img"), mbr = dir_->file("mbr.img");
    // The MBR image is made only after the GPT one succeeded; error_ is cleared only when both
    // succeed, otherwise it keeps the failing maker's text or its initial one.
    if (testsupport::makeGptTestDisk(gpt, &error_) && testsupport::makeMbrTestDisk(mbr, &error_)) {
      error_.clear();
    }
    std::ofstream(dir_->file("machine.json"))
        << "{\"disks\": [{\"path\": \"" << gpt << "\", \"partitions\": [{\"number\": 3, "
        << "\"mount_paths\": [\"C:\\\\\"]}]}, {\"path\": \"" << mbr << "\", \"partitions\": "
        << "[{\"number\": 6, \"mount_paths\": [\"H:\\\\\"]}]}]}";
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(error_.empty()) << error_;
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_->file("log.txt"), "", 5,
                                    Logger::ThreadSafe));
    machine_ = std::make_unique<ScopedEnv>("WARDEN_MACHINE", dir_->file("machine.json"));
    system_drive_ = std::make_unique<ScopedEnv>("SystemDrive", "C:");
  }
  void TearDown() override { Logger::Destroy(); }

  static TempDir* dir_;
  static std::string error_;
  std::unique_ptr<ScopedEnv> machine_, system_drive_;
};

TempDir* VolumeInventoryImagesTest::dir_ = nullptr;
std::string VolumeInventoryImagesTest::error_ = "not made";

TEST_F(VolumeInventoryImagesTest, GptAndMbrVolumesAreClassifiedAsSpecified) {
  VolumeInfoManager manager;
  ASSERT_EQ(manager.initialize(), 0);
  const std::vector<VolumeRecord> basic = manager.getBasicVolumes();
  // The reserved partition (the GPT disk's second) gets no volume device on Windows: it is
  // not among the volumes, and the device numbers after it skip its number.
  ASSERT_EQ(basic.size(), 8u);
  struct Expect {
    int device;
    int attribute;
    bool mbr, primary;
    const char* file_system;
    const char* label;
    const char* alias;
  } expected[] = {
      {1, kSystem, false, true, "FAT32", "ESP", "SystemVolume1"},
      {3, kSystem | kData, false, true, "NTFS", "System", "C:\\"},
      {4, kData, false, true, "NTFS", "Data", "SystemVolume2"},
      // The unformatted partition has no file system: native view only.
      {5, kData, false, false, "", "", "SystemVolume3"},
      {6, kSystem, true, true, "NTFS", "Boot", "SystemVolume4"},
      {7, 0, true, true, "FAT", "SMALL", "SystemVolume5"},
      {8, 0, true, false, "NTFS", "LogA", "SystemVolume6"},
      {9, 0, true, false, "NTFS", "LogB", "H:\\"},
  };
  std::vector<platform::Volume> volumes;
  ASSERT_EQ(platform::ListVolumes(&volumes), 0);
  ASSERT_EQ(volumes.size(), basic.size());
  // The three lists are walked in step, so the i-th record matches the i-th platform volume and
  // the i-th expected row.
  for (size_t i = 0; i < basic.size(); ++i) {
    const VolumeRecord& r = basic[i];
    const Expect& e = expected[i];
    SCOPED_TRACE(r.device_name);
    EXPECT_EQ(r.device_name, "\\Device\\HarddiskVolume" + std::to_string(e.device));
    EXPECT_EQ(r.attribute, e.attribute);
    EXPECT_EQ(r.is_mbr, e.mbr);
    EXPECT_EQ(r.is_primary_partition, e.primary);
    EXPECT_EQ(r.file_system, e.file_system);
    EXPECT_EQ(r.volume_label, e.label);
    EXPECT_EQ(r.alias_name, e.alias);
    // Only volumes with a file system expect type 7 and the platform's volume name; the
    // unformatted one expects -1 and an empty name.
    EXPECT_EQ(r.device_type, *e.file_system ? 7 : -1);
    EXPECT_EQ(r.volume_name, *e.file_system ? volumes[i].name : "");
    ASSERT_EQ(r.disk_extents.size(), 1u);
    EXPECT_EQ(r.disk_extents[0].partition_number, volumes[i].partitionNumber);
    EXPECT_EQ(r.disk_extents[0].offset, volumes[i].offset);
  }
  EXPECT_FALSE(manager.isSystemDiskMbr());
  const auto layout = manager.getDiskLayout();
  // One entry per image: GPT devices 1, 3, 4 and 5, and MBR devices 6 to 9.
  ASSERT_EQ(layout.size(), 2u);
  EXPECT_EQ(layout.at(0).size(), 4u);
  EXPECT_EQ(layout.at(1).size(), 4u);
  std::vector<std::string> mounted;
  for (const VolumeRecord& r : manager.getMountedVolumes()) mounted.push_back(r.mount_path);
  EXPECT_EQ(mounted, (std::vector<std::string>{"C:\\", "H:\\"}));
  // volumes[2] is device 4, the GPT Data volume, which has no mount path in machine.json.
  EXPECT_EQ(manager.getAliasName(volumes[2].name), "SystemVolume2");
}

}  // namespace
