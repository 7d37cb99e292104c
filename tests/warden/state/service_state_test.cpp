/*
 * Exercises ServiceState: its two status slots, transfer progress with a per-second speed, the
 * finished-task queue, per-task performance counters, the stop and abort flags, plain fields,
 * where the system drive comes from, and flag reads racing flag writes. The fixture replaces the
 * state's clock with an atomic seconds counter, so each test sets the time itself and progress and
 * speed depend only on the values it writes. The counter is atomic because the last test moves it
 * while reader threads run.
 */
#include "warden/state/service_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/base/service_status.h"
#include "common/kov/abort_flag.h"
#include "tests/support/file_text.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

class AgentState : public ::testing::Test {
 protected:
  AgentState() {
    state_.setClock([this] { return now_.load(); });
  }
  // Starts at 5000, the time of the first progress step, so that step lands in the current second.
  std::atomic<int64_t> now_{5000};
  ServiceState state_;
};

TEST_F(AgentState, StatusSlots) {
  int code = -1;
  PObject content;
  content["stale"] = 1;
  // content holds a stale member first: a slot never set gives SS_UNKNOWN and overwrites content
  // with null.
  state_.getStatus(STATUS_SLOT_SYNC_RESULT, code, content);
  EXPECT_EQ(SS_UNKNOWN, code);
  EXPECT_TRUE(content.isNull());

  PObject both;
  both["error"]["code"] = 4098;
  // STATUS_SLOT_BOTH writes the agent and sync-result slots at once; setting one slot later leaves
  // the other as it was.
  state_.setStatus(STATUS_SLOT_BOTH, SS_AUTH_ERROR, both);
  both["error"]["code"] = 1;  // the state keeps its own copy
  for (int slot : {STATUS_SLOT_AGENT, STATUS_SLOT_SYNC_RESULT}) {
    state_.getStatus(slot, code, content);
    EXPECT_EQ(SS_AUTH_ERROR, code) << slot;
    EXPECT_EQ(4098u, static_cast<const PObject&>(content)["error"]["code"].asInteger());
  }
  state_.setStatus(STATUS_SLOT_SYNC_RESULT, SS_AUTH_DONE, PObject());
  state_.getStatus(STATUS_SLOT_AGENT, code, content);
  EXPECT_EQ(SS_AUTH_ERROR, code);
  state_.getStatus(STATUS_SLOT_SYNC_RESULT, code, content);
  EXPECT_EQ(SS_AUTH_DONE, code);
  EXPECT_EQ(0x3000, serviceStatusClass(SS_BACKUP_UPLOAD));
}

TEST_F(AgentState, TransferProgressOncePerSecond) {
  // Speed is the change in current divided by the seconds since the last kept sample time, 0 when
  // current went down or time did not move forward. From the table: at 5002, (500 − 100) / 2 =
  // 200; at 5005, after the unreadable-clock step stored 1500 but kept time 5004, (1600 − 1500) /
  // 1 = 100; after the (0, 0) reset at 5002, 900 at 5003 gives 900.
  struct Step {
    int64_t now;
    uint64_t current;
    uint64_t total;
    uint64_t want_current;
    uint64_t want_total;
    uint32_t want_speed;
  } steps[] = {
      {5000, 100, 1000, 100, 1000, 0},    // first sample: no speed
      {5000, 300, 2000, 100, 1000, 0},    // same second: nothing changes, not even the total
      {5002, 500, 1000, 500, 1000, 200},  // 400 in 2 s
      {5003, 400, 1000, 400, 1000, 0},    // went back: speed 0
      {5004, 1400, 1000, 1400, 1000, 1000},
      {-1, 1500, 1000, 1500, 1000, 0},  // clock unreadable: stored, no speed
      {5005, 1600, 1000, 1600, 1000, 100},  // the sample time of 5004 was kept
      {5001, 1700, 1000, 1700, 1000, 0},    // clock went back: no division by a wrapped span
      {5002, 0, 0, 0, 0, 0},                // a restore resets with (0, 0)
      {5003, 900, 1000, 900, 1000, 900},
      {5003, 950, 1000, 900, 1000, 900},    // same second: nothing changes
      {5003, 1000, 1000, 1000, 1000, 900},  // the total reached: kept in the same second, speed as it was
      {5003, 0, 0, 0, 0, 0},  // the end of a run resets even in the second of the last sample
  };
  for (const Step& s : steps) {
    now_ = s.now;
    state_.setTransferProgress(s.current, s.total);
    uint64_t current = 0, total = 0;
    // Starts at 7, not 0, so a getter that left speed unwritten would fail the steps that expect
    // 0.
    uint32_t speed = 7;
    state_.getTransferProgress(current, total, speed);
    EXPECT_EQ(s.want_current, current) << s.now;
    EXPECT_EQ(s.want_total, total) << s.now;
    EXPECT_EQ(s.want_speed, speed) << s.now;
  }
}

// Push compares a task only with the first queued entry: c shares result_id 20 with b, the second,
// yet is still appended.
TEST_F(AgentState, FinishedTasksCompareOnlyTheFirst) {
  RunningTask a, b, c, out;
  a.id = 1;
  a.result_id = 10;
  b.id = 2;
  b.result_id = 20;
  c.id = 3;
  c.result_id = 20;
  // An empty queue returns -1 and leaves out at its default, id 0.
  EXPECT_EQ(-1, state_.popFinishedTask(out));
  EXPECT_EQ(0u, out.id);
  state_.pushFinishedTask(a);
  state_.pushFinishedTask(a);  // same as the first: dropped
  state_.pushFinishedTask(b);
  state_.pushFinishedTask(c);  // equals only the second: appended
  uint64_t order[] = {1, 2, 3};
  for (uint64_t id : order) {
    ASSERT_EQ(0, state_.popFinishedTask(out));
    EXPECT_EQ(id, out.id);
  }
  EXPECT_EQ(-1, state_.popFinishedTask(out));
  state_.pushFinishedTask(a);
  state_.clearFinishedTasks();
  EXPECT_EQ(-1, state_.popFinishedTask(out));
}

