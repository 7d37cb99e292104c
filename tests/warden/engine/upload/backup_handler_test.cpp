// A whole backup run in-process: the Linux snapshot provider over a GPT disk image, the read,
// compress and upload stages, and the test server keeping the image, checked against the disk.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/paths/data_directory.h"
#include "platform/snapshot/linux_snapshot_backend.h"
#include "platform/snapshot/snapshot_registry.h"
#include "testserver/core/image_store.h"
#include "tests/support/disk_images.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/backup/layout_disks.h"
#include "tests/warden/support/agent_data.h"
#include "tests/warden/support/test_servers.h"
#include "warden/engine/backup/backup_handler.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/engine/backup/run_block_maps.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup_context.h"
#include "warden/records/json_text.h"
#include "warden/records/source_type.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

using enginetest::kMiB;
constexpr char kUuid[] = "handler-run";
constexpr char kCbId[] = "cb-handler";
constexpr auto kGiveUp = std::chrono::seconds(30);

std::string sha256Of(const std::string& path) {
  std::string out;
  testsupport::runProgram({"sha256sum", path}, &out);
  return out.substr(0, 64);
}

std::string ntfscloneHash(const std::string& disk, uint64_t start, uint64_t end, const std::string& scratch) {
  std::ofstream(scratch + ".part", std::ios::binary) << enginetest::readRange(disk, start, end);
  testsupport::RunOptions quiet;
  if (testsupport::runProgram({"ntfsclone", "-f", "--overwrite", scratch + ".clone", scratch + ".part"}, quiet) != 0) {
    return "ntfsclone failed";
  }
  const std::string hash = sha256Of(scratch + ".clone");
  std::remove((scratch + ".part").c_str());
  std::remove((scratch + ".clone").c_str());
  return hash;
}

class BackupHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::haveDiskTools() || !testsupport::haveProgram("ntfsclone") ||
        !testsupport::haveProgram("ntfscp")) {
      GTEST_SKIP() << "disk tools or ntfs-3g tools missing";
    }
    warden_test::emptyAgentDatabases();
    warden_test::resetAgentState();
    disk_ = dir_.file("gpt.img");
    std::string error;
    ASSERT_TRUE(testsupport::makeGptTestDisk(disk_, &error)) << error;
    machine_.reset(new testsupport::ScopedEnv(
        "WARDEN_MACHINE", enginetest::writeMachineDescription(dir_.path(), {{disk_, {{3, "C:\\"}, {4, "D:\\"}}}})));
    TaskInfo info;
    info.task_uuid = kUuid;
    info.id = 4;
    info.source_type = velmhbx::BARE_METAL;
    info.compression = true;
    ASSERT_EQ(0, SystemDB::instance().updateTask(info));

    testserver::TestServer::Options options;
    options.store_dir = dir_.file("store");
    options.cert_file = warden_test::sharedCertificate().cert;
    options.key_file = warden_test::sharedCertificate().key;
    server_ = std::make_unique<testserver::TestServer>(options);
    // plain connection: the task is not encrypted
    testserver::Script script;
    script.cb_id = kCbId;
    configure(script);
    server_->setScript(script);
    ASSERT_EQ(0, server_->start()) << server_->lastError();
    ConnectionSetting connection;
    connection.server_name = "127.0.0.1";
    connection.server_ip = "127.0.0.1";
    connection.server_port = server_->port();
    connection.username = "operator";
    connection.cb_id = kCbId;
    connection.token = "token-handler";
    ConnectionHolder::getInstance().setSettings(connection, ProxySetting(), TunnelSetting(),
                                                warden_test::sharedCertificatePin());
    ServiceState::getInstance().setToken(connection.token);
  }
  void TearDown() override {
    if (server_) server_->stop();
    warden_test::resetAgentState();
  }
  virtual void configure(testserver::Script&) {}

  RunningTask listed(int version, int base, const std::string& resume_info = "") {
    RunningTask running;
    running.id = 40 + version;
    running.status = RUNNING_TASK_STATUS_START;
    running.backup_task.task_id = 4;
    running.backup_task.task_name = "handler task";
    running.backup_task.task_uuid = kUuid;
    running.backup_task.version_id = version;
    running.backup_task.base_version_id = base;
    running.backup_task.resume_info = resume_info;
    PObject entry;
    entry["id"] = static_cast<unsigned long long>(running.id);
    entry["type"] = 0;
    entry["status"] = 1;
    entry["backup_task"]["task_uuid"] = kUuid;
    entry["backup_task"]["version_id"] = version;
    entry["backup_task"]["base_version_id"] = base;
    server_->eventLoop().setRunningTaskList(warden_test::listOf({entry}));
    tasks_.replaceAll({running});
    return running;
  }

  int runBackup(const RunningTask& task) {
    SnapshotRunner::Services services;
    services.db = &SystemDB::instance();
    services.state = &ServiceState::getInstance();
    services.tasks = &tasks_;
    services.backend = std::make_shared<platform::vss::LinuxSnapshotBackend>(platform::SnapshotRegistry::DefaultFolder());
    services.cb_id = [](std::string& out) {
      out = kCbId;
      return 0;
    };
    services.machine = [](uint32_t* c, uint32_t* m) { *c = 1, *m = 1; };
    BackupHandler handler(std::make_unique<BackupContext>(), services);
    const int result = handler.run(task);
    status_ = handler.context().getStatus();
    snapshot_ = handler.context().getSnapshot();
    return result;
  }

  std::vector<std::string> completions() {
    std::vector<std::string> out;
    for (const PObject& c : warden_test::requestsOf(*server_, "backup", "check_complete")) {
      out.push_back(c["status"].asString());
    }
    return out;
  }

  void checkImage(int version) {
    const std::string stored = server_->images()->imagePath(kUuid, version, "0.img");
    int ntfs = 0;
    for (const SnapshotInterval& interval : snapshot_.disk_images[0].intervals) {
      SCOPED_TRACE(std::to_string(interval.disk_start) + " type " + std::to_string(interval.type));
      if (interval.type == kIntervalShadowCopy) {
        ++ntfs;
        EXPECT_EQ(ntfscloneHash(stored, interval.disk_start, interval.disk_end, dir_.file("s")),
                  ntfscloneHash(disk_, interval.disk_start, interval.disk_end, dir_.file("d")));
      } else if (interval.type == kIntervalRawDisk || interval.type == kIntervalDiskFile) {
        EXPECT_TRUE(enginetest::readRange(stored, interval.disk_start, interval.disk_end) ==
                    enginetest::readRange(disk_, interval.disk_start, interval.disk_end));
      }
    }
    EXPECT_EQ(ntfs, 2);
  }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv system_drive_{"SystemDrive", std::string("C:")};
  std::unique_ptr<testsupport::ScopedEnv> machine_;
  std::string disk_;
  std::unique_ptr<testserver::TestServer> server_;
  RunningTaskList tasks_;
  std::string status_;
  SnapshotRecord snapshot_;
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
