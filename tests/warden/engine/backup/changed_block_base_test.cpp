/*
 * Tests findChangedBlockBase, which for one volume finds the snapshot ids of the base version and
 * of the current run that changed blocks can be read between. The fixture logs to a file and opens
 * a system database holding task 9. runVersion sets up the BackupContext for a version and its
 * base, snapshotOf describes the present disk layout as a snapshot record with ids of the form
 * v<version>-<letter>, and volumeOf looks up a volume name by drive letter. Tests check the result
 * code, the two ids returned, and the log line behind each refusal.
 */
#include "warden/engine/backup/changed_block_base.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "tests/support/disk_images.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/backup/layout_disks.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/backup/disk_layout.h"
#include "warden/engine/volume/volume_info_manager.h"
#include "warden/records/source_type.h"
#include "warden/state/service_state.h"

namespace {

// The task uuid that ties the task row, every run and every snapshot record together.
constexpr const char* kUuid = "task-9";

class ChangedBlockBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_.file("service.debug")) << "snapshot = 7\n";
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"),
                                    dir_.file("service.debug"), 5, Logger::ThreadSafe));
    ASSERT_EQ(0, db_.init(dir_.file("system-db.sqlite")));
    TaskInfo task;
    task.task_uuid = kUuid;
    task.id = 9;
    ASSERT_EQ(0, db_.updateTask(task));
  }
  void TearDown() override { Logger::Destroy(); }

  std::string log() const { return testsupport::readFile(dir_.file("log.txt")); }

  // Base 0 stands for a full run. Run ids are 90 plus the version, so every version gets its own
  // run id.
  void runVersion(int version, int base) {
    RunningTask task;
    task.id = 90 + version;
    task.backup_task.task_id = 9;
    task.backup_task.task_uuid = kUuid;
    task.backup_task.version_id = version;
    task.backup_task.base_version_id = base;
    ASSERT_EQ(0, context_.init(task));
  }

  // The disk laid out as a snapshot of `version`, every volume given a shadow-copy id.
  SnapshotRecord snapshotOf(int version) {
    VolumeInfoManager volumes;
    EXPECT_EQ(0, volumes.initialize());
    TaskInfo task;
    task.source_type = velmhbx::BARE_METAL;
    SnapshotRecord record;
    record.task_uuid = kUuid;
    record.version_id = static_cast<uint64_t>(version);
    // The layout is read through VolumeSelection for a bare-metal task and "C:".
    record.disk_images =
        analyzeDiskLayout(volumes.getDiskLayout(), VolumeSelection(task, "C:"), getDiskLength);
    for (DiskImage& image : record.disk_images) {
      for (SnapshotInterval& interval : image.intervals) {
        // Only intervals that belong to a volume get a snapshot id; gaps between volumes keep
        // theirs empty.
        if (!interval.volume_name.empty()) {
          interval.snapshot_id = "v" + std::to_string(version) + "-" + interval.drive_letter;
        }
      }
    }
    return record;
  }

  // Returns an empty string when no interval carries that letter.
  std::string volumeOf(const SnapshotRecord& record, const std::string& letter) {
    for (const DiskImage& image : record.disk_images) {
      for (const SnapshotInterval& interval : image.intervals) {
        if (interval.drive_letter == letter) return interval.volume_name;
      }
    }
    return "";
  }

  testsupport::TempDir dir_;
  SystemDB db_;
  ServiceState state_;
  // Declared after db_ and state_, which members are built in order, so both exist before the
  // context refers to them.
  BackupContext context_{db_, state_};
};

