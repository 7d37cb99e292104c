// A full backup of the machine's disk run by the real warden program: what the server hears,
// what the agent shows while it runs, and the image the server keeps, with and without
// compression and encryption.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/engine/backup_e2e/image_check.h"
#include "tests/warden/support/polling.h"

namespace backup_e2e {
namespace {

constexpr int kStatusInitialize = 0x3001;
constexpr int kStatusUpload = 0x3003;
constexpr uint64_t kRunningTaskId = 31;
// Long enough for several status polls: the upload state lasts while the close waits for its
// answer (the snapshot state while the held device description waits, see SpecReleaser).
constexpr char kSlowClose[] = R"("upload_steps": [{"close_delay_ms": 1000}])";

std::string nameOf(const TaskFlags& flags) {
  return std::string(flags.compression ? "Compressed" : "Raw") + (flags.encryption ? "OverTls" : "Plain");
}

// The volumes the snapshot took: the intervals with a volume's name (an alias).
size_t namedVolumes(const std::string& content) {
  Json::Value parsed;
  Json::Reader().parse(content, parsed);
  size_t count = 0;
  for (const Json::Value& image : parsed["disk_images"]) {
    for (const Json::Value& interval : image["intervals"]) count += !interval["alias_name"].asString().empty();
  }
  return count;
}

// The states in the order they were seen, each once per stretch.
std::vector<int> statesOf(const std::vector<StatusSample>& samples) {
  std::vector<int> out;
  for (const StatusSample& sample : samples) {
    if (out.empty() || out.back() != sample.status) out.push_back(sample.status);
  }
  return out;
}

bool isSubsequence(const std::vector<int>& part, const std::vector<int>& whole) {
  auto at = whole.begin();
  for (int value : part) {
    at = std::find(at, whole.end(), value);
    if (at == whole.end()) return false;
    ++at;
  }
  return true;
}

size_t countOf(const std::vector<std::pair<int, Json::Value>>& entries, int type) {
  return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == type; }));
}

class FullBackup : public BackupE2E, public ::testing::WithParamInterface<TaskFlags> {
 protected:
  // The messages of the upload exchange: the init and what followed it on its connection.
  std::vector<testserver::RequestRecord> uploadExchange() const {
    std::vector<testserver::RequestRecord> out;
    uint64_t connection = 0;
    for (const testserver::RequestRecord& record : server_->requests()) {
      if (record.action == "backup" && record.request["subaction"].asString() == "upload_block") {
        connection = record.connection_id;
        out.push_back(record);
      } else if (connection != 0 && record.connection_id == connection && record.action.empty()) {
        out.push_back(record);
      }
    }
    return out;
  }
  uint64_t seqOf(const std::string& subaction) const {
    for (const testserver::RequestRecord& record : server_->requests()) {
      if (record.action == "backup" && record.request["subaction"].asString() == subaction) return record.seq;
    }
    return 0;
  }
};

