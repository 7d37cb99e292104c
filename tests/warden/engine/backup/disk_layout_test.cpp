/*
 * Builds real GPT and MBR disk images with partitioning tools and describes them through
 * WARDEN_MACHINE with partition-to-mount pairs. Each test runs analyzeDiskLayout over the volume
 * manager's disk layout, and where needed resolveIntervals with a real copyDiskArea.
 * expectIntervals checks every resulting interval against a row of start, end, type, source and
 * letter, and compares each disk-area file with the disk's bytes. SetUp must run first, since it
 * starts the logger whose file the tests read, sets the data directory and registers the running
 * task that lets copies proceed. Tests skip when the disk tools are missing.
 */
#include "warden/engine/backup/disk_layout.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "tests/support/disk_images.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/backup/layout_disks.h"
#include "warden/engine/backup/disk_area_file.h"
#include "warden/engine/backup/interval_resolution.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/engine/volume/volume_info_manager.h"
#include "warden/records/source_type.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

using enginetest::kMiB;

constexpr uint64_t kLayoutTaskId = 77;
// The uuid, together with the 3 and the time used in resolve, must match what expectIntervals
// passes to diskAreaPathFor.
constexpr const char* kTaskUuid = "task-uuid_7";

// What one interval must look like after the resolution.
enum class Source { kFile, kRaw, kShadow, kNone };
struct Expected {
  uint64_t start, end;
  int type;
  Source source;
  std::string letter;
};

class DiskLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::haveDiskTools() || !testsupport::haveProgram("mkfs.exfat")) {
      GTEST_SKIP() << "disk tools (sgdisk, sfdisk, mkntfs, mkfs.vfat, mkfs.exfat) missing";
    }
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"), "", 5,
                                    Logger::ThreadSafe));
    mkdir(dir_.file("data").c_str(), 0700);
    state_.setDataDir(dir_.file("data"));
    RunningTask task;
    task.id = kLayoutTaskId;
    task.status = RUNNING_TASK_STATUS_START;
    tasks_.replaceAll({task});
  }
  void TearDown() override { Logger::Destroy(); }

  std::string log() const { return testsupport::readFile(dir_.file("log.txt")); }

  // The task's source type decides which volumes analyzeDiskLayout backs up. The real
  // getDiskLength supplies each disk's size.
  std::vector<DiskImage> analyze(int32_t source_type, const std::string& system_drive) {
    VolumeInfoManager volumes;
    EXPECT_EQ(0, volumes.initialize());
    TaskInfo task;
    task.source_type = source_type;
    return analyzeDiskLayout(volumes.getDiskLayout(), VolumeSelection(task, system_drive),
                             getDiskLength);
  }

  ResolutionOutcome resolve(std::vector<DiskImage>* images) {
    DiskAreaFileNaming naming{state_.getDataDir(), kTaskUuid, 3, 1700000000u};
    const RunStopCheck stop(state_, tasks_, kLayoutTaskId);
    return resolveIntervals(
        images,
        [](const std::string& volume_name) {
          // Every volume gets a shadow reference, so none is skipped for lack of one. Shadow rows
          // can then be checked by their "shadow:" path and "id-of-" id.
          return ShadowCopyRef{"id-of-" + volume_name, "shadow:" + volume_name};
        },
        [&](int disk, uint64_t start, uint64_t end, std::string* path) {
          return copyDiskArea(naming, disk, start, end, stop, path);
        });
  }

  // Checks each interval against its row, and each file against the disk's bytes.
  void expectIntervals(const DiskImage& image, const std::string& disk,
                       const std::vector<Expected>& rows) {
    // On a count mismatch, the assertion leaves only this helper. The calling test goes on.
    ASSERT_EQ(image.intervals.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const SnapshotInterval& got = image.intervals[i];
      const Expected& want = rows[i];
      SCOPED_TRACE("interval " + std::to_string(i));
      EXPECT_EQ(got.disk_start, want.start);
      EXPECT_EQ(got.disk_end, want.end);
      EXPECT_EQ(got.destination_start, want.start);
      EXPECT_EQ(got.destination_end, want.end);
      EXPECT_EQ(got.type, want.type);
      EXPECT_EQ(got.drive_letter, want.letter);
      switch (want.source) {
        // A disk-area file is read from 0 to its length and must hold exactly the disk's bytes
        // over the range.
        case Source::kFile:
          EXPECT_EQ(got.path, enginetest::diskAreaPathFor(state_.getDataDir(), kTaskUuid, 3,
                                                          1700000000u, image.disk_number,
                                                          want.start, want.end));
          EXPECT_EQ(got.source_start, 0u);
          EXPECT_EQ(got.source_end, want.end - want.start);
          EXPECT_TRUE(enginetest::readWhole(got.path) ==
                      enginetest::readRange(disk, want.start, want.end));
          break;
        // A raw interval reads the physical drive at the interval's own disk offsets.
        case Source::kRaw:
          EXPECT_EQ(got.path, "\\\\.\\PhysicalDrive" + std::to_string(image.disk_number));
          EXPECT_EQ(got.source_start, want.start);
          EXPECT_EQ(got.source_end, want.end);
          break;
        case Source::kShadow:
          EXPECT_EQ(got.path, "shadow:" + got.volume_name);
          EXPECT_EQ(got.snapshot_id, "id-of-" + got.volume_name);
          // Only the length is checked for a shadow source, not where in the volume it starts.
          EXPECT_EQ(got.source_end - got.source_start, want.end - want.start);
          break;
        case Source::kNone:
          EXPECT_EQ(got.source_start, 0u);
          EXPECT_EQ(got.source_end, want.end - want.start);
          break;
      }
    }
  }

  testsupport::TempDir dir_;
  ServiceState state_;
  RunningTaskList tasks_;
};

