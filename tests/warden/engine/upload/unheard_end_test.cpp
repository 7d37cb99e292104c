// A backup whose end the server did not hear is never run again for that alone: a stream cut at
// its close leaves the next attempt waiting its pause and then only asking the server
// (check_complete); a completion report answered busy or with a server error is sent again
// alone until the server takes it. What the server receives is the oracle.
#include <gtest/gtest.h>
#include <json/json.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/warden/engine/upload/backup_run_fixture.h"
#include "warden/state/run_attempts.h"

namespace backup_run_test {
namespace {

size_t requestCount(const testserver::TestServer& server, const char* subaction) {
  return warden_test::requestsOf(server, "backup", subaction).size();
}

class CutAtTheClose : public BackupRunTest {
  void configure(testserver::Script& script) override {
    std::string error;
    ASSERT_TRUE(testserver::Script::fromText(
        std::string(R"({"cb_id": ")") + kCbId + R"(", "upload_steps": [{"close_drop": true}]})", script, error))
        << error;
  }
};

TEST_F(CutAtTheClose, TheNextAttemptWaitsThenOnlyAsksTheServer) {
  const RunningTask task = listed(1);
  ASSERT_EQ(0, runBackup(task));
  EXPECT_EQ(status_, BackupContext::kStatusDisconnected);
  ASSERT_EQ(1u, server_->backups().uploads().size());
  EXPECT_TRUE(server_->backups().uploads()[0].closed) << "all was sent, only the answer to the close was lost";
  EXPECT_TRUE(completions().empty());
  EXPECT_FALSE(RunAttempts::instance().mayStart(task.id)) << "offered again, the run would start at once";

  // The next attempt, as the worker starts it once the pause is over.
  ASSERT_EQ(0, runBackup(task));
  EXPECT_EQ(completions(), std::vector<std::string>{"complete"});
  EXPECT_EQ(1u, requestCount(*server_, "update_device_spec")) << "the run was sent again";
  EXPECT_EQ(1u, server_->backups().uploads().size()) << "the run was sent again";
  EXPECT_TRUE(RunAttempts::instance().mayStart(task.id)) << "the heard run is forgotten";
}

// A cut before the close lost data: the next attempt sends the run again.
class CutBeforeTheClose : public BackupRunTest {
  void configure(testserver::Script& script) override {
    std::string error;
    ASSERT_TRUE(testserver::Script::fromText(
        std::string(R"({"cb_id": ")") + kCbId + R"(", "upload_steps": [{"after_objects": 2, "drop": true}]})",
        script, error))
        << error;
  }
};

TEST_F(CutBeforeTheClose, TheNextAttemptSendsTheRunAgain) {
  const RunningTask task = listed(1);
  ASSERT_EQ(0, runBackup(task));
  EXPECT_EQ(status_, BackupContext::kStatusDisconnected);
  EXPECT_FALSE(RunAttempts::instance().mayStart(task.id));
  ASSERT_EQ(0, runBackup(task));
  EXPECT_EQ(completions(), std::vector<std::string>{"complete"});
  EXPECT_EQ(2u, requestCount(*server_, "update_device_spec"));
  EXPECT_EQ(2u, server_->backups().uploads().size());
}

// The completion report answered badly a few times: sent again alone, the run never redone; an
// error that says neither busy nor a server failure is the server's refusal, heard once.
struct BadCompletion {
  const char* name;
  const char* rule;
  size_t completions;
};

void PrintTo(const BadCompletion& c, std::ostream* out) { *out << c.name; }

class BadCompletionAnswer : public BackupRunTest, public ::testing::WithParamInterface<BadCompletion> {};

TEST_P(BadCompletionAnswer, IsSentAgainAloneUnlessRefused) {
  Json::Value json;
  testserver::ActionRule rule;
  std::string error;
  ASSERT_TRUE(Json::Reader().parse(GetParam().rule, json) && testserver::ActionRule::fromJson(json, rule, error))
      << error;
  server_->setAction("backup/check_complete", rule);
  const RunningTask task = listed(1);
  ASSERT_EQ(0, runBackup(task));
  EXPECT_EQ(GetParam().completions, completions().size());
  EXPECT_EQ(1u, requestCount(*server_, "update_device_spec"));
  EXPECT_EQ(1u, server_->backups().uploads().size());
  EXPECT_TRUE(RunAttempts::instance().mayStart(task.id));
}

const BadCompletion kBadCompletions[] = {
    {"ServerError", R"({"error": {"code": 503, "reason": "Service Unavailable"}, "times": 2})", 3},
    {"Busy", R"({"error": {"code": 1, "reason": "Server is BUSY, try later"}, "times": 1})", 2},
    {"Refused", R"({"error": {"code": 1203, "reason": "no room"}, "times": 1})", 1},
};

std::string badCompletionName(const ::testing::TestParamInfo<BadCompletion>& c) { return c.param.name; }

INSTANTIATE_TEST_SUITE_P(Answers, BadCompletionAnswer, ::testing::ValuesIn(kBadCompletions), badCompletionName);

}  // namespace
}  // namespace backup_run_test
