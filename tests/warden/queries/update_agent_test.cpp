/*
 * Drives UpdateAgentHandler::startUpdate end to end against the test server. The cases cover delay
 * answers with growing pauses, scripted connection failures, missing installers, stop requests, an
 * unpinned server, error answers, a refused build, a failed finish_download and two concurrent
 * starts. Successful runs are checked through the stub's records (arguments, digest, process and
 * descriptor fields) and the modes of the private update folder. Failed runs go through
 * expectFailureSteps, which requires exactly one error activity entry, one queued finish event, no
 * update folder and no installer start. Pauses are counted by the fixture's sleep hook, so no case
 * waits in real time.
 */
#include "warden/events/update_agent_handler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <thread>

#include "platform/installer/installer.h"
#include "tests/support/file_text.h"
#include "tests/support/scoped_env.h"
#include "tests/warden/queries/update_agent_fixture.h"
#include "warden/state/event_list.h"
#include "warden/state/service_state.h"

namespace {

using query_test::InstallerRecord;
using query_test::installerEnded;

// This is the name the handler derives from the fixture's default build, 0700.
constexpr char kPackageName[] = "Velmarin Harbrix Agent-2.0.5-0700-x64.msi";
// Error entries are counted by this activity type.
constexpr int kUpdateErrorCode = 7016;

class UpdateAgentStartTest : public query_test::UpdateAgentTest {
 protected:
  int updateErrorEntries() const {
    int count = 0;
    for (const LogData& entry : activityEntries()) {
      if (entry.type == kUpdateErrorCode) {
        // Every update error entry must carry an empty event text.
        EXPECT_EQ("", entry.event);
        ++count;
      }
    }
    return count;
  }

  // The queued "finish" events (taken out of the queue).
  static int takeFinishEvents() {
    int count = 0;
    Event event;
    // Each queued event is finished as well as popped, so none stays in process for later cases;
    // each must be a retried, non-unique finish.
    while (EventList::getInstance().pop(event)) {
      EXPECT_EQ("update_agent", event.action);
      EXPECT_EQ("finish", event.params["subaction"].asString());
      EXPECT_TRUE(event.retry);
      EXPECT_FALSE(event.unique);
      EventList::getInstance().finish(event.seq);
      ++count;
    }
    return count;
  }

  // The attempt gave up: the activity entry, one finish event and nothing left in the
  // temporary folder.
  void expectFailureSteps() {
    EXPECT_EQ(1, updateErrorEntries());
    EXPECT_EQ(1, takeFinishEvents());
    EXPECT_TRUE(updateFolders().empty());
    EXPECT_TRUE(records().empty()) << "no installer was started";
  }

