// The file restore run in process: a TLS test server streams the files and takes the reports.
#include "warden/engine/restore/file_restore_handler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "common/stream/stream.h"
#include "testserver/core/action_table.h"
#include "testserver/core/test_server.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/agent_fixture.h"
#include "tests/warden/support/test_servers.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/log_db.h"
#include "warden/db/system_db.h"
#include "warden/engine/pending_run_reports.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"
#include "common/base/service_status.h"

namespace {

constexpr uint64_t kTaskId = 64;

// Builds one streamed answer holding a single file whose length and size both equal the data's
// size. has_more 1 tells the reader that more answers follow.
PObject fileAnswer(uint64_t id, const std::string& path, const std::string& data) {
  PObject answer;
  answer["has_more"] = 1;
  PObject& file = answer["file"];
  file["id"] = static_cast<unsigned long long>(id);
  file["path"] = path;
  file["length"] = static_cast<unsigned long long>(data.size());
  file["size"] = static_cast<unsigned long long>(data.size());
  PObject::buffer_type buffer;
  buffer.assign(data.data(), static_cast<unsigned>(data.size()));
  file["buffer"] = buffer;
  return answer;
}

class FileRestoreHandlerTest : public agent_test::AgentTest {
 protected:
  // The handler reaches this server through the ConnectionHolder singleton, pinned to the shared
  // certificate. The task goes into RunningTaskList, and the last test empties that list to play a
  // cancelled task.
  void SetUp() override {
    AgentTest::SetUp();
    ServiceState::getInstance().setDataDir(data_.path());
    server_ = warden_test::newTestServer(warden_test::sharedCertificate());
    server_->addHandler("restore", [this](testserver::ActionContext& ctx) { return answer(ctx); });
    ASSERT_EQ(0, server_->start()) << server_->lastError();
    ConnectionSetting settings;
    settings.server_ip = "127.0.0.1";
    settings.server_port = server_->port();
    ConnectionHolder::getInstance().setSettings(settings, ProxySetting(), TunnelSetting(),
                                                warden_test::sharedCertificatePin());
    task_.id = kTaskId;
    task_.type = RUNNING_TASK_FILE_RESTORE;
    task_.status = RUNNING_TASK_STATUS_START;
    task_.file_restore_task.destination = "C:\\restored";
    task_.file_restore_task.encryption = true;
    RunningTaskList::getInstance().replaceAll({task_});
  }
  void TearDown() override {
    server_->stop();
    // The system database and the held ends outlive a test in this process: what one test kept
    // must not stand in the next one's way.
    PendingRunReports::instance().forget(kTaskId);
    PendingRunReports::instance().clear();
    ConnectionHolder::getInstance().clear();
    AgentTest::TearDown();
  }

  // A get_file request gets three file messages on the stream, ids 1 to 3 at C:\f1 to C:\f3,
  // followed by a final answer with has_more 0.
  testserver::HandlerResult answer(testserver::ActionContext& ctx) {
    const std::string subaction = ctx.request["subaction"].asString();
    if (subaction == "get_file") {
      for (uint64_t id = 1; id <= 3; ++id) {
        ctx.stream.Send(ctx.channel, fileAnswer(id, "C:\\f" + std::to_string(id), "data " + std::to_string(id)));
      }
      ctx.answer["has_more"] = 0;
    } else if (subaction == "update_done_ids" && drops_.fetch_sub(1) > 0) {
      return testserver::HandlerResult::kClose;
    }
    return testserver::HandlerResult::kAnswer;
  }

  // Maps drive letter C to drive_'s folder, and the resolver refuses any other letter.
  // report_wait_seconds is the time the run waits for its reports to be answered.
  int runHandler(int report_wait_seconds) {
    RestoreSettings settings;
    settings.report_wait_seconds = report_wait_seconds;
    const std::string drive = drive_.path();
    FileRestoreHandler handler(std::make_unique<FileRestoreContext>(), settings,
                               [drive](const std::string& letter, std::string* folder) {
                                 *folder = drive;
                                 return letter == "C";
                               });
    return handler.run(task_);
  }

  std::vector<PObject> requests(const std::string& subaction) const {
    return warden_test::requestsOf(*server_, "restore", subaction);
  }
  // The runs whose ends the system database keeps, with whether done ids wait with each.
  static std::vector<std::pair<uint64_t, bool>> keptEnds() {
    std::vector<KeptRunEnd> ends;
    EXPECT_EQ(0, SystemDB::instance().getRunEnds(&ends));
    std::vector<std::pair<uint64_t, bool>> out;
    // A kept end counts as holding waiting done ids when its list is non-empty.
    for (const KeptRunEnd& end : ends) out.emplace_back(end.running_task_id, !end.done_ids.empty());
    return out;
  }

