// A snapshot taken by the Linux provider, read by the read stage and rebuilt by the test
// server's image store, checked against the source disk.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "platform/snapshot/linux_snapshot_backend.h"
#include "platform/snapshot/snapshot_registry.h"
#include "testserver/core/image_store.h"
#include "tests/support/disk_images.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/backup/layout_disks.h"
#include "tests/warden/engine/backup/read_stage_harness.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/backup_prepare_worker.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/engine/backup/run_block_maps.h"
#include "warden/engine/backup/snapshot_runner.h"
#include "warden/engine/backup/volume_block_maps.h"
#include "warden/records/source_type.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

using enginetest::kMiB;
// The same uuid names the task row, the running task and the store's key, so the three refer to
// one backup task.
constexpr const char* kUuid = "read-run";

class BackupReadRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp skips the test body when the disk or ntfs-3g tools are missing.
    if (!testsupport::haveDiskTools() || !testsupport::haveProgram("ntfsclone") ||
        !testsupport::haveProgram("ntfscp")) {
      GTEST_SKIP() << "disk tools or ntfs-3g tools missing";
    }
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"), "", 5,
                                    Logger::ThreadSafe));
    ASSERT_EQ(0, db_.init(dir_.file("system-db.sqlite")));
    // The data directory has to exist before ServiceState is pointed at it.
    mkdir(dir_.file("HarbrixAgent").c_str(), 0700);
    state_.setDataDir(dir_.file("HarbrixAgent"));
    disk_ = dir_.file("gpt.img");
    std::string error;
    // The disk must carry at least four partitions; p[2] is the third, which the machine
    // description below maps to C:, so the 3 MiB payload lands on that NTFS volume as /p and gives
    // it used blocks to read.
    ASSERT_TRUE(testsupport::makeGptTestDisk(disk_, &error)) << error;
    testsupport::writeFile(dir_.file("payload"), std::string(3 * kMiB, 'p'));
    const std::vector<enginetest::PartitionSpan> p = enginetest::sfdiskPartitions(disk_);
    ASSERT_GE(p.size(), 4u);
    ASSERT_TRUE(enginetest::ntfsCopyInto(disk_, p[2].start, p[2].start + p[2].size,
                                         dir_.file("payload"), "/p"));
    // WARDEN_MACHINE points at a description mapping partitions 3 and 4 of this disk to C: and D:,
    // the two NTFS volumes the checks expect; it is set only after the disk exists and is restored
    // when the fixture ends.
    machine_.reset(new testsupport::ScopedEnv(
        "WARDEN_MACHINE", enginetest::writeMachineDescription(
                              dir_.path(), {{disk_, {{3, "C:\\"}, {4, "D:\\"}}}})));
    // The task row's id 4 is the task_id the running task below refers to.
    TaskInfo info;
    info.task_uuid = kUuid;
    info.id = 4;
    info.source_type = velmhbx::BARE_METAL;
    ASSERT_EQ(0, db_.updateTask(info));
    // Drains activities logged so far, so each test sees only those from its own runs.
    enginetest::takeActivities();
  }
  void TearDown() override { Logger::Destroy(); }

  // Takes version `version` (base `base`) and reads it into the store.
  SnapshotRecord backUp(int version, int base) {
    RunningTask running;
    // 40 + version gives each run its own running-task id, e.g. 41 and 42.
    running.id = 40 + version;
    running.status = RUNNING_TASK_STATUS_START;
    running.backup_task.task_id = 4;
    running.backup_task.task_uuid = kUuid;
    running.backup_task.version_id = version;
    running.backup_task.base_version_id = base;
    // Replaces the whole list, so this run is the only task the runner and the read stage can see.
    tasks_.replaceAll({running});
    EXPECT_EQ(0, context_.init(running));
    // Each volume's maps are built once in the run: the estimates' build is what the read uses.
    std::map<std::string, int> used_loads;
    // Both loaders count builds per volume; the checks after the read need each count to be
    // exactly 1, so that the maps built for the estimates are the ones the read reuses.
    std::map<std::string, int> changed_loads;
    auto maps = std::make_shared<RunBlockMaps>(
        db_,
        [&used_loads](const std::string& path) {
          ++used_loads[path];
          return volumeUsedBlocks(path);
        },
        [&changed_loads](const std::string& volume, const ChangedBlockBase& pair) {
          ++changed_loads[volume];
          return volumeChangedBlocks(volume, pair);
        });
    SnapshotRunner::Services services;
    services.db = &db_;
    services.state = &state_;
    services.tasks = &tasks_;
    services.backend = std::make_shared<platform::vss::LinuxSnapshotBackend>(
        platform::SnapshotRegistry::DefaultFolder());
    services.maps = maps;
    services.cb_id = [](std::string& out) {
      out = "cb";
      return 0;
    };
    // Reports one count through each out-parameter for the machine.
    services.machine = [](uint32_t* c, uint32_t* m) { *c = 1, *m = 1; };
    SnapshotRunner runner(&context_, services);
    EXPECT_EQ(0, runner.run());
    const SnapshotRecord snapshot = runner.snapshot();
    // The context must hold the snapshot before the read stage runs, since the stage reads through
    // the context.
    context_.setSnapshot(snapshot);
    std::vector<testserver::ImageSpec> images;
    // The store has to know each image's name and length before any object for this version is put
    // into it.
    for (const ImageInfo& info : snapshot.device_spec.images) {
      images.push_back(testserver::ImageSpec{info.image_name, info.length});
    }
    std::string error;
    EXPECT_EQ(0, store_.beginVersion(kUuid, version, base, images, error)) << error;
    BackupPrepareWorker stage(context_, maps, state_, tasks_);
    enginetest::runReadStage(stage, [&](const PObject& object) {
      std::string put_error;
      EXPECT_EQ(0, store_.put(kUuid, version, object, put_error)) << put_error;
    }, false);
    // The read stage must leave the context's status empty.
    EXPECT_EQ(context_.getStatus(), "");
    // Two volumes, C: and D:, so two used-map builds; changed-block maps are built only when there
    // is a base, e.g. backUp(2, 1) gives two and backUp(1, 0) gives none.
    EXPECT_EQ(used_loads.size(), 2u);
    EXPECT_EQ(changed_loads.size(), base == 0 ? 0u : 2u);
    for (const auto& loads : {used_loads, changed_loads}) {
      for (const auto& volume : loads) EXPECT_EQ(volume.second, 1) << volume.first;
    }
    return snapshot;
  }

  // Every byte of the stored image against the source disk.
  void checkImage(const SnapshotRecord& snapshot, int version) {
    const std::string stored = store_.imagePath(kUuid, version, "0.img");
    const std::vector<testserver::ImageReport> reports = store_.report(kUuid, version);
    ASSERT_EQ(reports.size(), 1u);
    // The report's twice list must be empty.
    EXPECT_TRUE(reports[0].twice.empty());
    int ntfs = 0;
    uint64_t covered_to = 0;
    // The intervals are walked in disk order; covered_to holds the end of the last interval seen.
    for (const SnapshotInterval& interval : snapshot.disk_images[0].intervals) {
      SCOPED_TRACE(std::to_string(interval.disk_start) + " type " + std::to_string(interval.type));
      // A gap such as covered_to 0 with the next interval starting at 1 MiB is space outside the
      // image, so the report must record ranges that were never sent.
      if (interval.disk_start > covered_to) {
        // free space left out of the image: never sent
        ASSERT_FALSE(reports[0].never.empty());
      }
      covered_to = interval.disk_end;
      // Shadow-copy intervals are compared by ntfsclone hash over the volume's range, not byte for
      // byte; raw-disk and disk-file intervals are compared byte for byte, and any other type is
      // not compared.
      if (interval.type == kIntervalShadowCopy) {
        ++ntfs;
        EXPECT_EQ(enginetest::ntfscloneHash(stored, interval.disk_start, interval.disk_end, dir_.file("s")),
                  enginetest::ntfscloneHash(disk_, interval.disk_start, interval.disk_end, dir_.file("d")));
      } else if (interval.type == kIntervalRawDisk || interval.type == kIntervalDiskFile) {
        EXPECT_TRUE(enginetest::readRange(stored, interval.disk_start, interval.disk_end) ==
                    enginetest::readRange(disk_, interval.disk_start, interval.disk_end));
      }
    }
    // One shadow-copy interval for each of C: and D:.
    EXPECT_EQ(ntfs, 2);
  }

  // dir_ is declared first because the environment guards and store_ are built from its paths;
  // context_ follows db_ and state_ for the same reason.
  testsupport::TempDir dir_;
  testsupport::ScopedEnv programdata_{"PROGRAMDATA", dir_.path()};
  testsupport::ScopedEnv system_drive_{"SystemDrive", std::string("C:")};
  std::unique_ptr<testsupport::ScopedEnv> machine_;
  std::string disk_;
  SystemDB db_;
  ServiceState state_;
  RunningTaskList tasks_;
  BackupContext context_{db_, state_};
  testserver::ImageStore store_{dir_.file("store")};
};

