// A restore's completion report that the server does not take is sent again alone, after a
// growing pause, by the real warden program: the restore itself runs once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace report_e2e {

constexpr uint64_t kTaskId = 61;
// The completion report fails this many times before the server takes it.
constexpr size_t kFailures = 3;
// The most requests a second the agent may send while its report is refused.
constexpr double kMostPerSecond = 5.0;

class RestoreReport : public RestoreE2E {
 protected:
  // The agent's requests between the first and the last check_complete, by time; the TLS upgrade
  // that opens each request's channel is a step of that request, not one of its own.
  size_t requestsBetween(uint64_t from, uint64_t to) const {
    size_t count = 0;
    for (const testserver::RequestRecord& record : server_->requests()) {
      const bool request = !record.action.empty() && record.action != "encrypt_channel";
      if (request && record.time_ms >= from && record.time_ms <= to) ++count;
    }
    return count;
  }
  // When the server received each check_complete, in order.
  std::vector<uint64_t> completionTimes() const {
    std::vector<uint64_t> times;
    for (const testserver::RequestRecord& record : server_->requests()) {
      if (record.action == "restore" && record.request["subaction"].asString() == "check_complete") {
        times.push_back(record.time_ms);
      }
    }
    return times;
  }
};

// The completion's connection is closed before any answer, three times (the server keeps the
// task listed, so only the agent's retry can bring the report).
TEST_F(RestoreReport, AFailedCompletionIsSentAgainAloneAndTheRestoreRunsOnce) {
  serve("report.txt", "restored once\n");
  startWith(script({restoreTask(kTaskId, "C:\\Reported")}, "",
                   R"("restore/check_complete": {"drop": true, "times": )" + std::to_string(kFailures) + "}"));
  ASSERT_TRUE(waitForRequests("check_complete", kFailures + 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ("restored once\n", testsupport::readFile(drive_.file("Reported/report.txt")));

  EXPECT_EQ(1u, requests("get_file").size()) << "the restore is not run again to repeat its report";
  const std::vector<uint64_t> times = completionTimes();
  ASSERT_GE(times.size(), kFailures + 1);
  const double seconds = static_cast<double>(times.back() - times.front()) / 1000.0;
  EXPECT_GE(seconds, 1.0) << "the report waits a pause before each try";
  EXPECT_LE(static_cast<double>(requestsBetween(times.front(), times.back())), kMostPerSecond * seconds + 2.0);
  finish();
}

}  // namespace report_e2e
}  // namespace restore_e2e
