// The ends of finished runs written to a real system database and taken up by the next start:
// each run's end and done ids come back as they were sent, one taken or owed no more is gone, and
// a row that cannot be read is left where it is rather than lost.
#include "warden/engine/pending_run_reports.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "common/json/pobject_json.h"
#include "tests/support/temp_dir.h"
#include "warden/db/system_db.h"
#include "warden/records/json_text.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace pending_run_reports_test {

// A run id past 2^63 travels bit for bit.
constexpr uint64_t kHighRun = (1ull << 63) + 41;

PObject endOf(uint64_t run, const char* status) {
  PObject request;
  request["action"] = "restore";
  request["subaction"] = "check_complete";
  request["running_task_id"] = static_cast<unsigned long long>(run);
  request["status"] = status;
  return request;
}

PObject doneIdsOf(uint64_t run) {
  PObject request;
  request["action"] = "restore";
  request["subaction"] = "update_done_ids";
  request["running_task_id"] = static_cast<unsigned long long>(run);
  PObject& ids = request["done_ids"];
  ids = PObject::array_type();
  for (uint64_t id : {3ull, 5ull}) {
    PObject item;
    item["id"] = static_cast<unsigned long long>(id);
    item["error"] = static_cast<unsigned long long>(id == 5 ? 1 : 0);
    ids.asArray().push_back(std::move(item));
  }
  return request;
}

// The request a kept text stands for, as its JSON text ("" for none, "unreadable" when it is not one).
std::string requestIn(const std::string& text) {
  if (text.empty()) return "";
  Json::Value json;
  PObject request;
  std::string error;
  if (!json_text::parse(text, &json) || !pobject_json::toPObject(json, request, error)) return "unreadable";
  return request.toJsonString();
}

class PendingRunReportsStore : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(0, db_.init(dir_.file("system-db.sqlite"))); }

  // The kept ends as the database holds them: (run, end request, done-ids request).
  std::vector<std::vector<std::string>> kept() {
    std::vector<KeptRunEnd> ends;
    EXPECT_EQ(0, db_.getRunEnds(&ends));
    std::vector<std::vector<std::string>> rows;
    for (const KeptRunEnd& e : ends) {
      rows.push_back({std::to_string(e.running_task_id), requestIn(e.end_report), requestIn(e.done_ids)});
    }
    return rows;
  }

  testsupport::TempDir dir_;
  SystemDB db_;
};

TEST_F(PendingRunReportsStore, AStartHoldsEveryStoredEndAsItWasSent) {
  {
    PendingRunReports before(ServiceState::getInstance(), RunningTaskList::getInstance(), db_,
                             [] { return std::chrono::steady_clock::now(); });
    ASSERT_EQ(0, before.store(41, endOf(41, "complete"), doneIdsOf(41)));
    ASSERT_EQ(0, before.store(kHighRun, endOf(kHighRun, "error")));
    // Taken in place: gone.
    ASSERT_EQ(0, before.store(43, endOf(43, "complete")));
    before.forget(43);
    EXPECT_EQ(0u, before.size()) << "stored alone, an end is not held";
  }
  EXPECT_EQ((std::vector<std::vector<std::string>>{
                {std::to_string(kHighRun), endOf(kHighRun, "error").toJsonString(), ""},
                {"41", endOf(41, "complete").toJsonString(), doneIdsOf(41).toJsonString()}}),
            kept());

  PendingRunReports after(ServiceState::getInstance(), RunningTaskList::getInstance(), db_,
                          [] { return std::chrono::steady_clock::now(); });
  EXPECT_EQ(2u, after.load());
  EXPECT_TRUE(after.holds(41));
  EXPECT_TRUE(after.holds(kHighRun));
  EXPECT_FALSE(after.holds(43));
}

TEST_F(PendingRunReportsStore, AnUnreadableRowIsLeftInPlaceAndItsRunNotHeld) {
  for (const char* junk : {"", "not json", "[1, 2]", "{\"running_task_id\": 1.5}"}) {
    SCOPED_TRACE(junk);
    KeptRunEnd damaged;
    damaged.running_task_id = 44;
    damaged.end_report = junk;
    ASSERT_EQ(0, db_.keepRunEnd(damaged));
    PendingRunReports start(ServiceState::getInstance(), RunningTaskList::getInstance(), db_,
                            [] { return std::chrono::steady_clock::now(); });
    EXPECT_EQ(0u, start.load());
    EXPECT_FALSE(start.holds(44));
    std::vector<KeptRunEnd> ends;
    ASSERT_EQ(0, db_.getRunEnds(&ends));
    ASSERT_EQ(1u, ends.size()) << "nothing stored is lost";
    EXPECT_EQ(junk, ends[0].end_report);
  }
}

TEST_F(PendingRunReportsStore, KeepWritesTheEndAndHoldsIt) {
  PendingRunReports first(ServiceState::getInstance(), RunningTaskList::getInstance(), db_,
                          [] { return std::chrono::steady_clock::now(); });
  ASSERT_EQ(0, first.keep(41, endOf(41, "complete")));
  EXPECT_TRUE(first.holds(41));
  EXPECT_EQ(1u, kept().size());
  first.clear();
  EXPECT_EQ(1u, kept().size()) << "clear forgets what is held, never what is on disk";
}

}  // namespace pending_run_reports_test
