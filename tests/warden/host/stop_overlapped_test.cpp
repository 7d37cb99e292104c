// `warden stop` of the real warden with a `warden start` right behind it, as an administrator who
// restarts the service by hand: the stop waits on the process it signalled, so whichever way the
// two meet it says what happened, succeeds, and never advises killing the new service.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <future>
#include <iostream>
#include <string>

#include "platform/service/dir_service_files.h"
#include "platform/service/process_identity.h"
#include "tests/support/build_paths.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"

namespace {

using platform::ServiceState;
using warden_test::RunResult;
namespace files = platform::dir_service_files;

constexpr const char kOverlapUuid[] = "2D7F9B13-6E48-4A0C-B5D1-8C3E0A6F4B97";
constexpr int kOverlapRounds = 4;
constexpr auto kStopTakenLimit = std::chrono::seconds(30);
constexpr auto kOverlapPoll = std::chrono::milliseconds(10);

class StopOverlappedByAStart : public warden_test::ServiceProcessTest {
 protected:
  StopOverlappedByAStart() : ServiceProcessTest("overlap", kOverlapUuid) {}

  // `warden action` with its output in a folder of its own, so two may run at once.
  RunResult wardenIn(const std::string& action, const std::string& folder) {
    ::mkdir(folder.c_str(), 0700);
    return warden_test::runWithEnv({testsupport::kWardenProgram, action}, env_, folder);
  }
  platform::ProcessIdentity service() {
    files::StatusRecord record;
    EXPECT_EQ(0, files::ReadStatus(manager_->FilePath(warden_test::kServiceName, files::kStatusSuffix), &record));
    return record.process;
  }
};

TEST_F(StopOverlappedByAStart, TheStopSaysWhatHappenedAndNeverAdvisesAKill) {
  ASSERT_EQ(0, warden("install").exit_status);
  const RunResult first = warden("start");
  ASSERT_EQ(0, first.exit_status) << first.output;
  int overlapped = 0;
  for (int round = 0; round < kOverlapRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const platform::ProcessIdentity before = service();
    ASSERT_TRUE(before.Complete());
    auto stop = std::async(std::launch::async, [&] { return wardenIn("stop", dir_.file("stop")); });
    // The start follows as soon as the service has taken the stop.
    EXPECT_TRUE(warden_test::waitUntil([&] { return query().state != ServiceState::kRunning; }, kStopTakenLimit,
                                       kOverlapPoll));
    const RunResult start = wardenIn("start", dir_.file("start"));
    const RunResult stopped = stop.get();

    EXPECT_EQ(0, stopped.exit_status) << stopped.output;
    EXPECT_EQ(std::string::npos, stopped.output.find("kill -KILL")) << stopped.output;
    const bool said_restart = stopped.output.find("was stopped, and started again meanwhile") != std::string::npos;
    EXPECT_TRUE(said_restart || warden_test::hasLine(stopped.output, "ws-service", "Service stopped successfully"))
        << stopped.output;
    overlapped += said_restart ? 1 : 0;
    EXPECT_EQ(0, start.exit_status) << start.output;
    EXPECT_FALSE(platform::IsRunning(before));
    EXPECT_EQ(ServiceState::kRunning, query().state);
    const platform::ProcessIdentity after = service();
    EXPECT_TRUE(platform::IsRunning(after));
    EXPECT_NE(before.pid, after.pid);
  }
  // How often the two met is the machine's doing; what each said is checked above.
  std::cout << overlapped << " of " << kOverlapRounds << " stops met the start that followed\n";
  const RunResult last = warden("stop");
  EXPECT_EQ(0, last.exit_status) << last.output;
}

}  // namespace