TEST_F(BackupReadRunTest, FullBackupRebuildsTheDisk) {
  const SnapshotRecord first = backUp(1, 0);
  checkImage(first, 1);
  const std::vector<testserver::ImageReport> reports = store_.report(kUuid, 1);
  ASSERT_EQ(reports.size(), 1u);
  // The image length is the whole 128 MiB disk, and a full backup takes nothing from a base, so
  // unchanged_bytes is 0.
  EXPECT_EQ(reports[0].length, 128u * kMiB);
  EXPECT_EQ(reports[0].unchanged_bytes, 0u);
  std::vector<int> types;
  for (const LogData& entry : enginetest::takeActivities()) types.push_back(entry.type);
  // The two NTFS volumes as one set, then a start and a finish for each interval read that
  // belongs to a volume.
  std::vector<int> want{7005, 7006};
  // Intervals with no alias, or of the skipped type, add no start/finish pair.
  for (const SnapshotInterval& interval : first.disk_images[0].intervals) {
    if (interval.alias_name.empty() || interval.type == kIntervalSkipped) continue;
    want.push_back(7012);
    want.push_back(7013);
  }
  EXPECT_EQ(types, want);
  // With both volumes read, want holds 7005, 7006 and at least two pairs, so at least 6 types.
  EXPECT_GE(want.size(), 6u);
}

