// A whole backup run in-process: the Linux snapshot provider over a GPT disk image, the read,
// compress and upload stages, and the test server keeping the image, checked against the disk.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/paths/data_directory.h"
#include "testserver/core/image_store.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/warden/engine/backup/layout_disks.h"
#include "tests/warden/engine/upload/backup_run_fixture.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup_context.h"
#include "warden/records/json_text.h"
#include "warden/state/service_state.h"

namespace {

using backup_run_test::kUuid;
using enginetest::kMiB;

// The incremental writes into the disk image with ntfscp.
class BackupHandlerTest : public backup_run_test::BackupRunTest {
 protected:
  void SetUp() override {
    if (!testsupport::haveProgram("ntfscp")) {
      GTEST_SKIP() << "ntfs-3g tools missing";
    }
    BackupRunTest::SetUp();
  }
};

TEST_F(BackupHandlerTest, FullThenIncrementalRebuildTheDisk) {
  ASSERT_EQ(0, runBackup(listed(1, 0)));
  EXPECT_EQ(status_, "");
  EXPECT_EQ(completions(), std::vector<std::string>{"complete"});
  const auto specs = server_->backups().deviceSpecs();
  ASSERT_EQ(specs.size(), 1u);
  EXPECT_FALSE(specs[0].resume);
  std::vector<SnapshotRecord> rows;
  ASSERT_EQ(0, SystemDB::instance().getSnapshotList(kUuid, &rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Json::Value(specs[0].snapshot_info), Json::Value(json_text::styled(rows[0].contentToJson())));
  const auto uploads = server_->backups().uploads();
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_TRUE(uploads[0].closed);
  EXPECT_GT(uploads[0].compressed_chunks, 0u);
  ASSERT_EQ(snapshot_.disk_images.size(), 1u);
  EXPECT_EQ(snapshot_.disk_images[0].image_name, "0.img");
  checkImage(1);
  // The volumes' used maps count: free clusters travel as unused runs, not as data.
  const std::vector<testserver::ImageReport> full = server_->images()->report(kUuid, 1);
  ASSERT_EQ(full.size(), 1u);
  EXPECT_GT(full[0].unused_bytes, 0u);
  EXPECT_LT(full[0].data_bytes, full[0].length);
  uint64_t current = 1, total = 1;
  uint32_t speed = 0;
  ServiceState::getInstance().getTransferProgress(current, total, speed);
  EXPECT_EQ(total, 0u);

  // the incremental after a change on the first NTFS volume
  const std::vector<enginetest::PartitionSpan> p = enginetest::sfdiskPartitions(disk_);
  testsupport::writeFile(dir_.file("payload"), std::string(2 * kMiB, 'q'));
  ASSERT_TRUE(enginetest::ntfsCopyInto(disk_, p[2].start, p[2].start + p[2].size, dir_.file("payload"), "/q"));
  ASSERT_EQ(0, runBackup(listed(2, 1)));
  EXPECT_EQ(status_, "");
  EXPECT_EQ(completions(), (std::vector<std::string>{"complete", "complete"}));
  checkImage(2);

  // Only what changed since version 1 is read and sent again; the rest comes from the base.
  const std::vector<testserver::ImageReport> incremental = server_->images()->report(kUuid, 2);
  ASSERT_EQ(1u, incremental.size());
  EXPECT_GT(incremental[0].unchanged_bytes, 0u);
  EXPECT_LT(incremental[0].data_bytes, full[0].data_bytes);
}

TEST_F(BackupHandlerTest, ResumeWithoutRecordFailsWithSnapshotNotFound) {
  ASSERT_EQ(0, runBackup(listed(3, 0, R"({"0.img": {"current": 0}})")));
  EXPECT_EQ(status_, BackupContext::kStatusError);
  EXPECT_EQ(completions(), std::vector<std::string>{"error"});
  EXPECT_TRUE(server_->backups().deviceSpecs().empty());
  EXPECT_TRUE(server_->backups().uploads().empty());
}

TEST_F(BackupHandlerTest, TaskGoneBeforeTheEndSendsNoCompletion) {
  RunningTask task = listed(1, 0);
  tasks_.replaceAll({});
  ASSERT_EQ(0, runBackup(task));
  EXPECT_TRUE(completions().empty());
}

// Runs one statement on the agent's system database file through a connection of its own.
void onSystemDb(const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open((platform::DataDirectory() + "/system-db.sqlite").c_str(), &db));
  char* error = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error)) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

TEST_F(BackupHandlerTest, SnapshotWhoseRecordVanishesFailsTheRun) {
  // every stored snapshot row disappears at once
  onSystemDb("CREATE TRIGGER lose_snapshots AFTER INSERT ON snapshot_table "
             "BEGIN DELETE FROM snapshot_table WHERE id = NEW.id; END;");
  const int result = runBackup(listed(1, 0));
  onSystemDb("DROP TRIGGER lose_snapshots;");
  ASSERT_EQ(0, result);
  EXPECT_EQ(status_, BackupContext::kStatusError);
  EXPECT_EQ(completions(), std::vector<std::string>{"error"});
  EXPECT_TRUE(server_->backups().deviceSpecs().empty());
  EXPECT_TRUE(server_->backups().uploads().empty());
}

class DeviceSpecRefusedTest : public BackupHandlerTest {
  void configure(testserver::Script& script) override {
    script.actions["backup/update_device_spec"] =
        warden_test::answerRule(R"({"error": {"code": 1203, "reason": "x"}})");
  }
};

TEST_F(DeviceSpecRefusedTest, RefusedDeviceSpecEndsInError) {
  ASSERT_EQ(0, runBackup(listed(1, 0)));
  EXPECT_EQ(status_, BackupContext::kStatusError);
  EXPECT_EQ(completions(), std::vector<std::string>{"error"});
  EXPECT_TRUE(server_->backups().uploads().empty());
}

}  // namespace
