#pragma once

// Whole backup runs in-process for the tests of how a run ends: the Linux snapshot provider over
// the GPT test disk, the real stages, the test server on 127.0.0.1 keeping the image. A run can
// be held inside its upload (the read stage waits before a volume) so that the test changes the
// world while objects are on their way, and snapshots can be refused for one volume.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/activity/log_data.h"
#include "platform/snapshot/linux_snapshot_backend.h"
#include "platform/snapshot/snapshot_registry.h"
#include "testserver/core/image_store.h"
#include "tests/support/disk_images.h"
#include "tests/support/process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/backup/layout_disks.h"
#include "tests/warden/engine/upload/upload_fixture.h"
#include "tests/warden/support/agent_data.h"
#include "tests/warden/support/test_servers.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/backup_handler.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/engine/backup/run_block_maps.h"
#include "warden/engine/backup/volume_block_maps.h"
#include "warden/records/source_type.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace backup_run_test {

constexpr char kUuid[] = "run-outcome";
constexpr char kCbId[] = "cb-run-outcome";
constexpr auto kGiveUp = std::chrono::seconds(30);
constexpr int kStatusUpload = 0x3003;
constexpr int kStatusIdle = 0x2000;

// The run's block maps, with a gate: once the run uploads, the read stage's request for the
// used blocks of its `hold_at`-th volume waits until the test opens the gate.
class GatedMaps : public BlockMapSource {
 public:
  explicit GatedMaps(int hold_at) : inner_(std::make_shared<RunBlockMaps>(SystemDB::instance(), volumeUsedBlocks, volumeChangedBlocks)),
                                    hold_at_(hold_at) {}

  std::shared_ptr<const BlockMap> usedBlocks(const std::string& path, MapUse use) override {
    int code = 0;
    PObject content;
    ServiceState::getInstance().getStatus(0, code, content);
    if (code == kStatusUpload) {
      std::unique_lock<std::mutex> lock(mutex_);
      if (++asked_ == hold_at_) {
        held_ = true;
        changed_.notify_all();
        changed_.wait_for(lock, kGiveUp, [this] { return open_; });
      }
    }
    return inner_->usedBlocks(path, use);
  }
  std::shared_ptr<const BlockMap> changedBlocks(BackupContext& context, const SnapshotRecord& current,
                                                const std::string& volume_name, MapUse use) override {
    return inner_->changedBlocks(context, current, volume_name, use);
  }

  // Waits until the read stage is held; false after the give-up time.
  bool waitHeld() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kGiveUp, [this] { return held_; });
  }
  void open() {
    std::lock_guard<std::mutex> guard(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::shared_ptr<RunBlockMaps> inner_;
  const int hold_at_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int asked_ = 0;
  bool held_ = false;
  bool open_ = false;
};

class BackupRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::haveDiskTools() || !testsupport::haveProgram("ntfsclone")) {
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
    info.id = 5;
    info.source_type = velmhbx::BARE_METAL;
    info.compression = true;
    ASSERT_EQ(0, SystemDB::instance().updateTask(info));