TEST_F(DiskLayoutTest, GptDiskWithGapsAndSparseTail) {
  const std::string disk = dir_.file("gpt.img");
  std::string error;
  ASSERT_TRUE(enginetest::makeLayoutGptDisk(disk, &error)) << error;
  testsupport::ScopedEnv machine(
      "WARDEN_MACHINE", enginetest::writeMachineDescription(
                            dir_.path(), {{disk, {{3, "C:\\"}, {4, "D:\\"}, {5, "E:\\"}}}}));
  const std::vector<enginetest::PartitionSpan> p = enginetest::sfdiskPartitions(disk);
  ASSERT_EQ(p.size(), 5u);
  const uint64_t end = enginetest::kLayoutGptBytes;

  // A bare-metal task covers the whole disk, giving one image, 0.img.
  std::vector<DiskImage> images = analyze(velmhbx::BARE_METAL, "C:");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].image_name, "0.img");
  const ResolutionOutcome outcome = resolve(&images);
  // Every volume had a shadow reference and no copy stopped, so the run is not partial.
  EXPECT_FALSE(outcome.partial);

  const uint64_t esp = p[0].start, msr = p[1].start, c = p[2].start, d = p[3].start,
                 e = p[4].start;
  expectIntervals(images[0], disk,
                  {{0, esp, 3, Source::kFile, ""},
                   {esp, esp + p[0].size, 2, Source::kRaw, ""},      // ESP, FAT32, system
                   // The reserved partition is no volume: it and the 10 MiB after it are
                   // one disk area, read from the drive up to its last MiB.
                   {msr, c - kMiB, 2, Source::kRaw, ""},
                   {c - kMiB, c, 3, Source::kFile, ""},
                   {c, c + p[2].size, 1, Source::kShadow, "C"},
                   {c + p[2].size, d - kMiB, 2, Source::kRaw, ""},   // 19 MiB of the gap
                   {d - kMiB, d, 3, Source::kFile, ""},
                   {d, d + p[3].size, 1, Source::kShadow, "D"},
                   {e, e + p[4].size, 4, Source::kNone, "E"},          // exFAT data volume
                   // the tail before its last MiB is free space and left out
                   {end - kMiB, end, 3, Source::kFile, ""}});
  // The four files are the head before the ESP, the MiB before C, the MiB before D and the disk's
  // last MiB.
  EXPECT_EQ(outcome.files.size(), 4u);
  // The tail from E's end up to the last MiB is logged as free space on drive 0.
  const std::string line = "'\\\\.\\PhysicalDrive0' interval " + std::to_string(e + p[4].size) +
                           " to " + std::to_string(end - kMiB) + " is free space";
  EXPECT_NE(log().find(line), std::string::npos) << log();
}

