// A finished backup whose end report the server does not take, with the real warden program:
// the report is kept and sent again once it can be, while the running-task worker goes on with
// the next offered run; the first run is never run again for its lost report, not even after
// the service was stopped or killed while the report waited.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace backup_e2e {
namespace end_report_e2e {

constexpr char kOtherTask[] = "5f0c6a1e-e2e0-4b7d-9c21-endreport";
constexpr uint64_t kFirstRun = 41;
constexpr uint64_t kNextRun = 42;
// The tries of an end report before the agent keeps it for later.
constexpr size_t kTriesInPlace = 3;

class EndReport : public BackupE2E {
 protected:
  size_t requestsFor(const std::string& subaction, uint64_t run, uint64_t after_seq = 0) const {
    size_t count = 0;
    for (const testserver::RequestRecord& record : server_->requests()) {
      count += record.seq > after_seq && record.request["subaction"].asString() == subaction &&
               static_cast<uint64_t>(record.request["running_task_id"].asInteger()) == run;
    }
    return count;
  }
  uint64_t lastSeq() const {
    const std::vector<testserver::RequestRecord> records = server_->requests();
    return records.empty() ? 0 : records.back().seq;
  }
};

TEST_F(EndReport, NotTakenItWaitsWhileTheNextRunGoesOnAndIsNeverRunAgain) {
  TaskFlags flags(true, false);
  flags.more_tasks = {kOtherTask};
  // Every end report is cut off before an answer until the fault is lifted.
  startWith(flags, R"("backup/check_complete": {"drop": true})");
  ASSERT_TRUE(warden_test::waitUntil([&] { return !systemValue("SELECT task_uuid FROM task_table").empty(); },
                                     kWait, kStep));
  listBackup(kFirstRun, 1, 0);
  ASSERT_TRUE(warden_test::waitUntil([&] { return requestsFor("check_complete", kFirstRun) >= kTriesInPlace; },
                                     kWait, kStep))
      << dataLog();

  // The server still lists the first run; the next one is offered and runs meanwhile.
  listBackup(kNextRun, 1, 0, kOtherTask);
  ASSERT_TRUE(warden_test::waitUntil([&] { return requestsFor("check_complete", kNextRun) > 0; }, kWait, kStep))
      << dataLog();
  EXPECT_TRUE(logHas("Run 41: its 'check_complete' is kept and sent again once the link is back")) << dataLog();

  const uint64_t lifted = lastSeq();
  server_->clearAction("backup/check_complete");
  EXPECT_TRUE(warden_test::waitUntil(
      [&] { return requestsFor("check_complete", kFirstRun, lifted) > 0 && requestsFor("check_complete", kNextRun, lifted) > 0; },
      kWait, kStep))
      << dataLog();
  EXPECT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));
  // Each run described its devices once: neither was run again for its lost report.
  EXPECT_EQ(1u, requestsFor("update_device_spec", kFirstRun));
  EXPECT_EQ(1u, requestsFor("update_device_spec", kNextRun));
  finish();
}

// How the service goes away while the end report of its finished run waits.
struct GoneWhileWaiting {
  const char* name;
  bool killed;  // as by a crash, else stopped
};

void PrintTo(const GoneWhileWaiting& c, std::ostream* out) { *out << c.name; }

class EndReportRestart : public EndReport, public ::testing::WithParamInterface<GoneWhileWaiting> {};

TEST_P(EndReportRestart, TheKeptEndOutlivesTheServiceAndTheRunIsNotRedone) {
  startWith(TaskFlags(true, false), R"("backup/check_complete": {"drop": true})");
  ASSERT_TRUE(warden_test::waitUntil([&] { return !systemValue("SELECT task_uuid FROM task_table").empty(); },
                                     kWait, kStep));
  listBackup(kFirstRun, 1, 0);
  ASSERT_TRUE(warden_test::waitUntil(
      [&] { return logHas("Run 41: its 'check_complete' is kept and sent again once the link is back"); }, kWait,
      kStep))
      << dataLog();
  bool said = false;
  for (const Json::Value& warning : activityOf(velmhbx::TASK_WARNING)) {
    said |= warning["running_task_id"].asUInt64() == kFirstRun &&
            warning["reason"].asString().find("'check_complete' is kept on disk") != std::string::npos;
  }
  EXPECT_TRUE(said) << "the wait is said in the activity too";

  if (GetParam().killed) {
    const pid_t pid = servicePid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(0, ::kill(pid, SIGKILL));
    waitForKilledService(pid);
  } else {
    const warden_test::RunResult stopped = warden("stop");
    ASSERT_EQ(0, stopped.exit_status) << stopped.output;
  }
  const uint64_t restarted = lastSeq();
  const warden_test::RunResult started = warden("start");
  ASSERT_EQ(0, started.exit_status) << started.output;
  // The server still lists the run and still refuses its end: the end is sent again, alone.
  ASSERT_TRUE(warden_test::waitUntil([&] { return requestsFor("check_complete", kFirstRun, restarted) > 0; },
                                     kWait, kStep))
      << dataLog();

  const uint64_t lifted = lastSeq();
  server_->clearAction("backup/check_complete");
  ASSERT_TRUE(warden_test::waitUntil(
      [&] { return logHas("Run 41: the server took its 'check_complete' after the link came back"); }, kWait,
      kStep))
      << dataLog();
  EXPECT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));
  EXPECT_EQ(1u, requestsFor("check_complete", kFirstRun, lifted));
  EXPECT_EQ(1u, requestsFor("update_device_spec", kFirstRun)) << "the run was redone";
  EXPECT_EQ(1u, server_->backups().uploads().size()) << "the run was sent again";
  finish();
  EXPECT_EQ("0", systemValue("SELECT count(*) FROM run_end_table")) << "a taken end leaves the database";
}

const GoneWhileWaiting kGoneWhileWaiting[] = {{"Stopped", false}, {"Killed", true}};

INSTANTIATE_TEST_SUITE_P(Service, EndReportRestart, ::testing::ValuesIn(kGoneWhileWaiting),
                         [](const ::testing::TestParamInfo<GoneWhileWaiting>& c) { return std::string(c.param.name); });

}  // namespace end_report_e2e
}  // namespace backup_e2e
