// A file restore by the real warden program traced with strace: every file is placed, then a
// sync of its file system ends, and only then does the server receive the done ids that name
// it. A power cut after the report can no longer take the file back.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/traced_process.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"

namespace restore_e2e {
namespace {

constexpr uint64_t kTraceTaskId = 97;
constexpr int kFiles = 6;
// The server's clock has milliseconds only.
constexpr double kServerClockStep = 0.001;

struct Trace {
  std::map<std::string, double> placed;  // leaf name -> when it was placed
  std::vector<std::pair<double, double>> syncs;  // start and end of each syncfs that succeeded
};

// strace -f -ttt -T lines: "PID SECONDS call(args) = result <duration>", a call split in two
// by another thread's as "call(args <unfinished ...>" and "<... call resumed>) = result <d>".
Trace readTrace(const std::string& path) {
  Trace trace;
  std::ifstream in(path);
  std::map<std::string, double> syncs_started;  // by pid
  std::map<std::string, std::string> placing_leaf;  // by pid: the file a call under way places
  const std::string succeeded = " = 0 <";
  for (std::string text; std::getline(in, text);) {
    std::istringstream fields(text);
    std::string pid;
    double when = 0;
    std::string call;
    if (!(fields >> pid >> when) || !std::getline(fields >> std::ws, call)) continue;
    const size_t result = call.rfind(succeeded);
    const bool placing = call.rfind("renameat2(", 0) == 0 || call.rfind("linkat(", 0) == 0;
    const bool resumed = call.rfind("<... renameat2 resumed>", 0) == 0 || call.rfind("<... linkat resumed>", 0) == 0;
    if (placing) {
      // The name a placement gives; its result may come on a later line of the same pid.
      for (int i = 0; i < kFiles; ++i) {
        const std::string leaf = "f" + std::to_string(i) + ".txt";
        if (call.find('"' + leaf + '"') != std::string::npos) placing_leaf[pid] = leaf;
      }
    }
    if ((placing || resumed) && placing_leaf.count(pid) != 0) {
      // A file counts as placed once its call has returned, which is when a sync may cover it.
      if (result != std::string::npos) {
        trace.placed.emplace(placing_leaf[pid], when + std::stod(call.substr(result + succeeded.size())));
      }
      if (result != std::string::npos || call.find(" = ") != std::string::npos) placing_leaf.erase(pid);
    }
    if (call.rfind("syncfs(", 0) == 0) syncs_started[pid] = when;
    if (call.find("syncfs") != std::string::npos && result != std::string::npos && syncs_started.count(pid) != 0) {
      const double took = std::stod(call.substr(result + succeeded.size()));
      trace.syncs.emplace_back(syncs_started[pid], syncs_started[pid] + took);
    }
  }
  return trace;
}

TEST_F(RestoreE2E, EveryFileIsSyncedBeforeTheReportThatNamesIt) {
  if (!testsupport::haveProgram("strace")) GTEST_SKIP() << "strace is missing";
  for (int i = 0; i < kFiles; ++i) serve("f" + std::to_string(i) + ".txt", "file " + std::to_string(i));
  startWith(script({restoreTask(kTraceTaskId, "C:\\traced")}, R"("compression": "raw")",
                   R"("restore/get_file": {"hold": true, "times": 1})"));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  const pid_t pid = servicePid();
  ASSERT_GT(pid, 0);
  const std::string log = dir_.file("strace.log");
  std::string why;
  bool completed = false;
  testsupport::TraceAttach attach = testsupport::TraceAttach::kFailed;
  {
    testsupport::AttachedStrace tracer({"-f", "-ttt", "-T", "-e", "trace=syncfs,renameat2,linkat", "-o", log}, pid);
    attach = tracer.waitAttached(kWait, &why);
    server_->releaseAll();
    completed = attach == testsupport::TraceAttach::kAttached && waitForRequests("check_complete", 1);
    finish();
  }
  if (attach == testsupport::TraceAttach::kUnavailable) GTEST_SKIP() << why;
  ASSERT_EQ(testsupport::TraceAttach::kAttached, attach) << why;
  ASSERT_TRUE(completed);
  EXPECT_EQ("complete", completion(kTraceTaskId));

  const Trace trace = readTrace(log);
  ASSERT_EQ(static_cast<size_t>(kFiles), trace.placed.size()) << testsupport::readFile(log);
  for (const testserver::RequestRecord& record : server_->requests()) {
    if (record.request["subaction"].asString() != "update_done_ids") continue;
    const double received = static_cast<double>(record.time_ms) / 1000 + kServerClockStep;
    for (const PObject& entry : record.request["done_ids"].asArray()) {
      const std::string leaf = "f" + std::to_string(entry["id"].asUInt64() - 1) + ".txt";
      ASSERT_EQ(1u, trace.placed.count(leaf)) << leaf;
      const double placed = trace.placed.at(leaf);
      bool covered = false;
      for (const auto& sync : trace.syncs) covered = covered || (sync.first > placed && sync.second <= received);
      EXPECT_TRUE(covered) << leaf << " was reported without a sync after it was placed";
    }
  }
}

}  // namespace
}  // namespace restore_e2e
