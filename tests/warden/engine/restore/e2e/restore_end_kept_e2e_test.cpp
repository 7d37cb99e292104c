// A restore whose server goes away as its data ends, with the real warden program: the ids of the
// files it restored and its end wait on disk until the server is back, go out done ids first, and
// outlive a crash; the restore is never run again for them, so a file the user edited meanwhile
// keeps the user's bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace end_kept_e2e {

constexpr uint64_t kTaskId = 63;
// Both reports of the run's end are cut off before any answer until the rules are lifted.
constexpr char kServerAway[] =
    R"("restore/update_done_ids": {"drop": true}, "restore/check_complete": {"drop": true})";
constexpr char kRestored[] = "restored once\n";
constexpr char kEdited[] = "the user's own edit\n";

class RestoreEndKept : public RestoreE2E {
 protected:
  void serverComesBack() {
    lifted_ = lastSeq();
    server_->clearAction("restore/update_done_ids");
    server_->clearAction("restore/check_complete");
  }
  uint64_t lastSeq() const {
    const std::vector<testserver::RequestRecord> records = server_->requests();
    return records.empty() ? 0 : records.back().seq;
  }
  // The restore requests of `subaction` the server received after it came back, in order of seq.
  std::vector<testserver::RequestRecord> afterComingBack(const std::string& subaction) const {
    std::vector<testserver::RequestRecord> out;
    for (const testserver::RequestRecord& r : server_->requests()) {
      if (r.seq > lifted_ && r.action == "restore" && r.request["subaction"].asString() == subaction) out.push_back(r);
    }
    return out;
  }
  // The ids (with their error flags) that update_done_ids requests named, before or after the
  // server came back.
  std::set<std::pair<uint64_t, uint64_t>> doneIds(bool after) const {
    std::set<std::pair<uint64_t, uint64_t>> ids;
    for (const testserver::RequestRecord& r : server_->requests()) {
      if (r.action != "restore" || r.request["subaction"].asString() != "update_done_ids") continue;
      if ((r.seq > lifted_) != after) continue;
      for (const PObject& entry : r.request["done_ids"].asArray()) {
        ids.emplace(entry["id"].asUInt64(), entry["error"].asUInt64());
      }
    }
    return ids;
  }
  // Waits for the end the server took after it came back; then checks that the done ids it never
  // heard came first, every file restored without error, and that the restore ran once.
  void expectDoneIdsThenTheEnd() {
    ASSERT_TRUE(warden_test::waitUntil([&] { return !afterComingBack("check_complete").empty(); }, kWait, kStep))
        << dataLog();
    const std::vector<testserver::RequestRecord> ends = afterComingBack("check_complete");
    EXPECT_EQ("complete", ends[0].request["status"].asString());
    const std::vector<testserver::RequestRecord> done = afterComingBack("update_done_ids");
    ASSERT_FALSE(done.empty()) << "the server never heard which files were restored";
    EXPECT_LT(done.back().seq, ends[0].seq) << "the done ids go before the end";
    EXPECT_FALSE(doneIds(false).empty());
    EXPECT_EQ(doneIds(false), doneIds(true)) << "every id the server missed, and only those";
    for (const auto& id : doneIds(true)) EXPECT_EQ(0u, id.second) << id.first;
    EXPECT_EQ(1u, requests("get_file").size()) << "the restore was run again";
  }
  bool endOnDiskWithDoneIds() const {
    return !systemValue("SELECT done_ids FROM run_end_table WHERE running_task_id = " + std::to_string(kTaskId))
                .empty();
  }

  uint64_t lifted_ = 0;
};

// The wait for the done ids ends (2 s here): they are kept with the run's end, said, and sent
// first once the server is back.
TEST_F(RestoreEndKept, TheDoneIdsWaitWithTheEndAndGoFirstOnceTheServerIsBack) {
  env_.push_back("WARDEN_RESTORE_REPORT_WAIT_SECONDS=2");
  serve("kept.txt", kRestored);
  startWith(script({restoreTask(kTaskId, "C:\\Kept")}, "", kServerAway));
  ASSERT_TRUE(warden_test::waitUntil(
      [&] {
        return dataLog().find("Run 63: its 'check_complete' and its done ids are kept and sent again once the link "
                              "is back") != std::string::npos;
      },
      kWait, kStep))
      << dataLog();
  EXPECT_TRUE(endOnDiskWithDoneIds());
  serverComesBack();
  expectDoneIdsThenTheEnd();
  EXPECT_EQ(kRestored, testsupport::readFile(drive_.file("Kept/kept.txt")));
  finish();
  EXPECT_EQ("0", systemValue("SELECT count(*) FROM run_end_table")) << "a taken end leaves the database";
}

// Killed while the done ids wait, and started again while the server is still away: the server
// lists the restore still, yet it is not run again over the user's edit.
TEST_F(RestoreEndKept, AKillWhileTheDoneIdsWaitLosesNoneAndTheRestoreIsNotRunAgain) {
  serve("kept.txt", kRestored);
  startWith(script({restoreTask(kTaskId, "C:\\Kept")}, "", kServerAway));
  ASSERT_TRUE(warden_test::waitUntil([&] { return endOnDiskWithDoneIds(); }, kWait, kStep)) << dataLog();
  ASSERT_EQ(kRestored, testsupport::readFile(drive_.file("Kept/kept.txt")));
  crashService();
  waitForCrash();
  ASSERT_TRUE(testsupport::writeFile(drive_.file("Kept/kept.txt"), kEdited));

  const uint64_t restarted = lastSeq();
  ASSERT_NO_FATAL_FAILURE(restartAfterCrash());
  // Still away: what was kept is tried again from the start, alone.
  ASSERT_TRUE(warden_test::waitUntil(
      [&] {
        for (const testserver::RequestRecord& r : server_->requests()) {
          if (r.seq > restarted && r.request["subaction"].asString() == "update_done_ids") return true;
        }
        return false;
      },
      kWait, kStep))
      << dataLog();
  serverComesBack();
  expectDoneIdsThenTheEnd();
  EXPECT_EQ(kEdited, testsupport::readFile(drive_.file("Kept/kept.txt"))) << "the restore ran over the user's edit";
  finish();
  EXPECT_EQ("0", systemValue("SELECT count(*) FROM run_end_table"));
}

}  // namespace end_kept_e2e
}  // namespace restore_e2e