TEST_P(FullBackup, StoresTheWholeDiskAndReportsEachStep) {
  const TaskFlags flags = GetParam();
  startWith(flags, kHeldSpec, kSlowClose);
  StatusPoller poller(env_, dir_.file("poll"));
  SpecReleaser releaser(*server_, poller);
  listBackup(kRunningTaskId, 1, 0);
  ASSERT_TRUE(waitForCompletions(1));
  // The poller's request in flight when the run became idle may have been answered before it:
  // it stops once an answer of its own shows the end.
  EXPECT_TRUE(warden_test::waitUntil(
      [&] {
        const std::vector<StatusSample> seen = poller.samples();
        return !seen.empty() && seen.back().status == kStatusIdle;
      },
      kWait, kStep));
  poller.stop();
  EXPECT_EQ(completionStatuses(), std::vector<std::string>{"complete"});

  // The device description is the stored row's content, sent once, not as a resume.
  const std::vector<PObject> specs = backupRequests("update_device_spec");
  ASSERT_EQ(1u, specs.size());
  EXPECT_EQ(0u, specs[0]["resume"].asUInt64());
  EXPECT_EQ(kRunningTaskId, specs[0]["running_task_id"].asUInt64());
  const std::string content = snapshotContent(1);
  ASSERT_FALSE(content.empty());
  EXPECT_EQ(content, specs[0]["snapshot_info"].asString());

  // One fresh init on the connection the task asks for, the objects, a last performance
  // report, the close; then the completion.
  const std::vector<testserver::RequestRecord> exchange = uploadExchange();
  ASSERT_GE(exchange.size(), 4u);
  EXPECT_FALSE(exchange.front().request.hasMember("resume"));
  EXPECT_EQ(flags.encryption, exchange.front().tls);
  size_t objects = 0, compressed = 0, with_compressed_key = 0, inits = 0;
  for (const testserver::RequestRecord& record : exchange) {
    inits += record.action == "backup";
    if (!record.request.hasMember("image_name")) continue;
    ++objects;
    with_compressed_key += record.request.hasMember("compressed");
    compressed += record.request["compressed"].asUInt64() == 1;
  }
  EXPECT_EQ(1u, inits);
  EXPECT_GT(objects, 0u);
  if (flags.compression) {
    EXPECT_GT(compressed, 0u);
  } else {
    EXPECT_EQ(0u, with_compressed_key);
  }
  EXPECT_TRUE(exchange.back().request.hasMember("close"));
  EXPECT_TRUE(exchange[exchange.size() - 2].request.hasMember("performance"));
  EXPECT_LT(seqOf("update_device_spec"), exchange.front().seq);
  EXPECT_LT(exchange.back().seq, seqOf("check_complete"));

  // The token goes masked into the log, never in the clear.
  const std::string log = dataLog();
  const size_t init = log.find("send init request");
  ASSERT_NE(std::string::npos, init);
  const std::string init_line = log.substr(init, log.find('\n', init) - init);
  EXPECT_NE(std::string::npos, init_line.find(R"("token": "***")")) << init_line;
  EXPECT_EQ(std::string::npos, log.find(kToken));

  // The states pass in order (the initial state lasts only as long as one activity entry, so
  // a poll may miss it); the transfer rises to its total while the upload lasts.
  const std::vector<StatusSample> samples = poller.samples();
  const std::vector<int> states = statesOf(samples);
  EXPECT_TRUE(isSubsequence(states, {kStatusIdle, kStatusInitialize, kStatusSnapshot, kStatusUpload, kStatusIdle}))
      << ::testing::PrintToString(states);
  EXPECT_TRUE(isSubsequence({kStatusSnapshot, kStatusUpload, kStatusIdle}, states)) << ::testing::PrintToString(states);
  uint64_t progress = 0, total = 0;
  for (const StatusSample& sample : samples) {
    if (sample.status != kStatusUpload) continue;
    EXPECT_TRUE(sample.has_transfer);
    EXPECT_GE(sample.progress, progress);
    EXPECT_LE(sample.progress, sample.total);
    progress = sample.progress;
    total = sample.total;
  }
  EXPECT_GT(total, 0u);
  EXPECT_EQ(total, progress);
  EXPECT_FALSE(samples.back().has_transfer);

  // Activity: the task's start kept local, the steps and each volume reported.
  const size_t volumes = namedVolumes(content);
  EXPECT_EQ(3u, volumes) << "the EFI system partition, C: and D:";
  const auto entries = activity();
  EXPECT_EQ(1u, countOf(entries, velmhbx::TASK_START));
  for (int type : {velmhbx::PC_COLLECT_DEVICE_SPEC, velmhbx::PC_UPLOAD_DEVICE_SPEC_START,
                   velmhbx::PC_UPLOAD_DEVICE_SPEC_FINISH}) {
    EXPECT_EQ(1u, countOf(entries, type)) << type;
  }
  EXPECT_EQ(volumes, countOf(entries, velmhbx::PC_UPLOAD_VOLUME_START));
  EXPECT_EQ(volumes, countOf(entries, velmhbx::PC_UPLOAD_VOLUME_FINISH));
  const auto reportedOf = [&](int type) {
    size_t n = 0;
    for (const PObject& entry : server_->eventLoop().reportedLogs()) n += entry["log_type"].asInt32() == type;
    return n;
  };
  ASSERT_TRUE(warden_test::waitUntil([&] { return reportedOf(velmhbx::PC_UPLOAD_VOLUME_FINISH) >= volumes; }, kWait,
                                     kStep));
  EXPECT_EQ(0u, reportedOf(velmhbx::TASK_START));
  for (int type : {velmhbx::PC_COLLECT_DEVICE_SPEC, velmhbx::PC_UPLOAD_DEVICE_SPEC_START,
                   velmhbx::PC_UPLOAD_DEVICE_SPEC_FINISH}) {
    EXPECT_EQ(1u, reportedOf(type)) << type;
  }
  EXPECT_EQ(volumes, reportedOf(velmhbx::PC_UPLOAD_VOLUME_START));

  expectImageMatches(storedImage(1), *source_, dir_.path());
  finish();
}

INSTANTIATE_TEST_SUITE_P(Flags, FullBackup,
                         ::testing::Values(TaskFlags{true, true}, TaskFlags{false, true}, TaskFlags{true, false},
                                           TaskFlags{false, false}),
                         [](const ::testing::TestParamInfo<TaskFlags>& flags_info) { return nameOf(flags_info.param); });

}  // namespace

// Found by GoogleTest beside TaskFlags, so a case's parameter prints by its name.
void PrintTo(const TaskFlags& flags, std::ostream* out) { *out << nameOf(flags); }

}  // namespace backup_e2e
