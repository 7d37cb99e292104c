/*
 * Drives SnapshotRunner against a fake snapshot backend, a temporary system database and a
 * generated GPT or MBR test disk that reaches the runner through the WARDEN_MACHINE variable. Each
 * test first describes the disks, then writes the task row and starts the running task through
 * task(), then builds the runner's Services with services(). It then checks what run() returns,
 * the activities drained by activities(), the log, the snapshot record, the database rows and the
 * data folder. A run whose cb_id lookup fails also serves as a probe that reveals the volume names
 * the runner assigns; later runs script the backend to refuse or mark those volumes.
 */
#include "warden/engine/backup/snapshot_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "platform/snapshot/fake/fake_snapshot_backend.h"
#include "tests/support/disk_images.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/backup/layout_disks.h"
#include "tests/warden/engine/backup/read_stage_harness.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/records/source_type.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

using platform::vss::FakeScript;
using platform::vss::FakeSnapshotBackend;

constexpr uint64_t kSnapshotTaskId = 0x200000007ull;  // reported as 7
constexpr const char* kSnapshotUuid = "task-uuid-1";

// Each test gets its own temporary folder, log, database and data folder, and PROGRAMDATA and
// SystemDrive are set for the whole test.
class SnapshotRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::haveDiskTools()) GTEST_SKIP() << "disk tools missing";
    // Sets the snapshot log component to level 7 so that the runner's log lines checked by the
    // tests, such as the full file system message, reach log.txt.
    std::ofstream(dir_.file("service.debug")) << "snapshot = 7\n";
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"),
                                    dir_.file("service.debug"), 5, Logger::ThreadSafe));
    ASSERT_EQ(0, db_.init(dir_.file("system-db.sqlite")));
    mkdir(dir_.file("data").c_str(), 0700);
    state_.setDataDir(dir_.file("data"));
    // Drains activities left by earlier tests so that activities() in this test returns only what
    // this test's runs produced.
    enginetest::takeActivities();
  }
  void TearDown() override { Logger::Destroy(); }

  std::string log() const { return testsupport::readFile(dir_.file("log.txt")); }

  void describe(const std::vector<enginetest::DescribedDisk>& disks) {
    // Keeping the ScopedEnv in machine_ keeps WARDEN_MACHINE set until the fixture ends or
    // describe is called again.
    machine_.reset(new testsupport::ScopedEnv(
        "WARDEN_MACHINE", enginetest::writeMachineDescription(dir_.path(), disks)));
  }

  // The task row is written before context_.init, because init reads the task's row and fails when
  // it is missing. The running task always carries id kSnapshotTaskId and version 1, and it
  // becomes the only entry in tasks_.
  void task(int32_t source_type, std::vector<std::string> custom, bool app_aware,
            const std::string& uuid = kSnapshotUuid) {
    TaskInfo info;
    info.task_uuid = uuid;
    info.id = 3;
    info.source_type = source_type;
    info.custom_volume = std::move(custom);
    info.app_aware_bkp = app_aware;
    ASSERT_EQ(0, db_.updateTask(info));
    RunningTask running;
    running.id = kSnapshotTaskId;
    running.status = RUNNING_TASK_STATUS_START;
    running.backup_task.task_id = 3;
    running.backup_task.task_uuid = uuid;
    running.backup_task.version_id = 1;
    tasks_.replaceAll({running});
    ASSERT_EQ(0, context_.init(running));
  }

  // The machine probe always reports 4 CPUs and 4096 of memory, which is where the record's
  // cpu_number of 4 comes from. cb_id_ok set to false makes the cb_id lookup fail after it has
  // written "cb-1", so the run fails once the snapshot work is done.
  SnapshotRunner::Services services(std::shared_ptr<FakeSnapshotBackend> backend,
                                    bool cb_id_ok = true) {
    SnapshotRunner::Services s;
    s.db = &db_;
    s.state = &state_;
    s.tasks = &tasks_;
    s.backend = backend;
    s.maps = maps_;
    s.cb_id = [cb_id_ok](std::string& out) {
      out = "cb-1";
      return cb_id_ok ? 0 : -1;
    };
    s.machine = [](uint32_t* cpus, uint32_t* memory) {
      *cpus = 4;
      *memory = 4096;
    };
    return s;
  }

  // Turns each drained activity into its type, followed by ":" and the 8 characters after the
  // error_code key when the event has one. For example, an entry of type 7004 whose event holds
  // "error_code" : "8004231f" becomes "7004:8004231f".
  std::vector<std::string> activities() {
    std::vector<std::string> out;
    for (const LogData& entry : enginetest::takeActivities()) {
      std::string text = std::to_string(entry.type);
      const size_t at = entry.event.find("\"error_code\" : \"");
      // 16 is the length of the searched key text, so the substring starts at the first character
      // of the code's value.
      if (at != std::string::npos) text += ":" + entry.event.substr(at + 16, 8);
      out.push_back(text);
    }
    return out;
  }

  // Only regular files count, so a leftover folder in data does not make an emptiness check fail.
  std::vector<std::string> dataFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_.file("data"))) {
      if (e.is_regular_file()) names.push_back(e.path().filename().string());
    }
    return names;
  }

  // dir_ must stay declared before the members that use dir_.path(), and db_ and state_ before
  // context_, because members are built in declaration order.
  testsupport::TempDir dir_;
  testsupport::ScopedEnv programdata_{"PROGRAMDATA", dir_.path()};
  testsupport::ScopedEnv system_drive_{"SystemDrive", std::string("C:")};
  std::unique_ptr<testsupport::ScopedEnv> machine_;
  SystemDB db_;
  ServiceState state_;
  RunningTaskList tasks_;
  BackupContext context_{db_, state_};
  std::shared_ptr<enginetest::FixedMapSource> maps_ = std::make_shared<enginetest::FixedMapSource>();
};

