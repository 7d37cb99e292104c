/*
 * Checks BackupContext: its empty starting state, how init copies the running task and reads the
 * task row from SystemDB, how progress is capped at the total and passed to ServiceState, and how
 * the snapshot and status hold up when several threads use them at once. It also checks that the
 * base RunningTaskHandler does nothing but log. The fixture writes one task row, with id 7 and
 * uuid "uuid-7", that init can find.
 */
#include "warden/engine/backup_context.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "common/log/logger.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "warden/db/system_db.h"
#include "warden/engine/running_task_handler.h"
#include "warden/state/service_state.h"

namespace {

class BackupContextTest : public ::testing::Test {
 protected:
  // The logger is set up with an empty debug file path, and the tests then search log.txt only for
  // ERROR lines.
  void SetUp() override {
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"), "", 5,
                                    Logger::ThreadSafe));
    ASSERT_EQ(0, db_.init(dir_.file("system-db.sqlite")));
    TaskInfo task;
    task.task_uuid = "uuid-7";
    task.id = 7;
    task.name = "nightly";
    task.compression = true;
    ASSERT_EQ(0, db_.updateTask(task));
    // Each sample of the transfer progress lands in a calendar second of its own.
    state_.setClock([this] { return ++seconds_; });
  }
  void TearDown() override { Logger::Destroy(); }

  std::string log() const { return testsupport::readFile(dir_.file("log.txt")); }

  // Builds a backup running task with id 41, job 9 and version 3. file_restore_task.destination is
  // set so the init test can show that this field is not copied.
  static RunningTask backupOf(int task_id) {
    RunningTask task;
    task.id = 41;
    task.type = RUNNING_TASK_BACKUP;
    task.task_id = task_id;
    task.version_id = 3;
    task.job_id = 9;
    task.status = RUNNING_TASK_STATUS_START;
    task.backup_task.task_id = task_id;
    task.backup_task.task_uuid = "uuid-7";
    task.backup_task.version_id = 3;
    task.file_restore_task.destination = "D:\\";
    return task;
  }

  testsupport::TempDir dir_;
  SystemDB db_;
  ServiceState state_;
  int64_t seconds_ = 1000;
};

TEST_F(BackupContextTest, StartsEmptyWithUnsetIdsAndNoOutcome) {
  BackupContext context(db_, state_);
  const RunningTask header = context.getRunningTask();
  EXPECT_EQ(header.id, 0u);
  EXPECT_EQ(header.job_id, -1);
  EXPECT_EQ(header.result_id, -1);
  EXPECT_EQ(header.trigger_uid, -1);
  EXPECT_EQ(context.getStatus(), "");
  EXPECT_EQ(context.total(), 0u);
  EXPECT_EQ(context.processed(), 0u);
}

TEST_F(BackupContextTest, InitCopiesTheTaskAndReadsItsRow) {
  BackupContext context(db_, state_);
  ASSERT_EQ(context.init(backupOf(7)), 0);
  EXPECT_EQ(context.getTaskInfo().name, "nightly");
  EXPECT_TRUE(context.getTaskInfo().compression);
  EXPECT_EQ(context.getRunningTask().job_id, 9);
  // The destination set by backupOf is empty after init, so init does not keep every field of the
  // task it is given.
  EXPECT_EQ(context.getRunningTask().file_restore_task.destination, "");
  EXPECT_EQ(context.getBackupTask().task_uuid, "uuid-7");
}

TEST_F(BackupContextTest, InitOfAnUnknownTaskFailsAndLogsItsId) {
  BackupContext context(db_, state_);
  EXPECT_EQ(context.init(backupOf(99)), -1);
  EXPECT_NE(log().find("[ERROR] backup_context.cpp ("), std::string::npos);
  EXPECT_NE(log().find("): BackupHandler: getTaskInfo (99) failed"), std::string::npos);
  // The copies are made before the lookup.
  EXPECT_EQ(context.getRunningTask().id, 41u);
  EXPECT_EQ(context.getBackupTask().task_id, 99);
  EXPECT_EQ(context.getTaskInfo().name, "");
}

// After 60 and another 60 against a total of 100, processed stops at 100 rather than 120, and the
// transfer progress in ServiceState reads 100 of 100.
TEST_F(BackupContextTest, ProgressStopsAtTheTotalAndIsReported) {
  BackupContext context(db_, state_);
  context.setTotal(100);
  context.addProgress(60);
  uint64_t current = 0, total = 0;
  uint32_t speed = 0;
  state_.getTransferProgress(current, total, speed);
  EXPECT_EQ(current, 60u);
  context.addProgress(60);
  EXPECT_EQ(context.processed(), 100u);
  state_.getTransferProgress(current, total, speed);
  EXPECT_EQ(current, 100u);
  EXPECT_EQ(total, 100u);
}

TEST_F(BackupContextTest, SnapshotAndStatusAreSharedAcrossThreads) {
  BackupContext context(db_, state_);
  SnapshotRecord snapshot;
  snapshot.task_uuid = "uuid-7";
  snapshot.version_id = 3;
  std::vector<std::thread> stages;
  // Four threads run 200 rounds each. Thread 0 also writes the snapshot, thread 1 writes the error
  // status and the others write partial, while all of them keep reading both values.
  for (int i = 0; i < 4; ++i) {
    stages.emplace_back([&context, &snapshot, i] {
      for (int round = 0; round < 200; ++round) {
        if (i == 0) context.setSnapshot(snapshot);
        context.setStatus(i == 1 ? BackupContext::kStatusError : BackupContext::kStatusPartial);
        (void)context.getSnapshot();
        (void)context.getStatus();
      }
    });
  }
  for (std::thread& stage : stages) stage.join();
  EXPECT_EQ(context.getSnapshot().version_id, 3u);
  const std::string status = context.getStatus();
  // The last writer decides the final status, so either of the two values is accepted.
  EXPECT_TRUE(status == "error" || status == "partial") << status;
}

TEST_F(BackupContextTest, TheBaseHandlerOnlyLogsThatItIsADummy) {
  RunningTaskHandler handler;
  EXPECT_EQ(handler.run(backupOf(7)), 0);
  EXPECT_NE(log().find("[ERROR] running_task_handler.cpp ("), std::string::npos);
  EXPECT_NE(log().find("): Dummy handler"), std::string::npos);
}

}  // namespace