TEST_F(DiskLayoutTest, MbrDiskWithExtendedPartition) {
  const std::string disk = dir_.file("mbr.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeMbrTestDisk(disk, &error)) << error;
  testsupport::ScopedEnv machine(
      "WARDEN_MACHINE",
      enginetest::writeMachineDescription(
          dir_.path(), {{disk, {{1, "C:\\"}, {2, "H:\\"}, {5, "F:\\"}, {6, "G:\\"}}}}));
  std::vector<enginetest::PartitionSpan> p = enginetest::sfdiskPartitions(disk);
  // The extended container (partition 3) has no volume. Its space up to the first logical
  // partition becomes a disk-area file.
  ASSERT_EQ(p.size(), 5u);  // 1, 2, the extended container 3, 5, 6
  std::vector<DiskImage> images = analyze(velmhbx::BARE_METAL, "C:");
  ASSERT_EQ(images.size(), 1u);
  // The outcome is not checked here. Only the intervals are.
  resolve(&images);
  const uint64_t end = 128 * kMiB;
  const auto& boot = p[0];
  const auto& small = p[1];
  const auto& extended = p[2];
  const auto& log_a = p[3];
  const auto& log_b = p[4];
  expectIntervals(images[0], disk,
                  {{0, boot.start, 3, Source::kFile, ""},
                   {boot.start, boot.start + boot.size, 1, Source::kShadow, "C"},
                   {small.start, small.start + small.size, 4, Source::kNone, "H"},  // FAT16
                   {extended.start, log_a.start, 3, Source::kFile, ""},  // the first EBR
                   {log_a.start, log_a.start + log_a.size, 1, Source::kShadow, "F"},
                   {log_a.start + log_a.size, log_b.start, 3, Source::kFile, ""},
                   {log_b.start, log_b.start + log_b.size, 1, Source::kShadow, "G"},
                   {log_b.start + log_b.size, end - kMiB, 2, Source::kRaw, ""},  // 56 MiB
                   {end - kMiB, end, 3, Source::kFile, ""}});
}

TEST_F(DiskLayoutTest, SystemVolumeTaskLeavesOutOtherVolumesAndDisks) {
  const std::string first = dir_.file("first.img");
  const std::string second = dir_.file("second.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeGptTestDisk(first, &error)) << error;
  ASSERT_TRUE(testsupport::makeMbrTestDisk(second, &error)) << error;
  testsupport::ScopedEnv machine(
      "WARDEN_MACHINE", enginetest::writeMachineDescription(
                            dir_.path(), {{first, {{3, "C:\\"}, {4, "D:\\"}}},
                                          {second, {{1, "E:\\"}}}}));
  // A system-volume task yields an image of disk 0 only. There, C is backed up and D stays in the
  // layout as not backed up, and the second disk gets no image.
  std::vector<DiskImage> images = analyze(velmhbx::SYSVOL, "C:");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].disk_number, 0);
  std::map<std::string, int> types;
  for (const SnapshotInterval& interval : images[0].intervals) {
    // Intervals without a drive letter, such as gaps, are not part of the map.
    if (!interval.drive_letter.empty()) types[interval.drive_letter] = interval.type;
  }
  EXPECT_EQ(types["C"], kIntervalShadowCopy);
  EXPECT_EQ(types["D"], kIntervalNotBackedUp);
}

TEST_F(DiskLayoutTest, DiskWhoseLengthCannotBeReadIsLeftOut) {
  const std::string disk = dir_.file("gpt.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeGptTestDisk(disk, &error)) << error;
  testsupport::ScopedEnv machine(
      "WARDEN_MACHINE", enginetest::writeMachineDescription(dir_.path(), {{disk, {{3, "C:\\"}}}}));
  VolumeInfoManager volumes;
  ASSERT_EQ(0, volumes.initialize());
  TaskInfo task;
  const std::vector<DiskImage> images = analyzeDiskLayout(
      volumes.getDiskLayout(), VolumeSelection(task, "C:"),
      [](int, uint64_t*) { return -1; });
  EXPECT_TRUE(images.empty());
  EXPECT_NE(log().find("getDiskLength failed"), std::string::npos);
}

}  // namespace
