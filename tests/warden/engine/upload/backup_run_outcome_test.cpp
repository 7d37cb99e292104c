// How a whole backup run ends when the world changes under it: the server drops the task or
// sets its status mid-upload, the service stops or running tasks are aborted, the server refuses
// or drops the device description or the upload, a volume gets no shadow copy. What the server
// receives (or never receives: a close, a check_complete) is the oracle.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/upload/failing_writes_vfs.h"
#include "warden/db/log_report_queue.h"
#include "tests/warden/engine/upload/backup_run_fixture.h"

namespace backup_run_test {
namespace {

constexpr int kStatus5ErrorCode = 7777;

// A change the server or the service makes while the upload runs.
struct MidUploadCase {
  const char* name;
  void (*change)(RunningTaskList& tasks, const RunningTask& task);
  bool status5;
};

// Listings and failures name the case, not its bytes.
void PrintTo(const MidUploadCase& c, std::ostream* os) { *os << c.name; }

RunningTask withStatus(RunningTask task, int status) {
  task.status = status;
  if (status == RUNNING_TASK_STATUS_STOP) task.backup_task.error_code = kStatus5ErrorCode;
  return task;
}

const MidUploadCase kMidUploadCases[] = {
    {"task removed", [](RunningTaskList& tasks, const RunningTask&) { tasks.replaceAll({}); }, false},
    {"status 3", [](RunningTaskList& tasks, const RunningTask& t) { tasks.replaceAll({withStatus(t, 3)}); }, false},
    {"status 5",
     [](RunningTaskList& tasks, const RunningTask& t) { tasks.replaceAll({withStatus(t, RUNNING_TASK_STATUS_STOP)}); },
     true},
    {"service stop", [](RunningTaskList&, const RunningTask&) { ServiceState::getInstance().setStopFlag(true); },
     false},
    {"running tasks aborted",
     [](RunningTaskList&, const RunningTask&) { ServiceState::getInstance().setRunningTaskAborted(true); }, false},
};

class MidUploadTest : public BackupRunTest, public ::testing::WithParamInterface<MidUploadCase> {};

TEST_P(MidUploadTest, PipelineStopsWithoutCloseOrCompletion) {
  const MidUploadCase& c = GetParam();
  const RunningTask task = listed(1);
  ASSERT_EQ(0, runHeld(task, [&] { c.change(tasks_, task); }));
  const auto uploads = server_->backups().uploads();
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_TRUE(uploads[0].accepted);
  EXPECT_GT(uploads[0].objects, 0u);
  EXPECT_FALSE(uploads[0].closed);
  EXPECT_FALSE(hasClose(uploadMessages()));
  EXPECT_TRUE(completions().empty());
  EXPECT_EQ(agentStatus(), kStatusIdle);
  const std::optional<LogData> code_entry = activityOf(kStatus5ErrorCode);
  EXPECT_EQ(code_entry.has_value(), c.status5);
  if (code_entry) {
    EXPECT_EQ(code_entry->event, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, MidUploadTest, ::testing::ValuesIn(kMidUploadCases),
                         [](const ::testing::TestParamInfo<MidUploadCase>& param_info) {
                           std::string name = param_info.param.name;
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

TEST_F(BackupRunTest, ServiceBlockMapsSendOnlyWhatTheFileSystemUses) {
  // no block maps given: the service's own, as the running-task worker builds the handler
  ASSERT_EQ(0, runBackup(listed(1), services()));
  EXPECT_EQ(completions(), std::vector<std::string>{"complete"});
  int volumes = 0;
  for (const SnapshotInterval& interval : snapshot_.disk_images[0].intervals) {
    if (interval.type != kIntervalShadowCopy) continue;
    ++volumes;
    uint64_t data = 0, unused = 0;
    for (const PObject& m : uploadMessages()) {
      if (!m.hasMember("image_name")) continue;
      const uint64_t offset = m["offset"].asUInt64();
      if (offset < interval.destination_start || offset >= interval.destination_end) continue;
      if (m.hasMember("buffer")) data += m["length"].asUInt64();
      if (m["unused"].asInteger() == 1) unused += m["length"].asUInt64();
    }
    // a fresh 16 MiB NTFS holds little: most of it goes as skip records
    EXPECT_GT(unused, 0u) << interval.alias_name;
    EXPECT_LT(data, interval.destination_end - interval.destination_start) << interval.alias_name;
  }
  EXPECT_EQ(volumes, 2);
}

class DeviceSpecAnswerTest : public BackupRunTest {};

TEST_F(DeviceSpecAnswerTest, RefusedOrDroppedDeviceDescription) {
  testserver::ActionRule refused;
  PObject error;
  error["code"] = 1203;
  error["reason"] = "no room";
  refused.error = error;
  struct Case {
    const char* name;
    testserver::ActionRule rule;
    const char* status;
    bool disconnected;
    std::vector<std::string> completions;
  };
  const Case cases[] = {
      {"error answer", refused, BackupContext::kStatusError, false, {"error"}},
  };
  int version = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogDB::instance().clearLogs();
    ServiceState::getInstance().setDisconnected(false);
    server_->clearRequests();
    const testserver::ActionRule& rule = c.rule;
    server_->setAction("backup/update_device_spec", rule);
    ASSERT_EQ(0, runBackup(listed(version++)));
    EXPECT_EQ(status_, c.status);
    EXPECT_TRUE(activityOf(velmhbx::PC_UPLOAD_DEVICE_SPEC_FINISH_ERROR).has_value());
    EXPECT_FALSE(activityOf(velmhbx::PC_UPLOAD_DEVICE_SPEC_FINISH).has_value());
    EXPECT_TRUE(warden_test::requestsOf(*server_, "backup", "upload_block").empty());  // no pipeline
    EXPECT_EQ(agentStatus(), kStatusIdle);
    EXPECT_EQ(ServiceState::getInstance().isDisconnected(), c.disconnected);
    EXPECT_EQ(completions(), c.completions);
  }
}

// A description the server never got whole is sent again alone, after a pause: the run goes on
// from there, instead of ending so that the server offers it again and it runs again from the
// start.
TEST_F(DeviceSpecAnswerTest, ADroppedDescriptionIsSentAgainAndTheRunGoesOn) {
  testserver::ActionRule dropped;
  dropped.drop = true;
  dropped.times = 1;
  server_->setAction("backup/update_device_spec", dropped);
  ASSERT_EQ(0, runBackup(listed(1)));
  EXPECT_EQ(2u, warden_test::requestsOf(*server_, "backup", "update_device_spec").size());
  EXPECT_TRUE(activityOf(velmhbx::PC_UPLOAD_DEVICE_SPEC_FINISH).has_value());
  EXPECT_FALSE(warden_test::requestsOf(*server_, "backup", "upload_block").empty());
  EXPECT_EQ(completions(), std::vector<std::string>{"complete"});
}

class DroppedMidUploadTest : public BackupRunTest {
  void configure(testserver::Script& script) override {
    std::string error;
    ASSERT_TRUE(testserver::Script::fromText(
        std::string(R"({"cb_id": ")") + kCbId + R"(", "upload_steps": [{"after_objects": 2, "drop": true}]})",
        script, error))
        << error;
  }
};

TEST_F(DroppedMidUploadTest, LostUploadMarksTheAgentDisconnectedWithoutCompletion) {
  ASSERT_EQ(0, runBackup(listed(1)));
  EXPECT_EQ(status_, BackupContext::kStatusDisconnected);
  const auto uploads = server_->backups().uploads();
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_TRUE(uploads[0].dropped);
  EXPECT_FALSE(hasClose(uploadMessages()));
  EXPECT_TRUE(ServiceState::getInstance().isDisconnected());
  EXPECT_TRUE(completions().empty());
  EXPECT_EQ(agentStatus(), kStatusIdle);
}

// A system database that cannot take a write when a run starts: the run fails to the server,
// with the run's id, naming the database's file and the cause, before any snapshot is made.
class UnwritableDatabase : public BackupRunTest {
 protected:
  void expectFailedInWords(const RunningTask& task, const std::string& said) {
    EXPECT_EQ(completions(), std::vector<std::string>{"error"});
    std::vector<LogData> reported;
    LogReportQueue::instance().takeAll(&reported);
    bool told = false;
    for (const LogData& entry : reported) {
      if (entry.type != velmhbx::INTERNAL_ERROR) continue;
      Json::Value event;
      if (!Json::Reader().parse(entry.event, event)) continue;
      told = told || (event["running_task_id"].asUInt64() == task.id &&
                      event["reason"].asString().find(said) != std::string::npos);
    }
    EXPECT_TRUE(told) << "no activity 1000 of run " << task.id << " saying: " << said;
    EXPECT_TRUE(warden_test::requestsOf(*server_, "backup", "update_device_spec").empty()) << "the run went on";
    EXPECT_EQ(agentStatus(), kStatusIdle);
  }
};

TEST_F(UnwritableDatabase, AFullFileSystemFailsTheRunInWords) {
  constexpr uint64_t kDatabaseDriveSize = 1u << 20;
  std::string error;
  const std::string drive = dir_.file("database-drive");
  auto mount = testsupport::ScratchMount::Tmpfs(drive, kDatabaseDriveSize, &error);
  if (!mount) GTEST_SKIP() << error;
  {
    SystemDB full_db;
    ASSERT_EQ(0, full_db.init(drive + "/system-db.sqlite"));
    // Whatever room is left goes to a file of its own.
    ASSERT_EQ(ENOSPC, testsupport::fillFileSystem(drive + "/filler"));
    SnapshotRunner::Services on_full = services();
    on_full.db = &full_db;
    const RunningTask task = listed(1);
    runBackup(task, on_full);
    expectFailedInWords(task, "the system database '" + drive + "/system-db.sqlite' cannot be written: its file "
                              "system is full");
  }
}

TEST_F(UnwritableDatabase, AnIoErrorOnItsWritesFailsTheRunInWords) {
  upload_test::FailingWritesVfs vfs;
  SystemDB failing_db;
  vfs.asDefault(true);
  const int opened = failing_db.init(dir_.file("failing-system-db.sqlite"));
  vfs.asDefault(false);
  ASSERT_EQ(0, opened);
  upload_test::FailingWritesVfs::arm(EIO);
  SnapshotRunner::Services on_failing = services();
  on_failing.db = &failing_db;
  const RunningTask task = listed(1);
  runBackup(task, on_failing);
  upload_test::FailingWritesVfs::arm(0);
  expectFailedInWords(task, "the system database '" + dir_.file("failing-system-db.sqlite") +
                                "' cannot be written: an I/O error (" + std::strerror(EIO) + ", errno 5)");
}

}  // namespace
}  // namespace backup_run_test