  testsupport::TempDir data_;
  testsupport::TempDir drive_;
  std::unique_ptr<testserver::TestServer> server_;
  RunningTask task_;
  // The number of update_done_ids requests still to be dropped by closing the link. At 0 or below,
  // every report is answered.
  std::atomic<int> drops_{0};
};

TEST_F(FileRestoreHandlerTest, RestoresReportsAndCompletes) {
  drops_ = 1;  // the first report is lost and must be sent again
  EXPECT_EQ(0, runHandler(2));
  // C:\fN lands as fN in drive_, since C maps to that folder.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ("data " + std::to_string(i), testsupport::readFile(drive_.file("f" + std::to_string(i))));

  const std::vector<PObject> reports = requests("update_done_ids");
  // At least the dropped report and the one sent again.
  ASSERT_GE(reports.size(), 2u);
  std::multiset<uint64_t> answered;
  for (size_t r = 0; r < reports.size(); ++r) {
    EXPECT_EQ(kTaskId, reports[r]["running_task_id"].asUInt64());
    uint64_t previous = 0;
    for (const PObject& entry : reports[r]["done_ids"].asArray()) {
      EXPECT_GT(entry["id"].asUInt64(), previous) << "ascending";
      previous = entry["id"].asUInt64();
      EXPECT_EQ(0u, entry["error"].asUInt64());
      // The first report was dropped, so ids are counted only from the later reports, and each
      // must appear exactly once across them.
      if (r > 0) answered.insert(entry["id"].asUInt64());
    }
  }
  EXPECT_EQ((std::multiset<uint64_t>{1, 2, 3}), answered) << "each id reported once after the lost report";

  const std::vector<PObject> completes = requests("check_complete");
  ASSERT_EQ(1u, completes.size());
  EXPECT_EQ("complete", completes[0]["status"].asString());
  int status = 0;
  PObject content;
  ServiceState::getInstance().getStatus(STATUS_SLOT_AGENT, status, content);
  EXPECT_EQ(SS_IDLE, status);

  std::vector<LogData> logs;
  ASSERT_EQ(0, LogDB::instance().getLogs(0, &logs));
  // Three PATH_RESTORE lines and one RESTORE_START, with the start line returned last.
  ASSERT_EQ(4u, logs.size());
  EXPECT_EQ(velmhbx::RESTORE_START, logs.back().type);
  // The destination appears in the start line with its backslash doubled.
  EXPECT_NE(std::string::npos, logs.back().event.find("C:\\\\restored"));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(velmhbx::PATH_RESTORE, logs[i].type);
  EXPECT_TRUE(keptEnds().empty()) << "an end the server took leaves the database";
}

// An unreachable server must not hold the running-task worker: the run stops waiting after the
// set time and ends, its done ids kept with its end, on disk, to go first once the link is back.
TEST_F(FileRestoreHandlerTest, UnansweredReportsEndAfterTheSetWait) {
  // More drops than the run can send, so no report is ever answered.
  drops_ = 1000;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(0, runHandler(1));
  // A one-second report wait must end the run well inside 20 seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_GE(requests("update_done_ids").size(), 2u) << "a failed report is sent again";
  // The run logs exactly once that reports were still pending when the wait ran out.
  EXPECT_EQ(1, countLogLines("reports still pending after 1 s"));
  EXPECT_TRUE(requests("check_complete").empty()) << "the end never goes before the done ids";
  EXPECT_TRUE(PendingRunReports::instance().holds(kTaskId));
  // The database keeps exactly one end, for this task, with its done ids still waiting.
  EXPECT_EQ((std::vector<std::pair<uint64_t, bool>>{{kTaskId, true}}), keptEnds());
}

TEST_F(FileRestoreHandlerTest, ACancelledTaskSendsNoCompletion) {
  // With the task gone from the list, the run is handled as cancelled.
  RunningTaskList::getInstance().clear();
  EXPECT_EQ(0, runHandler(1));
  EXPECT_TRUE(requests("check_complete").empty());
  EXPECT_TRUE(keptEnds().empty()) << "a cancelled run owes no end";
}

}  // namespace
