// File restores run by the real warden program: the test server lists them and streams a
// folder of this test, in pieces, LZ4-packed and raw; C: stands for another folder.
#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/test_servers.h"

namespace restore_e2e {
namespace {

constexpr int kStatusIdle = 0x2000;
constexpr int kStatusRestore = 0x4000;

std::vector<int> codes(const std::vector<std::pair<int, Json::Value>>& entries) {
  std::vector<int> out;
  for (const auto& entry : entries) out.push_back(entry.first);
  return out;
}

// Whether a completion came before the `download`-th download (counted from 1) in `restores`,
// the restore requests in the order the server received them. After a lost download the agent
// runs the task again once connected, as long as the server lists it; that run may complete.
bool completedBefore(const std::vector<PObject>& restores, size_t download) {
  size_t downloads = 0;
  for (const PObject& request : restores) {
    const std::string subaction = request["subaction"].asString();
    if (subaction == "get_file") ++downloads;
    if (subaction == "check_complete" && downloads < download) return true;
  }
  return false;
}

std::map<std::string, int> restoredPaths(const std::vector<std::pair<int, Json::Value>>& entries) {
  std::map<std::string, int> out;
  for (const auto& entry : entries) {
    if (entry.second.isObject() && entry.second.isMember("path")) out[entry.second["path"].asString()] = entry.first;
  }
  return out;
}

TEST_F(RestoreE2E, RestoresATreeIntoADriveFolder) {
  serve("Documents/notes one.txt", "the first note\n");
  serve("Documents/\xc3\x9cn\xc3\xaf" "code \xc3\x9f/\xc3\xa9lan.txt", "non-ASCII names\n");
  serve("Documents/empty.txt", "");
  serve("big.bin", randomBytes(10000, 7));
  serve("deep/a/b/c/leaf.txt", std::string(5000, 'l'));
  serveFolder("empty folder");
  startWith(script({restoreTask(41, "C:\\Restored", "overwrite", 100)},
                   R"("separator": "/", "piece_size": 4096, "compression": "alternate",
                      "steps": [{"after_pieces": 1, "silence_ms": 2500}])",
                   R"("restore/update_done_ids": {"drop": true, "times": 1})"));
  ASSERT_TRUE(waitForStatus(kStatusRestore, kWait, kStep));
  const Json::Value during = send(R"({"action": "get_status"})");
  EXPECT_LE(during["content"]["transfer"]["progress"].asUInt64(), 100u);
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));

  EXPECT_EQ(digests(served_.path()), digests(drive_.file("Restored")));
  EXPECT_TRUE(isEmptyFolder(drive_.file("Restored/empty folder")));
  EXPECT_TRUE(isEmptyFolder(dir_.path() + "/programdata/HarbrixAgent/restore-temp-files"));

  const std::vector<PObject> completes = requests("check_complete");
  ASSERT_EQ(1u, completes.size());
  EXPECT_EQ("complete", completes[0]["status"].asString());
  EXPECT_EQ(41u, completes[0]["running_task_id"].asUInt64());

  // Done ids: ascending in each report, all restored; the lost first report is sent again and
  // after it every id goes out once.
  ASSERT_TRUE(warden_test::waitUntil([&] { return requests("update_done_ids").size() >= 2; }, kWait, kStep));
  const std::vector<PObject> reports = requests("update_done_ids");
  std::multiset<uint64_t> later;
  std::set<uint64_t> first;
  for (size_t r = 0; r < reports.size(); ++r) {
    uint64_t previous = 0;
    for (const PObject& entry : reports[r]["done_ids"].asArray()) {
      EXPECT_GT(entry["id"].asUInt64(), previous);
      previous = entry["id"].asUInt64();
      EXPECT_EQ(0u, entry["error"].asUInt64());
      if (r == 0) first.insert(previous); else later.insert(previous);
    }
  }
  for (uint64_t id : first) EXPECT_EQ(1u, later.count(id)) << id;
  EXPECT_EQ(std::set<uint64_t>(later.begin(), later.end()).size(), later.size()) << "each id once";

  // One reported PATH_RESTORE entry per file and folder; RESTORE_START stays local.
  const auto entries = activity();
  const std::vector<int> seen = codes(entries);
  EXPECT_EQ(1, std::count(seen.begin(), seen.end(), velmhbx::RESTORE_START));
  EXPECT_EQ(later.size(), static_cast<size_t>(std::count(seen.begin(), seen.end(), velmhbx::PATH_RESTORE)));
  const std::map<std::string, int> paths = restoredPaths(entries);
  for (const std::string path : {"C:\\Restored\\big.bin", "C:\\Restored\\Documents\\empty.txt",
                                 "C:\\Restored\\deep\\a\\b\\c\\leaf.txt", "C:\\Restored\\empty folder"}) {
    EXPECT_EQ(velmhbx::PATH_RESTORE, paths.count(path) ? paths.at(path) : 0) << path;
  }
  for (const PObject& report : warden_test::requestsOf(*server_, "log_report")) {
    // By the entry's type: a bare "1201" may well stand in a time or a size.
    for (const PObject& entry : report["logs"].asArray()) {
      EXPECT_NE(static_cast<uint64_t>(velmhbx::RESTORE_START), entry["log_type"].asUInt64())
          << "RESTORE_START is not reported";
    }
  }
  finish();
}