TEST_F(AgentState, PerformanceCountersBelongToOneRunningTask) {
  // Counters for task 6 are dropped once task 7 reports; for task 7, read adds up to time 1 + 2 =
  // 3 and size 10 + 20 = 30.
  state_.addPerformance(6, "read", 5, 50);
  state_.addPerformance(7, "read", 1, 10);
  state_.addPerformance(7, "read", 2, 20);
  state_.addPerformance(7, "upload", 3, 30);
  PerformanceStats stats = state_.takePerformance();
  EXPECT_EQ(7u, stats.running_task_id);
  ASSERT_EQ(2u, stats.steps.size());
  EXPECT_EQ(3u, stats.steps["read"].time);
  EXPECT_EQ(30u, stats.steps["read"].size);
  EXPECT_EQ(30u, stats.steps["upload"].size);
  // Taking empties the counters: task id 0 and no steps.
  stats = state_.takePerformance();
  EXPECT_EQ(0u, stats.running_task_id);
  EXPECT_TRUE(stats.steps.empty());
}

TEST_F(AgentState, FlagsAndPlainFields) {
  EXPECT_FALSE(state_.isStopping());
  // The pointer stays valid and follows later setStopFlag calls, reading 1 while the flag is up.
  const int* flag = state_.stopFlagPointer();
  EXPECT_FALSE(kov::abortRequested(flag));
  state_.setStopFlag(true);
  EXPECT_TRUE(state_.isStopping());
  EXPECT_EQ(1, *flag);
  state_.setStopFlag(false);
  EXPECT_FALSE(kov::abortRequested(flag));

  EXPECT_FALSE(state_.isRunningTaskAborted());
  state_.setRunningTaskAborted(true);
  EXPECT_TRUE(state_.isRunningTaskAborted());

  state_.setToken("tok");
  state_.setDeviceUuid("UUID");
  state_.setDataDir("/var/lib/HarbrixAgent");
  state_.setDisconnected(true);
  state_.setNextBackupTime(77);
  state_.setLastBackupResult({123, "success"});
  state_.setRestoreResumePoint({"/srv/a", "/tmp/x", 9});
  EXPECT_EQ("tok", state_.getToken());
  EXPECT_EQ("UUID", state_.getDeviceUuid());
  EXPECT_EQ("/var/lib/HarbrixAgent", state_.getDataDir());
  EXPECT_TRUE(state_.isDisconnected());
  EXPECT_EQ(77, state_.getNextBackupTime());
  EXPECT_EQ(123u, state_.getLastBackupResult().last_success_time);
  EXPECT_EQ("success", state_.getLastBackupResult().last_backup_status);
  EXPECT_EQ(9u, state_.getRestoreResumePoint().progress);
  EXPECT_EQ("/tmp/x", state_.getRestoreResumePoint().temp_path);
}

// The environment first (a session's, a test's), then the machine description, then C:, where
// Windows installs itself unless told otherwise.
TEST_F(AgentState, SystemDriveComesFromTheEnvironmentTheDescriptionOrIsC) {
  testsupport::TempDir dir;
  struct Case {
    const char* environment;  // null: unset
    const char* description;  // the machine description's "system_drive", null: none
    const char* drive;
  } cases[] = {{nullptr, nullptr, "C:"}, {nullptr, "E", "E:"}, {"D:", "E", "D:"}, {"C:", nullptr, "C:"}};
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets its own description file, named by a counter.
    const std::string machine = dir.file("machine-" + std::to_string(n++) + ".json");
    ASSERT_TRUE(testsupport::writeFile(
        machine, std::string("{\"disks\": []") +
                     (c.description ? std::string(", \"system_drive\": \"") + c.description + "\"" : "") + "}"));
    testsupport::ScopedEnv described("WARDEN_MACHINE", machine);
    testsupport::ScopedEnv drive("SystemDrive",
                                 c.environment ? std::optional<std::string>(c.environment) : std::nullopt);
    EXPECT_EQ(c.drive, state_.getSystemDrive()) << machine;
  }
}

// Three readers call the flag and progress getters in a loop while the main thread writes 2000
// times; the last write uses i = 1999, which is odd, so the stop flag ends down.
TEST_F(AgentState, StopFlagIsReadWhileOtherThreadsWrite) {
  std::atomic<bool> done{false};
  std::vector<std::thread> readers;
  for (int i = 0; i < 3; ++i) {
    readers.emplace_back([&] {
      while (!done.load()) {
        (void)kov::abortRequested(state_.stopFlagPointer());
        (void)state_.isRunningTaskAborted();
        uint64_t c, t;
        uint32_t s;
        state_.getTransferProgress(c, t, s);
      }
    });
  }
  for (int i = 0; i < 2000; ++i) {
    state_.setStopFlag(i % 2 == 0);
    state_.setRunningTaskAborted(i % 3 == 0);
    // The time moves one second per write, so each progress call falls in a new second and is
    // stored.
    now_ = 6000 + i;
    state_.setTransferProgress(static_cast<uint64_t>(i), 2000);
  }
  done = true;
  for (std::thread& t : readers) t.join();
  EXPECT_FALSE(state_.isStopping());
}

}  // namespace