    testserver::TestServer::Options options;
    options.store_dir = dir_.file("store");
    options.cert_file = warden_test::sharedCertificate().cert;
    options.key_file = warden_test::sharedCertificate().key;
    server_ = std::make_unique<testserver::TestServer>(options);
    testserver::Script script;
    script.cb_id = kCbId;
    configure(script);
    server_->setScript(script);
    ASSERT_EQ(0, server_->start()) << server_->lastError();
    upload_test::connectAgentTo(*server_, kCbId, "token-run-outcome");
  }
  void TearDown() override {
    if (server_) server_->stop();
    warden_test::resetAgentState();
  }
  virtual void configure(testserver::Script&) {}

  // The running task of `version` over `base` (0: a full backup), listed by the server and by
  // the agent.
  RunningTask listed(int version, int base = 0, const std::string& resume_info = "") {
    RunningTask running;
    running.id = 60 + version;
    running.status = RUNNING_TASK_STATUS_START;
    running.backup_task.task_id = 5;
    running.backup_task.task_name = "outcome task";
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

  SnapshotRunner::Services services(std::shared_ptr<BlockMapSource> maps = nullptr,
                                    std::shared_ptr<platform::vss::SnapshotBackend> backend = nullptr) {
    SnapshotRunner::Services s;
    s.db = &SystemDB::instance();
    s.state = &ServiceState::getInstance();
    s.tasks = &tasks_;
    s.backend = backend ? backend : linuxBackend();
    s.maps = maps;
    s.cb_id = [](std::string& out) {
      out = kCbId;
      return 0;
    };
    s.machine = [](uint32_t* c, uint32_t* m) { *c = 1, *m = 1; };
    return s;
  }
  static std::shared_ptr<platform::vss::SnapshotBackend> linuxBackend() {
    return std::make_shared<platform::vss::LinuxSnapshotBackend>(platform::SnapshotRegistry::DefaultFolder());
  }

  int runBackup(const RunningTask& task, SnapshotRunner::Services s) {
    BackupHandler handler(std::make_unique<BackupContext>(), std::move(s));
    const int result = handler.run(task);
    status_ = handler.context().getStatus();
    snapshot_ = handler.context().getSnapshot();
    return result;
  }
  int runBackup(const RunningTask& task) { return runBackup(task, services()); }

  // Runs the backup on a thread of its own; the read stage is held before its second volume,
  // then `change` runs on the test's thread, and the gate opens once the server saw the upload
  // end. Returns the run's result.
  int runHeld(const RunningTask& task, const std::function<void()>& change) {
    auto gate = std::make_shared<GatedMaps>(2);
    int result = -2;
    std::thread run([&] { result = runBackup(task, services(gate)); });
    const bool held = gate->waitHeld();
    EXPECT_TRUE(held) << "the read stage never reached its second volume";
    if (held) {
      EXPECT_TRUE(server_->backups().waitUntil(
          [&] { return !server_->backups().uploads().empty() && server_->backups().uploads()[0].objects > 0; },
          kGiveUp));
      change();
      // the upload ends while the read stage is still held: the stop came from the run
      EXPECT_TRUE(server_->backups().waitUntil(
          [&] { return !server_->backups().uploads().empty() && server_->backups().uploads().back().ended; },
          kGiveUp));
    }
    gate->open();
    run.join();
    return result;
  }

  std::vector<std::string> completions() const {
    std::vector<std::string> out;
    for (const PObject& c : warden_test::requestsOf(*server_, "backup", "check_complete")) {
      out.push_back(c["status"].asString());
    }
    return out;
  }

  // The messages of the upload exchanges (init, objects, reports, keep-alives, close), in order.
  std::vector<PObject> uploadMessages() const { return upload_test::uploadMessages(*server_); }
  static bool hasClose(const std::vector<PObject>& messages) {
    for (const PObject& m : messages) {
      if (m.hasMember("close")) return true;
    }
    return false;
  }

  // The activity entries in the agent's log database, oldest first.
  static std::vector<LogData> activities() {
    std::vector<LogData> entries;
    LogDB::instance().getLogs(0, &entries);
    return entries;
  }
  static std::optional<LogData> activityOf(int type) {
    for (const LogData& entry : activities()) {
      if (entry.type == type) return entry;
    }
    return std::nullopt;
  }

  // The stored image of `version` holds what the disk holds: the NTFS volumes as ntfsclone
  // sees them, the raw and disk-area ranges byte for byte.
  void checkImage(int version) {
    const std::string stored = server_->images()->imagePath(kUuid, version, snapshot_.disk_images[0].image_name);
    int ntfs = 0;
    for (const SnapshotInterval& interval : snapshot_.disk_images[0].intervals) {
      SCOPED_TRACE(std::to_string(interval.disk_start) + " type " + std::to_string(interval.type));
      if (interval.type == kIntervalShadowCopy) {
        ++ntfs;
        EXPECT_EQ(enginetest::ntfscloneHash(stored, interval.disk_start, interval.disk_end, dir_.file("s")),
                  enginetest::ntfscloneHash(disk_, interval.disk_start, interval.disk_end, dir_.file("d")));
      } else if (interval.type == kIntervalRawDisk || interval.type == kIntervalDiskFile) {
        EXPECT_TRUE(enginetest::readRange(stored, interval.disk_start, interval.disk_end) ==
                    enginetest::readRange(disk_, interval.disk_start, interval.disk_end));
      }
    }
    EXPECT_EQ(ntfs, 2);
  }

  static int agentStatus() {
    int code = 0;
    PObject content;
    ServiceState::getInstance().getStatus(0, code, content);
    return code;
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

}  // namespace backup_run_test
