#include "warden/events/log_report_batches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "warden/db/log_report_queue.h"

namespace {

// A server that refuses (as busy) every batch holding entry `refused_id`, and every batch at all
// for its first `busy_first` requests.
struct BatchCase {
  const char* name;
  int entries;
  int refused_id;  // 0: none
  int busy_first;
  std::chrono::seconds per_request;
};

void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.name; }

const BatchCase kBatchCases[] = {
    {"RefusedInALongBacklog", 351, 200, 0, std::chrono::seconds(1)},
    {"RefusedFirst", 10, 1, 0, std::chrono::seconds(1)},
    {"RefusedLast", 10, 10, 0, std::chrono::seconds(1)},
    {"RefusedAfterABusyStretch", 120, 7, 30, std::chrono::seconds(1)},
    // Pauses so long that the age bound splits the batch before its tries are spent.
    {"RefusedWithLongPauses", 40, 33, 0, std::chrono::minutes(4)},
    {"BusyForAWhileDropsNothing", 250, 0, 60, std::chrono::seconds(1)},
};

class LogReportBatchesTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(LogReportBatchesTest, OneRefusedEntryHoldsTheOthersOnlyBriefly) {
  const BatchCase& c = GetParam();
  LogReportQueue queue;
  for (int id = 1; id <= c.entries; ++id) {
    LogData entry;
    entry.id = id;
    queue.append(entry);
  }
  std::chrono::steady_clock::time_point now{};
  std::vector<int> taken;
  int requests = 0;
  size_t largest = 0;
  size_t dropped = 0;
  {
    LogReportBatches batches(queue, [&] { return now; });
    // Far more than the bounds need; a batch that never leaves would spend them all.
    constexpr int kMostRequests = 400;
    for (; requests < kMostRequests; ++requests) {
      std::vector<LogData> batch;
      batches.take(&batch);
      if (batch.empty()) break;
      largest = std::max(largest, batch.size());
      now += c.per_request;
      const bool refused = requests < c.busy_first || std::any_of(batch.begin(), batch.end(), [&](const LogData& e) {
                             return e.id == c.refused_id;
                           });
      if (refused) {
        batches.refused(batch);
        continue;
      }
      for (const LogData& entry : batch) taken.push_back(entry.id);
      batches.delivered();
    }
    dropped = batches.dropped();
  }
  EXPECT_LE(largest, LogReportBatches::kMostEntries);
  const int others = c.entries - (c.refused_id == 0 ? 0 : 1);
  EXPECT_EQ(c.refused_id == 0 ? 0u : 1u, dropped);
  ASSERT_EQ(static_cast<size_t>(others), taken.size()) << "each other entry taken once";
  EXPECT_EQ(static_cast<size_t>(others), std::set<int>(taken.begin(), taken.end()).size());
  EXPECT_EQ(0, std::count(taken.begin(), taken.end(), c.refused_id));
  // Bounded: the busy stretch, the batches of the backlog, and the halvings with their tries.
  EXPECT_LE(requests, c.busy_first + c.entries / static_cast<int>(LogReportBatches::kMostEntries) + 30) << requests;
  std::vector<LogData> left;
  queue.takeAll(&left);
  EXPECT_TRUE(left.empty());
}

std::string batchCaseName(const ::testing::TestParamInfo<BatchCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, LogReportBatchesTest, ::testing::ValuesIn(kBatchCases), batchCaseName);

// A lone entry the server refuses with nothing else to send is never dropped: nothing shows the
// server takes reports at all. It goes when the server takes a later entry and refuses it again;
// batches that end hand an entry set aside back to the queue.
TEST(LogReportBatchesAlone, DroppedOnlyOnceTheServerTakesAnother) {
  LogReportQueue queue;
  LogData refused;
  refused.id = 1;
  queue.append(refused);
  {
    LogReportBatches batches(queue);
    for (int i = 0; i < 3 * LogReportBatches::kMostTries; ++i) {
      std::vector<LogData> batch;
      batches.take(&batch);
      ASSERT_EQ(1u, batch.size());
      batches.refused(batch);
    }
    EXPECT_EQ(0u, batches.dropped());
  }
  std::vector<LogData> kept;
  queue.takeAll(&kept);
  ASSERT_EQ(1u, kept.size()) << "handed back when the batches end";
  queue.putFront(kept);

  LogReportBatches batches(queue);
  for (int i = 0; i < LogReportBatches::kMostTries; ++i) {
    std::vector<LogData> batch;
    batches.take(&batch);
    batches.refused(batch);
  }
  LogData later;
  later.id = 2;
  queue.append(later);
  std::vector<LogData> batch;
  batches.take(&batch);
  ASSERT_EQ(1u, batch.size());
  EXPECT_EQ(2, batch[0].id) << "the entry after it goes on";
  batches.delivered();
  batch.clear();
  batches.take(&batch);
  ASSERT_EQ(1u, batch.size());
  EXPECT_EQ(1, batch[0].id) << "one more try alone";
  batches.refused(batch);
  EXPECT_EQ(1u, batches.dropped());
  batch.clear();
  batches.take(&batch);
  EXPECT_TRUE(batch.empty());
}

}  // namespace