// The snapshot is taken, but its row finds the system database's file system full: the volume
// is said with 8004231f and the full file system named, and nothing the run made stays.
TEST_F(SnapshotRunnerTest, ARowWithoutRoomSaysWhichFileSystemIsFull) {
  // A 1 MiB tmpfs is small enough for fillFileSystem to use up quickly.
  constexpr uint64_t kDatabaseDriveSize = 1u << 20;
  const std::string disk = dir_.file("gpt.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeGptTestDisk(disk, &error)) << error;
  describe({{disk, {{3, "C:\\"}, {4, "D:\\"}}}});
  task(velmhbx::CUSVOL, {"C:\\"}, false);
  const std::string drive = dir_.file("database-drive");
  auto mount = testsupport::ScratchMount::Tmpfs(drive, kDatabaseDriveSize, &error);
  // Mounting a tmpfs may not be allowed where the tests run, so the test is skipped rather than
  // failed.
  if (!mount) GTEST_SKIP() << error;
  SystemDB full_db;
  // The database is created before the filler, so its file exists and only the runner's later
  // write finds no room.
  ASSERT_EQ(0, full_db.init(drive + "/system-db.sqlite"));
  // Whatever room is left goes to a file of its own.
  ASSERT_EQ(ENOSPC, testsupport::fillFileSystem(drive + "/filler"));
  auto backend = std::make_shared<FakeSnapshotBackend>();
  SnapshotRunner::Services with_full_db = services(backend);
  with_full_db.db = &full_db;
  {
    // The runner lives in its own scope, so everything below is checked after it has been
    // destroyed.
    SnapshotRunner runner(&context_, with_full_db);
    EXPECT_EQ(-1, runner.run());
  }
  EXPECT_EQ(activities(), (std::vector<std::string>{"7002", "7003", "7004:8004231f"}));
  EXPECT_NE(std::string::npos, log().find("the file system holding '" + drive + "' is full")) << log();
  EXPECT_TRUE(dataFiles().empty());
  EXPECT_TRUE(backend->snapshots().empty()) << "the snapshot that cannot be kept stays";
}

TEST_F(SnapshotRunnerTest, OneVolumeIsTakenAloneAndTheRowHoldsTheSnapshot) {
  const std::string disk = dir_.file("gpt.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeGptTestDisk(disk, &error)) << error;
  describe({{disk, {{3, "C:\\"}, {4, "D:\\"}}}});
  task(velmhbx::CUSVOL, {"C:\\"}, false);
  auto backend = std::make_shared<FakeSnapshotBackend>();
  {
    SnapshotRunner runner(&context_, services(backend));
    // Here the checks run while the runner still exists, because snapshot() returns a reference
    // into the runner.
    ASSERT_EQ(0, runner.run());
    EXPECT_EQ(backend->lastContext(), 0x1Bu);
    EXPECT_EQ(activities(), (std::vector<std::string>{"7002", "7003"}));
    const SnapshotRecord& record = runner.snapshot();
    ASSERT_EQ(record.disk_images.size(), 1u);
    EXPECT_EQ(record.device_spec.images.size(), 1u);
    EXPECT_EQ(record.device_spec.images[0].length, 128u * 1048576);
    EXPECT_EQ(record.device_spec.images[0].transfer_length,
              record.device_spec.images[0].used_length);
    EXPECT_TRUE(record.device_spec.is_bootable);
    EXPECT_EQ(record.device_spec.cpu_number, 4);
    EXPECT_EQ(record.device_spec.mount_map.count("C:"), 1u);
    EXPECT_EQ(record.device_spec.mount_map.count("D:"), 0u);  // not backed up
    // Only C: is selected, so exactly one interval must be a shadow copy, and every D: interval
    // must be marked as not backed up.
    int shadow = 0;
    for (const SnapshotInterval& interval : record.disk_images[0].intervals) {
      if (interval.type == kIntervalShadowCopy) {
        ++shadow;
        EXPECT_EQ(interval.drive_letter, "C");
        EXPECT_NE(interval.path.find("HarddiskVolumeShadowCopy"), std::string::npos);
        EXPECT_FALSE(interval.snapshot_id.empty());
      }
      if (interval.drive_letter == "D") {
        EXPECT_EQ(interval.type, kIntervalNotBackedUp);
      }
    }
    EXPECT_EQ(shadow, 1);
  }
  // The row is read both through SystemDB and as raw text through the sqlite3 program, so the
  // stored content is checked as well as its parsed form.
  std::vector<SnapshotRecord> rows;
  ASSERT_EQ(0, db_.getSnapshotList(kSnapshotUuid, &rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].cb_id, "cb-1");
  EXPECT_EQ(rows[0].version_id, 1u);
  std::string content;
  ASSERT_EQ(0, testsupport::runProgram({"sqlite3", dir_.file("system-db.sqlite"),
                                        "SELECT content FROM snapshot_table"},
                                       &content));
  EXPECT_NE(content.find("\"disk_images\""), std::string::npos);
  EXPECT_NE(content.find("\"mount_map\""), std::string::npos);
  EXPECT_NE(content.find("HarddiskVolumeShadowCopy"), std::string::npos);
}

TEST_F(SnapshotRunnerTest, TwoVolumesAreOneSetWithWriters) {
  const std::string disk = dir_.file("gpt.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeGptTestDisk(disk, &error)) << error;
  describe({{disk, {{3, "C:\\"}, {4, "D:\\"}}}});
  // A bare metal task with app-aware backup takes both volumes. The backend must end up holding
  // one shadow copy for each volume, and the context status stays empty.
  task(velmhbx::BARE_METAL, {}, true);
  auto backend = std::make_shared<FakeSnapshotBackend>();
  SnapshotRunner runner(&context_, services(backend));
  ASSERT_EQ(0, runner.run());
  EXPECT_EQ(backend->lastContext(), 0x0Bu);
  EXPECT_EQ(activities(), (std::vector<std::string>{"7005", "7006"}));
  EXPECT_EQ(backend->snapshots().size(), 2u);
  EXPECT_EQ(context_.getStatus(), "");
}

TEST_F(SnapshotRunnerTest, RefusedVolumeOfASetIsRetakenAloneAndTheRunIsPartial) {
  const std::string disk = dir_.file("mbr.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeMbrTestDisk(disk, &error)) << error;
  describe({{disk, {{1, "C:\\"}, {2, "H:\\"}, {5, "F:\\"}, {6, "G:\\"}}}});
  task(velmhbx::BARE_METAL, {}, false);
  // F: is refused: find its volume name first.
  std::string refused;
  {
    auto probe = std::make_shared<FakeSnapshotBackend>();
    SnapshotRunner runner(&context_, services(probe, false));
    runner.run();
    for (const SnapshotInterval& i : runner.snapshot().disk_images[0].intervals) {
      if (i.drive_letter == "F") refused = i.volume_name;
    }
    // Drains the probe's activities so that the real run's list starts empty.
    activities();
  }
  ASSERT_FALSE(refused.empty());
  FakeScript script;
  script.refusedVolumes[refused] = platform::vss::kVolumeNotSupported;
  auto backend = std::make_shared<FakeSnapshotBackend>(script);
  SnapshotRunner runner(&context_, services(backend));
  ASSERT_EQ(0, runner.run());
  const std::vector<std::string> got = activities();
  // The 8 activities are the set's start and end, followed by three pairs that each start with
  // 7002 for the volumes taken alone. Stepping i by 2 from index 2 visits the start of each pair,
  // and i + 1 stays below 8.
  ASSERT_EQ(got.size(), 8u);
  EXPECT_EQ(got[0], "7005");
  EXPECT_EQ(got[1], "7007");
  int finished = 0, failed = 0;
  for (size_t i = 2; i < got.size(); i += 2) {
    EXPECT_EQ(got[i], "7002");
    if (got[i + 1] == "7003") ++finished;
    if (got[i + 1] == "7004:8004230c") ++failed;
  }
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(context_.getStatus(), "partial");
  EXPECT_EQ(backend->snapshots().size(), 2u);  // the set's copies went when it failed
  for (const SnapshotInterval& i : runner.snapshot().disk_images[0].intervals) {
    if (i.drive_letter == "F") {
      EXPECT_EQ(i.type, kIntervalSkipped);
    }
    if (i.drive_letter == "H") {
      EXPECT_EQ(i.type, kIntervalSkipped);  // FAT16 data volume
    }
  }
}

// A copy whose source kept changing while it was taken is still read, but the run says so.
TEST_F(SnapshotRunnerTest, ASnapshotNotOfOnePointInTimeIsReadAndMakesTheRunPartial) {
  const std::string disk = dir_.file("mbr.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeMbrTestDisk(disk, &error)) << error;
  describe({{disk, {{1, "C:\\"}, {5, "F:\\"}}}});
  task(velmhbx::BARE_METAL, {}, false);
  // The same probe as in the test above finds F:'s volume name.
  std::string torn;
  {
    SnapshotRunner probe(&context_, services(std::make_shared<FakeSnapshotBackend>(), false));
    probe.run();
    for (const SnapshotInterval& i : probe.snapshot().disk_images[0].intervals) {
      if (i.drive_letter == "F") torn = i.volume_name;
    }
    activities();
  }
  ASSERT_FALSE(torn.empty());
  // Clears the status that the probe's failed run left in the shared context, so the partial check
  // sees only the second run.
  context_.setStatus("");
  FakeScript script;
  script.addedAttributes[torn] = platform::vss::kAttrNotPointInTime;
  SnapshotRunner runner(&context_, services(std::make_shared<FakeSnapshotBackend>(script)));
  ASSERT_EQ(0, runner.run());
  const std::vector<std::string> got = activities();
  // The torn volume gives exactly one 7004 activity with 80042314, yet its interval below stays a
  // shadow copy.
  EXPECT_EQ(std::count(got.begin(), got.end(), "7004:80042314"), 1) << ::testing::PrintToString(got);
  EXPECT_EQ(context_.getStatus(), "partial");
  EXPECT_NE(log().find("is not of one point in time"), std::string::npos);
  for (const SnapshotInterval& i : runner.snapshot().disk_images[0].intervals) {
    if (i.drive_letter == "F") {
      EXPECT_EQ(i.type, kIntervalShadowCopy);
    }
  }
}

TEST_F(SnapshotRunnerTest, NoNtfsVolumeSelectedFailsTheRun) {
  const std::string disk = dir_.file("mbr.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeMbrTestDisk(disk, &error)) << error;
  describe({{disk, {{1, "C:\\"}, {2, "H:\\"}, {5, "F:\\"}, {6, "G:\\"}}}});
  // H: is the only selected volume, so no NTFS volume is left to snapshot. The run must fail
  // before it writes a row or a data file.
  task(velmhbx::CUSVOL, {"H:"}, false);
  auto backend = std::make_shared<FakeSnapshotBackend>();
  SnapshotRunner runner(&context_, services(backend));
  EXPECT_EQ(-1, runner.run());
  EXPECT_EQ(context_.getStatus(), "error");
  EXPECT_NE(log().find("snapshotDisk failed"), std::string::npos);
  EXPECT_NE(log().find("doSnapshot failed"), std::string::npos);
  std::vector<SnapshotRecord> rows;
  ASSERT_EQ(0, db_.getSnapshotList(kSnapshotUuid, &rows));
  EXPECT_TRUE(rows.empty());
  EXPECT_TRUE(dataFiles().empty());
}

TEST_F(SnapshotRunnerTest, FailedRunDeletesTheShadowCopiesAndFilesItMade) {
  const std::string disk = dir_.file("gpt.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeGptTestDisk(disk, &error)) << error;
  describe({{disk, {{3, "C:\\"}, {4, "D:\\"}}}});
  task(velmhbx::BARE_METAL, {}, false);
  auto backend = std::make_shared<FakeSnapshotBackend>();
  // The cb_id lookup fails only after the shadow copies exist, so this checks that the copies, the
  // data files and the row are all removed.
  SnapshotRunner runner(&context_, services(backend, false));
  EXPECT_EQ(-1, runner.run());
  EXPECT_NE(log().find("Failed to get cb_id"), std::string::npos);
  EXPECT_TRUE(backend->snapshots().empty());
  EXPECT_TRUE(dataFiles().empty());
  std::vector<SnapshotRecord> rows;
  ASSERT_EQ(0, db_.getSnapshotList(kSnapshotUuid, &rows));
  EXPECT_TRUE(rows.empty());
}

TEST_F(SnapshotRunnerTest, TaskUuidUnfitForAFileNameFailsBeforeAnythingIsMade) {
  const std::string disk = dir_.file("gpt.img");
  std::string error;
  ASSERT_TRUE(testsupport::makeGptTestDisk(disk, &error)) << error;
  describe({{disk, {{3, "C:\\"}}}});
  // The task uuid "../../x" is refused before the backend is called and before any file is
  // written.
  task(velmhbx::BARE_METAL, {}, false, "../../x");
  auto backend = std::make_shared<FakeSnapshotBackend>();
  SnapshotRunner runner(&context_, services(backend));
  EXPECT_EQ(-1, runner.run());
  EXPECT_TRUE(backend->calls().empty());
  EXPECT_TRUE(dataFiles().empty());
  EXPECT_EQ(context_.getStatus(), "error");
}

}  // namespace