TEST_F(RestoreE2E, ConflictsAreSkippedOrOverwritten) {
  serve("f.txt", "new");
  serve("d", "a file where a folder was");
  ASSERT_EQ(0, ::mkdir(drive_.file("skip").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(drive_.file("skip/f.txt"), "old"));
  ASSERT_EQ(0, ::mkdir(drive_.file("over").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(drive_.file("over/f.txt"), "old"));
  ASSERT_EQ(0, ::mkdir(drive_.file("over/d").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(drive_.file("over/d/inner.txt"), "inner"));
  ASSERT_TRUE(testsupport::writeFile(outside_.file("keep.txt"), "keep"));
  ASSERT_EQ(0, ::symlink(outside_.path().c_str(), drive_.file("over/d/link").c_str()));
  startWith(script({restoreTask(51, "C:\\skip", "skip"), restoreTask(52, "C:\\over", "overwrite")}, ""));
  ASSERT_TRUE(waitForRequests("check_complete", 2));
  ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));

  EXPECT_EQ("old", testsupport::readFile(drive_.file("skip/f.txt")));
  EXPECT_EQ("a file where a folder was", testsupport::readFile(drive_.file("skip/d")));
  EXPECT_EQ("new", testsupport::readFile(drive_.file("over/f.txt")));
  EXPECT_EQ("a file where a folder was", testsupport::readFile(drive_.file("over/d")));
  EXPECT_EQ("keep", testsupport::readFile(outside_.file("keep.txt")));
  EXPECT_TRUE(isEmptyFolder(dir_.path() + "/programdata/HarbrixAgent/restore-temp-files"));
  const std::map<std::string, int> paths = restoredPaths(activity());
  EXPECT_EQ(velmhbx::PATH_RESTORE_SKIP, paths.at("C:\\skip\\f.txt"));
  EXPECT_EQ(velmhbx::PATH_RESTORE, paths.at("C:\\skip\\d"));
  EXPECT_EQ(velmhbx::PATH_RESTORE_OVERWRITE, paths.at("C:\\over\\f.txt"));
  EXPECT_EQ(velmhbx::PATH_RESTORE_OVERWRITE, paths.at("C:\\over\\d"));
  finish();
}

// A download dropped after piece 2 of 3: the next run of the task asks to resume the file at
// its progress, and the file completes and verifies.
TEST_F(RestoreE2E, ADroppedDownloadResumesWhereItStopped) {
  serve("first.txt", "whole");
  serve("resumed.bin", randomBytes(12000, 3));
  startWith(script({restoreTask(81, "C:\\resume")},
                   R"("piece_size": 4096, "compression": "alternate", "steps": [{"after_pieces": 3, "drop": true}])"));
  ASSERT_TRUE(server_->restores().waitUntil(
      [&] {
        const auto downloads = server_->restores().downloads();
        return !downloads.empty() && downloads[0].ended;
      },
      kWait));
  ASSERT_TRUE(server_->restores().downloads()[0].dropped);
  ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));
  EXPECT_FALSE(completedBefore(requests(""), 2)) << "a lost download sends no completion";

  // Connected again, the agent may already run the task the server still lists; the update
  // makes it run at the latest.
  server_->eventLoop().queueEvent("update_running_task");
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  const auto downloads = server_->restores().downloads();
  ASSERT_EQ(2u, downloads.size());
  EXPECT_TRUE(downloads[1].resumed);
  EXPECT_EQ("C:\\resume\\resumed.bin", downloads[1].resume_path);
  EXPECT_EQ(8192u, downloads[1].resume_progress);
  EXPECT_EQ("complete", requests("check_complete")[0]["status"].asString());
  EXPECT_EQ(digests(served_.path()), digests(drive_.file("resume")));
  EXPECT_TRUE(isEmptyFolder(dir_.path() + "/programdata/HarbrixAgent/restore-temp-files"));
  finish();
}