TEST_F(BackupReadRunTest, IncrementalSendsUnchangedRunsFromTheBase) {
  const SnapshotRecord first = backUp(1, 0);
  checkImage(first, 1);
  enginetest::takeActivities();
  const std::vector<enginetest::PartitionSpan> p = enginetest::sfdiskPartitions(disk_);
  // Rewrites /p on C: with 2 MiB of 'q', so version 2 has changed blocks against version 1.
  testsupport::writeFile(dir_.file("payload"), std::string(2 * kMiB, 'q'));
  ASSERT_TRUE(enginetest::ntfsCopyInto(disk_, p[2].start, p[2].start + p[2].size,
                                       dir_.file("payload"), "/p"));
  const SnapshotRecord second = backUp(2, 1);
  checkImage(second, 2);
  bool cbt = false;
  for (const LogData& entry : enginetest::takeActivities()) {
    // At least one interval-read start event must say it used changed-block tracking.
    if (entry.type == 7012 && entry.event.find("\"cbt\" : true") != std::string::npos) cbt = true;
  }
  EXPECT_TRUE(cbt);
  const std::vector<testserver::ImageReport> reports = store_.report(kUuid, 2);
  ASSERT_EQ(reports.size(), 1u);
  // Ranges not changed since version 1 are counted as unchanged bytes taken from the base.
  EXPECT_GT(reports[0].unchanged_bytes, 0u);
}

}  // namespace
