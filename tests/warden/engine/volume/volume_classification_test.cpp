/*
 * Runs VolumeInfoManager over a FakeVolumeSource built from hand-made Win32 and native views and
 * checks how it merges, classifies, orders and lays out volumes, marks the system drive, leaves
 * out removable disks and fails when a view fails. Each test fills source_ through reset, and
 * initialize moves it into a new manager, so source_ is empty until the next reset. Log assertions
 * read the file logger that SetUp opens with a debug settings file. VolumeRecord::fromVolumeEntry
 * is also checked alone for copying fields and converting UTF-16 text to UTF-8.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/volume/fake_volume_source.h"
#include "warden/engine/volume/volume_info_manager.h"

namespace volumetest {
namespace {

constexpr uint64_t kMiB = 1 << 20;
// The system-drive volume is expected to carry both flags ORed together.
constexpr int kSystem = VolumeRecord::kSystemPartition;
constexpr int kData = VolumeRecord::kBasicDataPartition;

// A machine of hand-made views:
//  disk 0, GPT: Volume1 ESP (unmounted), Volume2 C:\, Volume10 unmounted data;
//  disk 1, MBR: Volume3 active primary at 1 MiB (E:\), Volume4 logical at 200 MiB (F:\),
//               Volume5 primary at 100 MiB (G:\), listed out of offset order;
//  a spanned volume D:\ over disks 0 and 1 (Volume6; the native view has no extent for it);
//  a native-only volume on disk 0 (Volume7) and a volume on a negative disk (Volume8).
class VolumeClassificationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written before Logger::Initialize, which is given this file as its debug settings.
    std::ofstream(dir_.file("service.debug")) << "volume_info = 6\n";
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"),
                                    dir_.file("service.debug"), 5, Logger::ThreadSafe));
    reset();
  }
  // A fresh source with the views above.
  void reset() {
    // A new source each time, because initialize moves the previous one away.
    source_ = std::make_unique<FakeVolumeSource>();
    FakeVolumeSource& s = *source_;
    // Eight Win32 entries: Volume7 is absent, Volume8 lies on disk -1 and Volume6 spans disks 0
    // and 1.
    s.win32 = {
        win32Entry(u"\\Device\\HarddiskVolume1", u"esp", u"", {extent(0, 0, 1 * kMiB, 100 * kMiB)}),
        win32Entry(u"\\Device\\HarddiskVolume2", u"c", u"C:\\", {extent(0, 0, 117 * kMiB, 400 * kMiB)}),
        win32Entry(u"\\Device\\HarddiskVolume10", u"data", u"", {extent(0, 0, 600 * kMiB, 50 * kMiB)}),
        win32Entry(u"\\Device\\HarddiskVolume3", u"e", u"E:\\", {extent(1, 0, 1 * kMiB, 50 * kMiB)}),
        win32Entry(u"\\Device\\HarddiskVolume4", u"f", u"F:\\", {extent(1, 0, 200 * kMiB, 50 * kMiB)}),
        win32Entry(u"\\Device\\HarddiskVolume5", u"g", u"G:\\", {extent(1, 0, 100 * kMiB, 50 * kMiB)}),
        win32Entry(u"\\Device\\HarddiskVolume6", u"d", u"D:\\",
                   {extent(0, 0, 700 * kMiB, 10 * kMiB), extent(1, 0, 300 * kMiB, 10 * kMiB)}),
        win32Entry(u"\\Device\\HarddiskVolume8", u"neg", u"", {extent(-1, 0, 0, kMiB)}),
    };
    // The native view has no Volume8, no extent for Volume6, and the partition numbers the records
    // are expected to end up with.
    s.nt = {
        ntEntry(u"\\Device\\HarddiskVolume1", false, kSystem, {extent(0, 1, 1 * kMiB, 100 * kMiB)}),
        ntEntry(u"\\Device\\HarddiskVolume2", false, kData, {extent(0, 3, 117 * kMiB, 400 * kMiB)}),
        ntEntry(u"\\Device\\HarddiskVolume10", false, kData, {extent(0, 4, 600 * kMiB, 50 * kMiB)}),
        ntEntry(u"\\Device\\HarddiskVolume3", true, kSystem, {extent(1, 1, 1 * kMiB, 50 * kMiB)}),
        ntEntry(u"\\Device\\HarddiskVolume4", true, 0, {extent(1, 5, 200 * kMiB, 50 * kMiB)}),
        ntEntry(u"\\Device\\HarddiskVolume5", true, 0, {extent(1, 2, 100 * kMiB, 50 * kMiB)}),
        ntEntry(u"\\Device\\HarddiskVolume6", false, 0, {}),
        ntEntry(u"\\Device\\HarddiskVolume7", false, kData, {extent(0, 5, 800 * kMiB, 10 * kMiB)}),
    };
    // These entries pair the disk and offset of Volume3 (1, 1 MiB), Volume5 (1, 100 MiB) and
    // Volume1 (0, 1 MiB).
    s.primaries = {{1, 1 * kMiB}, {1, 100 * kMiB}, {0, 1 * kMiB}};
    // Both disks answer "not removable"; erasing a disk here makes its check fail.
    s.removable = {{0, false}, {1, false}};
  }
  void TearDown() override { Logger::Destroy(); }

  // Without a reset in between, a second call would hand over an empty source.
  int initialize() {
    manager_ = std::make_unique<VolumeInfoManager>(std::move(source_));
    return manager_->initialize();
  }
  std::string log() const { return testsupport::readFile(dir_.file("log.txt")); }

  // Linear search returning the first record with that device name, or null.
  static const VolumeRecord* byDevice(const std::vector<VolumeRecord>& list,
                                      const std::string& device) {
    for (const VolumeRecord& r : list) {
      if (r.device_name == device) return &r;
    }
    return nullptr;
  }

  testsupport::TempDir dir_;
  std::unique_ptr<FakeVolumeSource> source_;  // handed to the manager by initialize
  std::unique_ptr<VolumeInfoManager> manager_;
};

// Sorting by UTF-16 puts Volume10 between Volume1 and Volume2; Volume8 on disk -1 is gone and
// Volume6, over two disks, is the only dynamic volume.
TEST_F(VolumeClassificationTest, MergedVolumesAreClassifiedInDeviceNameOrder) {
  ASSERT_EQ(initialize(), 0);
  const std::vector<VolumeRecord> basic = manager_->getBasicVolumes();
  std::vector<std::string> devices;
  for (const VolumeRecord& r : basic) devices.push_back(r.device_name);
  // UTF-16 order; the spanned volume is dynamic, the negative disk is dropped.
  EXPECT_EQ(devices, (std::vector<std::string>{
                         "\\Device\\HarddiskVolume1", "\\Device\\HarddiskVolume10",
                         "\\Device\\HarddiskVolume2", "\\Device\\HarddiskVolume3",
                         "\\Device\\HarddiskVolume4", "\\Device\\HarddiskVolume5",
                         "\\Device\\HarddiskVolume7"}));
  const std::vector<VolumeRecord> dynamic = manager_->getDynamicVolumes();
  ASSERT_EQ(dynamic.size(), 1u);
  EXPECT_EQ(dynamic[0].device_name, "\\Device\\HarddiskVolume6");
  EXPECT_EQ(dynamic[0].disk_extents.size(), 2u);
  EXPECT_EQ(dynamic[0].alias_name, "D:\\");

  // Unmounted basic volumes get SystemVolumeN numbered in list order: Volume1 is 1, Volume10 is 2,
  // Volume7 is 3.
  struct Expect {
    const char* device;
    int attribute;
    bool mbr, primary;
    int partition;
    const char* alias;
  } expected[] = {
      {"\\Device\\HarddiskVolume1", kSystem, false, true, 1, "SystemVolume1"},
      {"\\Device\\HarddiskVolume10", kData, false, true, 4, "SystemVolume2"},
      {"\\Device\\HarddiskVolume2", kData, false, true, 3, "C:\\"},
      {"\\Device\\HarddiskVolume3", kSystem, true, true, 1, "E:\\"},
      {"\\Device\\HarddiskVolume4", 0, true, false, 5, "F:\\"},
      {"\\Device\\HarddiskVolume5", 0, true, true, 2, "G:\\"},
      // Native only: no GUID path, label or file system, device type unknown.
      {"\\Device\\HarddiskVolume7", kData, false, false, 5, "SystemVolume3"},
  };
  for (const Expect& e : expected) {
    const VolumeRecord* r = byDevice(basic, e.device);
    ASSERT_NE(r, nullptr) << e.device;
    EXPECT_EQ(r->attribute, e.attribute) << e.device;
    EXPECT_EQ(r->is_mbr, e.mbr) << e.device;
    EXPECT_EQ(r->is_primary_partition, e.primary) << e.device;
    EXPECT_EQ(r->disk_extents.at(0).partition_number, e.partition) << e.device;
    EXPECT_EQ(r->alias_name, e.alias) << e.device;
  }
  const VolumeRecord* native_only = byDevice(basic, "\\Device\\HarddiskVolume7");
  EXPECT_EQ(native_only->volume_name, "");
  EXPECT_EQ(native_only->file_system, "");
  EXPECT_EQ(native_only->device_type, -1);
  const VolumeRecord* c = byDevice(basic, "\\Device\\HarddiskVolume2");
  EXPECT_EQ(c->file_system, "NTFS");
  EXPECT_EQ(c->device_type, 7);
  EXPECT_EQ(c->volume_name, "\\\\?\\Volume{c}\\");
  // Alias lookup by volume name is case-sensitive: VOLUME instead of Volume finds nothing.
  EXPECT_EQ(manager_->getAliasName("\\\\?\\Volume{esp}\\"), "SystemVolume1");
  EXPECT_EQ(manager_->getAliasName("\\\\?\\VOLUME{esp}\\"), "");
}

// Disk 1's entries are listed at offsets 1, 200, 100 MiB but laid out ascending; dynamic Volume6
// is absent while native-only Volume7 sits on disk 0 at 800 MiB.
TEST_F(VolumeClassificationTest, LayoutIsPerDiskSortedByOffsetWithoutDynamicVolumes) {
  ASSERT_EQ(initialize(), 0);
  const auto layout = manager_->getDiskLayout();
  ASSERT_EQ(layout.size(), 2u);
  std::vector<uint64_t> offsets;
  for (const VolumeRecord& r : layout.at(1)) offsets.push_back(r.disk_extents[0].offset / kMiB);
  EXPECT_EQ(offsets, (std::vector<uint64_t>{1, 100, 200}));
  offsets.clear();
  for (const VolumeRecord& r : layout.at(0)) offsets.push_back(r.disk_extents[0].offset / kMiB);
  EXPECT_EQ(offsets, (std::vector<uint64_t>{1, 117, 600, 800}));

  std::vector<std::string> mounted;
  for (const VolumeRecord& r : manager_->getMountedVolumes()) mounted.push_back(r.mount_path);
  // Unmounted volumes are left out; C, E, F, G come in the same order in the Win32 list and in the
  // sorted basic list, and D, the dynamic volume, comes last.
  EXPECT_EQ(mounted, (std::vector<std::string>{"C:\\", "E:\\", "F:\\", "G:\\", "D:\\"}));
}

TEST_F(VolumeClassificationTest, TheSystemDriveMarksItsVolume) {
  struct Case {
    const char* drive;
    const char* device;  // marked volume, or null
    bool system_mbr;
  } cases[] = {
      {"C:", "\\Device\\HarddiskVolume2", false},
      {"E:", "\\Device\\HarddiskVolume3", true},
      {"Q:", nullptr, true},
      {"", nullptr, true},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh source, since the last initialize consumed it.
    reset();
    source_->system_drive = c.drive;
    ASSERT_EQ(initialize(), 0);
    EXPECT_EQ(manager_->isSystemDiskMbr(), c.system_mbr) << c.drive;
    for (const VolumeRecord& r : manager_->getBasicVolumes()) {
      const bool marked = c.device != nullptr && r.device_name == c.device;
      if (marked) {
        EXPECT_EQ(r.attribute, kSystem | kData) << c.drive;
      } else {
        EXPECT_NE(r.attribute, kSystem | kData) << c.drive << " " << r.device_name;
      }
    }
  }
}

TEST_F(VolumeClassificationTest, VolumesOfARemovableDiskAreLeftOut) {
  // Volumes 3, 4 and 5 drop with disk 1 and the disk leaves the layout, yet the dynamic volume
  // spanning disks 0 and 1 stays.
  source_->removable[1] = true;
  ASSERT_EQ(initialize(), 0);
  for (const VolumeRecord& r : manager_->getBasicVolumes()) {
    EXPECT_NE(r.disk_extents[0].disk_number, 1) << r.device_name;
  }
  EXPECT_EQ(manager_->getDiskLayout().count(1), 0u);
  EXPECT_EQ(manager_->getDynamicVolumes().size(), 1u);
  // Log lines carry the level tag and the source file name followed by "(".
  EXPECT_NE(log().find("[INFO] volume_classification.cpp ("), std::string::npos);
  EXPECT_NE(log().find("): Disk 1 is removable"), std::string::npos);
}

TEST_F(VolumeClassificationTest, FailuresOfTheWin32ViewOrOfTheRemovableCheckFailTheInventory) {
  // Disk 1's check now returns -1, which fails the whole inventory.
  source_->removable.erase(1);
  ASSERT_EQ(initialize(), -1);
  EXPECT_NE(log().find("Cannot check if disk 1 is removable"), std::string::npos);
  EXPECT_NE(log().find("CheckDisksRemovable failed"), std::string::npos);
  reset();
  source_->win32_result = -1;
  ASSERT_EQ(initialize(), -1);
  EXPECT_NE(log().find("Failed to initialize win32_volume"), std::string::npos);
}

TEST_F(VolumeClassificationTest, DumpWritesBothListsAsStyledJson) {
  ASSERT_EQ(initialize(), 0);
  manager_->dump();
  const std::string text = log();
  // The basic list's heading must come before the dynamic one's; the JSON is styled with " : "
  // between key and value.
  const size_t basic = text.find("====================== basic volumes ======================");
  const size_t dynamic = text.find("====================== dynamic volumes ======================");
  ASSERT_NE(basic, std::string::npos);
  ASSERT_NE(dynamic, std::string::npos);
  EXPECT_LT(basic, dynamic);
  EXPECT_NE(text.find("\"alias_name\" : \"SystemVolume1\""), std::string::npos);
  EXPECT_NE(text.find("\"mount_path\" : \"D:\\\\\""), dynamic);
}

// Every field is copied, the UTF-16 texts (a Cyrillic label among them) become UTF-8, and
// alias_name stays empty.
TEST(VolumeRecordFromEntryTest, CopiesEveryFieldAndConvertsTheTexts) {
  VolumeEntry entry;
  entry.attribute = 3;
  entry.is_mbr = true;
  entry.device_name = u"\\Device\\HarddiskVolume3";
  entry.volume_name = u"\\\\?\\Volume{x}\\";
  entry.volume_label = u"Данные";
  entry.mount_path = u"C:\\";
  entry.file_system = u"NTFS";
  entry.disk_extents = {extent(0, 2, 1024, 2048)};
  entry.device_type = 7;
  entry.is_primary_partition = true;
  entry.available_space = 5;
  const VolumeRecord r = VolumeRecord::fromVolumeEntry(entry);
  EXPECT_EQ(r.attribute, 3);
  EXPECT_TRUE(r.is_mbr);
  EXPECT_EQ(r.device_name, "\\Device\\HarddiskVolume3");
  EXPECT_EQ(r.volume_name, "\\\\?\\Volume{x}\\");
  EXPECT_EQ(r.volume_label, "Данные");
  EXPECT_EQ(r.mount_path, "C:\\");
  EXPECT_EQ(r.file_system, "NTFS");
  EXPECT_EQ(r.disk_extents, entry.disk_extents);
  EXPECT_EQ(r.device_type, 7);
  EXPECT_TRUE(r.is_primary_partition);
  EXPECT_EQ(r.available_space, 5u);
  EXPECT_EQ(r.alias_name, "");
}

}  // namespace
}  // namespace volumetest