TEST_F(ChangedBlockBaseTest, BaseServesOnlyWhileTheVolumeStaysInPlace) {
  if (!testsupport::haveDiskTools()) GTEST_SKIP() << "disk tools missing";
  const std::string disk = dir_.file("gpt.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeGptTestDisk(disk, &error)) << error;
  // The machine description maps partitions 3 and 4 of the image to C: and D:, so the layout does
  // not depend on the host's own disks.
  testsupport::ScopedEnv machine("WARDEN_MACHINE",
                                 enginetest::writeMachineDescription(
                                     dir_.path(), {{disk, {{3, "C:\\"}, {4, "D:\\"}}}}));
  const SnapshotRecord first = snapshotOf(1);
  ASSERT_EQ(0, db_.addSnapshot(first));
  const std::string c = volumeOf(first, "C");
  const std::string d = volumeOf(first, "D");
  ASSERT_FALSE(c.empty());
  ASSERT_FALSE(d.empty());

  // A full run asks nothing and logs nothing.
  runVersion(1, 0);
  ChangedBlockBase base;
  const std::string before_full = log();
  // With base 0 there is nothing to compare, so -1 comes back and no log line is written.
  EXPECT_EQ(-1, findChangedBlockBase(db_, context_, first, c, &base));
  EXPECT_EQ(log(), before_full);

  // Move D: 8 MiB up the disk, its data with it.
  ASSERT_EQ(0, testsupport::runProgram({"sfdisk", "-q", "--delete", disk, "5"}));
  testsupport::RunOptions move;
  move.input = "+8M,\n";
  ASSERT_EQ(0, testsupport::runProgram({"sfdisk", "-q", "--no-reread", "--move-data", disk,
                                        "-N", "4"}, move));
  const SnapshotRecord second = snapshotOf(2);
  runVersion(2, 1);
  // C: has not moved, so its ids from version 1 and version 2 are returned.
  ASSERT_EQ(0, findChangedBlockBase(db_, context_, second, c, &base));
  EXPECT_EQ(base.base_snapshot_id, "v1-C");
  EXPECT_EQ(base.current_snapshot_id, "v2-C");
  EXPECT_NE(log().find("snapshot id is 'v1-C' 'v2-C'"), std::string::npos);

  // D: now starts somewhere else, so its version 1 blocks cannot serve as a base and a full read
  // follows.
  EXPECT_EQ(-1, findChangedBlockBase(db_, context_, second, d, &base));
  SnapshotInterval before, after;
  int32_t disk_number = 0;
  ASSERT_TRUE(first.findIntervalByVolumeName(d, &disk_number, &before));
  ASSERT_TRUE(second.findIntervalByVolumeName(d, &disk_number, &after));
  // 8 MiB is 8 * 1048576 = 8388608 bytes.
  EXPECT_EQ(after.disk_start, before.disk_start + 8 * 1048576);
  const std::string text = log();
  EXPECT_NE(text.find("Disk offset of '" + d + "' is changed:"), std::string::npos);
  // The log holds a backslash followed by t, not a tab, which is why the search uses an escaped
  // backslash.
  EXPECT_NE(text.find("\\t from: disk 0, offset " + std::to_string(before.disk_start)),
            std::string::npos);
  EXPECT_NE(text.find("\\t to  : disk 0, offset " + std::to_string(after.disk_start)),
            std::string::npos);
}

// One stored record for version 4, made by hand with a single interval and no disk layout behind
// it.
TEST_F(ChangedBlockBaseTest, MissingRecordsAndIntervalsMeanAFullRead) {
  SnapshotRecord stored;
  stored.task_uuid = kUuid;
  stored.version_id = 4;
  DiskImage image;
  SnapshotInterval c;
  c.volume_name = "\\\\?\\Volume{c}\\";
  c.snapshot_id = "old";
  image.intervals.push_back(c);
  stored.disk_images.push_back(image);
  ASSERT_EQ(0, db_.addSnapshot(stored));
  SnapshotRecord current = stored;
  current.disk_images[0].intervals[0].snapshot_id = "new";
  ChangedBlockBase base;
  struct Case {
    int base_version;
    std::string volume;
    bool current_has_it;
    const char* line;
  } cases[] = {
      {7, c.volume_name, true, "Cannot find snapshot for version 7"},
      {4, "\\\\?\\Volume{x}\\", true, "No previous uuid, do full upload"},
      {4, c.volume_name, false, "Current snapshot's uuid error"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line);
    runVersion(8, k.base_version);
    // Both branches of the conditional yield a temporary copy, which the const reference keeps
    // alive through the loop body.
    const SnapshotRecord& now = k.current_has_it ? current : SnapshotRecord();
    EXPECT_EQ(-1, findChangedBlockBase(db_, context_, now, k.volume, &base));
    EXPECT_NE(log().find(k.line), std::string::npos);
  }
  runVersion(8, 4);
  // With the record, the volume and the current interval all present, the stored and current ids
  // come back.
  EXPECT_EQ(0, findChangedBlockBase(db_, context_, current, c.volume_name, &base));
  EXPECT_EQ(base.base_snapshot_id, "old");
  EXPECT_EQ(base.current_snapshot_id, "new");
}

}  // namespace