  static mode_t modeOf(const std::string& path) {
    struct stat st;
    // The 07777 mask keeps the permission and special bits and drops the file type; a failed stat
    // gives 0, which matches no expected mode.
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
  }
};

TEST_F(UpdateAgentStartTest, DelaysThenInstallsTheServedPackage) {
  serve(3);
  // With the random value at 3, the first pause is 3 steps.
  random_value_ = 3;
  ASSERT_EQ(0, startUpdate());

  // Pauses of 3, then 2 x 3 + 3, then 2 x 9 + 3 seconds, in one-second steps.
  EXPECT_EQ((std::vector<int>{3, 9, 21}), pauses());
  EXPECT_EQ(1, countLogLines("Auto updating download installer need delay 21"));
  // 3 + 9 + 21 = 33 steps, each kPauseStepMilliseconds long.
  EXPECT_EQ(33, sleeps_.load());
  EXPECT_EQ(33 * UpdateAgentHandler::kPauseStepMilliseconds, slept_ms_.load());

  const std::vector<PObject> starts = requestsOf("download_installer", "start_download");
  // Four start_download requests: three answered with a delay, then the one that serves the
  // package.
  ASSERT_EQ(4u, starts.size());
  EXPECT_EQ("Windows", starts[0]["os_type"].asString());
  EXPECT_EQ("x64", starts[0]["arch"].asString());
  EXPECT_EQ(1u, requestsOf("download_installer", "finish_download").size());

  const std::vector<InstallerRecord> found = waitForRecords(1);
  ASSERT_EQ(1u, found.size());
  const InstallerRecord& record = found[0];
  ASSERT_EQ(3u, record.args.size());
  EXPECT_EQ("/i", record.args[0]);
  EXPECT_EQ("/quiet", record.args[2]);
  const std::string package = record.args[1];
  const std::vector<std::string> folders = updateFolders();
  ASSERT_EQ(1u, folders.size());
  // The package sits in the single private update folder, under the derived name.
  EXPECT_EQ(folders[0] + "/" + kPackageName, package);
  EXPECT_EQ(0700u, modeOf(folders[0]));
  EXPECT_EQ(0600u, modeOf(package));
  EXPECT_EQ(servedDigest(), record.fields.at("sha256"));
  EXPECT_EQ(servedBytes(), testsupport::readFile(package));

  // Detached: a session of its own, not a child of the service, no descriptor of it, and not
  // waited for.
  EXPECT_EQ(record.fields.at("pid"), record.fields.at("sid"));
  EXPECT_NE(std::to_string(getpid()), record.fields.at("ppid"));
  EXPECT_EQ("/dev/null", record.fields.at("stdin"));
  EXPECT_EQ("no", record.fields.at("leak"));
  EXPECT_FALSE(installerEnded(record));

  EXPECT_EQ(0, updateErrorEntries());
  // A successful start queues no finish event.
  EXPECT_EQ(0u, EventList::getInstance().pendingCount());
}

TEST_F(UpdateAgentStartTest, PauseDoublesUpToItsCap) {
  serve(9);
  random_value_ = 4;
  ASSERT_EQ(0, startUpdate());
  // 4, 12, 28, 60, 124, 252, then the cap of 300 three times.
  EXPECT_EQ((std::vector<int>{4, 12, 28, 60, 124, 252, 300, 300, 300}), pauses());
  EXPECT_EQ(3, countLogLines("need delay 300"));
  // 4 + 12 + 28 + 60 + 124 + 252 + 900 = 1380 steps in all.
  EXPECT_EQ(4 + 12 + 28 + 60 + 124 + 252 + 3 * 300, sleeps_.load());
  EXPECT_EQ(1u, waitForRecords(1).size());
}

TEST_F(UpdateAgentStartTest, DelayAnswerRestartsTheFailureCount) {
  serve(0);
  std::vector<std::string> steps(10, "fail");
  steps.push_back("delay");
  // This gives 21 scripted requests plus the one served, 22 in all. Without the restart after the
  // delay, the eleventh consecutive failure would end the attempt, as the next case shows.
  steps.insert(steps.end(), 10, "fail");
  script(steps);
  ASSERT_EQ(0, startUpdate());
  EXPECT_EQ(22u, requestsOf("download_installer", "start_download").size());
  const std::vector<InstallerRecord> found = waitForRecords(1);
  ASSERT_EQ(1u, found.size());
  EXPECT_EQ(servedDigest(), found[0].fields.at("sha256"));
  EXPECT_EQ(0, updateErrorEntries());
}

TEST_F(UpdateAgentStartTest, EleventhFailedRequestGivesUp) {
  serve(0);
  // Eleven consecutive failures end the attempt before any finish_download is sent.
  script(std::vector<std::string>(11, "fail"));
  EXPECT_EQ(-1, startUpdate());
  EXPECT_EQ(11u, requestsOf("download_installer", "start_download").size());
  EXPECT_EQ(0u, requestsOf("download_installer", "finish_download").size());
  EXPECT_EQ(11, countLogLines("Failed to request server with"));
  expectFailureSteps();
}

TEST_F(UpdateAgentStartTest, MissingInstallerDeletesThePackage) {
  serve(0);
  // The variable names a path that does not exist. The package was already downloaded
  // (finish_download was sent), and the empty update folder list shows it was deleted.
  testsupport::ScopedEnv missing(platform::kInstallerVariable, tempDir() + "/no-such-installer");
  EXPECT_EQ(-1, startUpdate());
  EXPECT_EQ(1, countLogLines("Failed to create install process (rc: 2)"));
  // Two lines carry the failure text, and only one of them has the rc detail.
  EXPECT_EQ(2, countLogLines("Failed to create install process"));
  EXPECT_EQ(1u, requestsOf("download_installer", "finish_download").size());
  expectFailureSteps();
}

TEST_F(UpdateAgentStartTest, InstallerNotOnThePath) {
  serve(0);
  // nullopt unsets the variable, so the installer is looked up by name on a PATH that holds only
  // the empty tmp folder.
  testsupport::ScopedEnv by_name(platform::kInstallerVariable, std::nullopt);
  testsupport::ScopedEnv path("PATH", tempDir());
  EXPECT_EQ(-1, startUpdate()) << "msiexec.exe is looked up on the PATH";
  expectFailureSteps();
}

TEST_F(UpdateAgentStartTest, StopDuringAPauseSendsNothingMore) {
  serve(1);
  random_value_ = 4;
  // The single delay answer starts a 4-step pause, and the stop flag is raised at step 2. The
  // pause ends there and no second request follows.
  stop_after_sleeps_ = 2;
  EXPECT_EQ(-1, startUpdate());
  EXPECT_EQ(2, sleeps_.load());
  EXPECT_EQ(1u, requestsOf("download_installer").size());
  // The stop flag is process-wide, so it is cleared before the checks and before later cases.
  ServiceState::getInstance().setStopFlag(false);
  expectFailureSteps();
}

TEST_F(UpdateAgentStartTest, StopBeforeTheFirstRequest) {
  serve(0);
  ServiceState::getInstance().setStopFlag(true);
  EXPECT_EQ(-1, startUpdate());
  EXPECT_TRUE(requestsOf("download_installer").empty());
  ServiceState::getInstance().setStopFlag(false);
  expectFailureSteps();
}

TEST_F(UpdateAgentStartTest, UnpinnedServerIsNotTrustedWithCode) {
  serve(0);
  // Without a pin the handler refuses before sending any start_download.
  connect(false);
  EXPECT_EQ(-1, startUpdate());
  EXPECT_TRUE(requestsOf("download_installer", "start_download").empty());
  EXPECT_EQ(1, countLogLines("certificate is not pinned"));
  expectFailureSteps();
}

TEST_F(UpdateAgentStartTest, AnswerWithoutPackageFails) {
  // This handler replaces serve entirely and answers only with an error, with no package.
  server().addHandler("download_installer", [](testserver::ActionContext& ctx) {
    ctx.answer["error"]["code"] = 1;
    ctx.answer["error"]["reason"] = "no package for this system";
    return testserver::HandlerResult::kAnswer;
  });
  EXPECT_EQ(-1, startUpdate());
  EXPECT_EQ(1u, requestsOf("download_installer", "start_download").size());
  expectFailureSteps();
}

TEST_F(UpdateAgentStartTest, BuildThatIsAPathIsRefused) {
  // The build is refused by the name check, so nothing is written or started.
  serve(0, "../../escape");
  EXPECT_EQ(-1, startUpdate());
  EXPECT_EQ(1, countLogLines("Refusing the package version"));
  expectFailureSteps();
}

TEST_F(UpdateAgentStartTest, FailedDownloadDoneRequest) {
  serve(0);
  // finish_download gets a closed connection, so the attempt fails after the package was received,
  // and the folder is still removed.
  failFinishDownload();
  EXPECT_EQ(-1, startUpdate());
  EXPECT_EQ(1, countLogLines("Failed to request download installer done request"));
  expectFailureSteps();
}

TEST_F(UpdateAgentStartTest, ConcurrentStartsUseTheirOwnPackagePaths) {
  serve(0);
  // Results start at 1, so a thread that never assigns fails its expectation.
  int results[2] = {1, 1};
  std::thread first([&] { results[0] = startUpdate(); });
  std::thread second([&] { results[1] = startUpdate(); });
  first.join();
  second.join();
  EXPECT_EQ(0, results[0]);
  EXPECT_EQ(0, results[1]);

  const std::vector<InstallerRecord> found = waitForRecords(2);
  ASSERT_EQ(2u, found.size());
  std::set<std::string> packages;
  for (const InstallerRecord& record : found) {
    ASSERT_EQ(3u, record.args.size());
    packages.insert(record.args[1]);
    EXPECT_EQ(servedDigest(), record.fields.at("sha256"));
  }
  // Distinct package paths and two folders show that each start got a folder of its own.
  EXPECT_EQ(2u, packages.size());
  EXPECT_EQ(2u, updateFolders().size());
}

}  // namespace