TEST_F(RestoreE2E, NothingToRestoreCompletes) {
  startWith(script({restoreTask(61, "C:\\nothing")}, ""));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", requests("check_complete")[0]["status"].asString());
  EXPECT_TRUE(requests("update_done_ids").empty());
  EXPECT_TRUE(isEmptyFolder(drive_.path()));
  finish();
}

TEST_F(RestoreE2E, APieceOfAnotherLengthEndsInError) {
  serve("a.txt", std::string(3000, 'a'));
  serve("b.txt", std::string(3000, 'b'));
  startWith(script({restoreTask(62, "C:\\bad")}, R"("compression": "lz4", "steps": [{"after_pieces": 1, "bad_length": true}])"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("error", requests("check_complete")[0]["status"].asString());
  finish();
}

TEST_F(RestoreE2E, AContinuingPieceOfAnotherPathFails) {
  serve("a.txt", "a");
  startWith(script({restoreTask(63, "C:\\foreign")}, R"("steps": [{"after_pieces": 0, "foreign_piece": true}])"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  const auto entries = activity();
  const std::vector<int> seen = codes(entries);
  EXPECT_EQ(1, std::count(seen.begin(), seen.end(), velmhbx::PATH_RESTORE_ERROR));
  EXPECT_EQ("a", testsupport::readFile(drive_.file("foreign/a.txt")));
  EXPECT_NE(std::string::npos, dataLog().find("Cannot find temp_path for"));
  finish();
}

TEST_F(RestoreE2E, AStoppedTaskLogsItsErrorAndSendsNoCompletion) {
  serve("a.txt", "a");
  serve("b.txt", "b");
  startWith(script({restoreTask(64, "C:\\stopped")},
                   R"("steps": [{"after_pieces": 1, "status": 5, "error_code": 1204}, {"after_pieces": 1, "silence_ms": 3000}])"));
  ASSERT_TRUE(warden_test::waitUntil(
      [&] {
        const std::vector<int> seen = codes(activity());
        return std::count(seen.begin(), seen.end(), velmhbx::RESTORE_ERROR) > 0;
      },
      kWait, kStep));
  ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));
  EXPECT_TRUE(requests("check_complete").empty());
  finish();
}

// No answer within the download's 10 s: the agent counts itself disconnected and sends no
// completion. The server stays silent far longer than that (its stop cuts the silence short), so
// an agent slowed down by a loaded machine still meets the silence and not the next piece.
TEST_F(RestoreE2E, ASilentServerIsADisconnection) {
  serve("a.txt", "a");
  serve("b.txt", "b");
  startWith(script({restoreTask(65, "C:\\silent")}, R"("steps": [{"after_pieces": 1, "silence_ms": 60000}])"));
  ASSERT_TRUE(warden_test::waitUntil([&] { return dataLog().find("Failed to recv response") != std::string::npos; },
                                     kWait, kStep));
  ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));
  EXPECT_FALSE(completedBefore(requests(""), 2)) << "a completion after the silent download";
  finish();
}

TEST_F(RestoreE2E, TargetsOutsideTheDrivesAreRefused) {
  serve("f.txt", "data");
  serveFolder("sub");
  ASSERT_EQ(0, ::symlink(outside_.path().c_str(), drive_.file("out").c_str()));
  const std::vector<std::string> targets = {"C:\\..\\escape", "C:\\a\\..\\..\\escape", "Z:\\escape",
                                            "\\\\server\\share\\escape", "\\\\?\\C:\\escape", "/escape",
                                            "C:\\out\\escape"};
  std::vector<std::string> tasks;
  for (size_t i = 0; i < targets.size(); ++i) tasks.push_back(restoreTask(70 + i, targets[i]));
  startWith(script(tasks, ""));
  ASSERT_TRUE(waitForRequests("check_complete", targets.size()));
  EXPECT_TRUE(isEmptyFolder(outside_.path()));
  std::vector<std::string> names;
  EXPECT_EQ(std::vector<std::string>{}, digests(drive_.path()));
  const std::vector<int> seen = codes(activity());
  EXPECT_EQ(0, std::count(seen.begin(), seen.end(), velmhbx::PATH_RESTORE));
  EXPECT_EQ(2 * static_cast<long>(targets.size()), std::count(seen.begin(), seen.end(), velmhbx::PATH_RESTORE_ERROR));
  finish();
}

}  // namespace
}  // namespace restore_e2e
