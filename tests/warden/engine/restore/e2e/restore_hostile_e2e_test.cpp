// File restores by the real warden program against a server that sends what no honest one
// would (files that never become whole, names that would replace a folder or that Windows
// forbids), and under bad luck: a crash in the middle of the download or of the final copy
// across file systems. No file may be reported restored unless it stands whole under its
// name, and nothing may be left behind.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/reflink_mount.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace {

constexpr uint64_t kHostileTaskId = 90;
constexpr uint64_t kMountSize = 320ull << 20;

bool exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

int countOf(const std::vector<std::pair<int, Json::Value>>& entries, int code) {
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == code; }));
}

// One hostile stream into "C:\t" (conflict rule "overwrite"), beside a folder "victimdir"
// with a file in it that must come through untouched.
struct HostileCase {
  const char* name;
  std::string served_name;  // a served file ("" for none)
  size_t served_size;
  const char* restore;      // the script's restore members besides "root"
  std::vector<uint64_t> failed;        // ids to be reported failed, each once
  const char* status;                  // check_complete's status
  std::vector<std::string> absent;     // below the drive's folder
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

const HostileCase kHostileCases[] = {
    {"StreamEndsMidFile", "u.bin", 20,
     R"("piece_size": 10, "compression": "raw", "steps": [{"after_pieces": 1, "end": true}])", {1}, "error",
     {"t/u.bin"}},
    {"PiecesAddUpPastTheSize", "", 0,
     R"("steps": [{"after_pieces": 0, "pieces": [
         {"id": 2, "path": "C:\\t\\b.bin", "offset": 0, "size": 20, "data": "AAAAAAAAAAA"},
         {"id": 2, "path": "C:\\t\\b.bin", "offset": 11, "size": 20, "data": "BBBBBBBBBBB"},
         {"id": 2, "path": "C:\\t\\b.bin", "offset": 22, "size": 20, "data": "C"}]}])",
     {2}, "error", {"t/b.bin"}},
    {"ALengthOverItsSize", "", 0,
     R"("steps": [{"after_pieces": 0, "pieces": [
         {"id": 3, "path": "C:\\t\\c.bin", "offset": 0, "size": 20, "data": "012345678901234567890123456789"}]}])",
     {3}, "error", {"t/c.bin"}},
    {"ANameEndingInASeparatorNeverReplacesAFolder", "", 0,
     R"("steps": [{"after_pieces": 0, "pieces": [
         {"id": 4, "path": "C:\\victimdir\\", "offset": 0, "size": 4, "data": "evil"},
         {"id": 5, "path": "C:/victimdir/", "offset": 0, "size": 4, "data": "evil"},
         {"id": 6, "path": "C:\\victimdir\\.", "offset": 0, "size": 4, "data": "evil"}]}])",
     {4, 5, 6}, "complete", {}},
    {"ANulInANameIsRefused", "", 0,
     R"("steps": [{"after_pieces": 0, "pieces": [
         {"id": 7, "path": "C:\\r\\nul\u0000/../../../esc7.txt", "offset": 0, "size": 4, "data": "evil"},
         {"id": 8, "path": "C:\\r\\dir\u0000x", "is_dir": true}]}])",
     {7, 8}, "complete", {"r", "esc7.txt"}},
    {"CharactersWindowsForbidsAreRefused", "", 0,
     R"("steps": [{"after_pieces": 0, "pieces": [
         {"id": 10, "path": "C:\\r\\a<b", "size": 1, "data": "x"},
         {"id": 11, "path": "C:\\r\\a>b", "size": 1, "data": "x"},
         {"id": 12, "path": "C:\\r\\a:b", "size": 1, "data": "x"},
         {"id": 13, "path": "C:\\r\\a\"b", "size": 1, "data": "x"},
         {"id": 14, "path": "C:\\r\\a|b", "size": 1, "data": "x"},
         {"id": 15, "path": "C:\\r\\a?b", "size": 1, "data": "x"},
         {"id": 16, "path": "C:\\r\\a*b", "size": 1, "data": "x"},
         {"id": 17, "path": "C:\\r\\a\u0001b", "size": 1, "data": "x"},
         {"id": 18, "path": "C:\\r\\a\u001fb", "size": 1, "data": "x"},
         {"id": 19, "path": "C:\\r\\d?r", "is_dir": true}]}])",
     {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, "complete", {"r"}},
};

class HostileEntries : public RestoreE2E, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileEntries, NothingUnwholeIsReportedRestoredAndNothingElseIsTouched) {
  const HostileCase& c = GetParam();
  if (!c.served_name.empty()) serve(c.served_name, randomBytes(c.served_size, 11));
  ASSERT_EQ(0, ::mkdir(drive_.file("victimdir").c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(drive_.file("victimdir/keep.txt"), "keep"));
  startWith(script({restoreTask(kHostileTaskId, "C:\\t", "overwrite")}, c.restore));
  ASSERT_TRUE(waitForRequests("check_complete", 1));

  EXPECT_EQ(c.status, completion(kHostileTaskId));
  std::map<uint64_t, std::vector<uint64_t>> expected;
  for (uint64_t id : c.failed) expected[id] = {1};
  EXPECT_EQ(expected, reportedIds()) << "each entry reported once, with the error flag";
  const auto entries = activity();
  EXPECT_EQ(static_cast<int>(c.failed.size()), countOf(entries, velmhbx::PATH_RESTORE_ERROR));
  EXPECT_EQ(0, countOf(entries, velmhbx::PATH_RESTORE));
  EXPECT_EQ(0, countOf(entries, velmhbx::PATH_RESTORE_OVERWRITE));

  EXPECT_EQ("keep", testsupport::readFile(drive_.file("victimdir/keep.txt")));
  for (const std::string& path : c.absent) EXPECT_FALSE(exists(drive_.file(path))) << path;
  EXPECT_TRUE(isEmptyFolder(outside_.path()));
  EXPECT_TRUE(tempFiles().empty());
  finish();
}

INSTANTIATE_TEST_SUITE_P(Table, HostileEntries, ::testing::ValuesIn(kHostileCases),
                         [](const ::testing::TestParamInfo<HostileCase>& param_info) { return param_info.param.name; });

// A run that ends in "error" (a packed piece that does not give its length) still reports
// the file it did restore and the one it could not, and keeps none of its temporary files.
TEST_F(RestoreE2E, AFailedRunReportsWhatItDidAndLeavesNoTemporary) {
  serve("a.txt", "whole");
  serve("b.bin", randomBytes(3000, 4));
  startWith(script({restoreTask(kHostileTaskId, "C:\\failed")},
                   R"("piece_size": 1024, "steps": [{"after_pieces": 2, "bad_length": true}])"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("error", completion(kHostileTaskId));
  EXPECT_EQ((std::map<uint64_t, std::vector<uint64_t>>{{1, {0}}, {2, {1}}}), reportedIds());
  EXPECT_EQ("whole", testsupport::readFile(drive_.file("failed/a.txt")));
  EXPECT_FALSE(exists(drive_.file("failed/b.bin")));
  EXPECT_TRUE(tempFiles().empty());
  finish();
}

// Killed between two pieces, the service leaves a temporary file; started again, it keeps
// none it cannot resume, and the rerun restores the file whole.
TEST_F(RestoreE2E, ACrashMidDownloadLeavesNoTemporaryOnceStartedAgain) {
  const std::string bytes = randomBytes(12000, 9);
  serve("k.bin", bytes);
  startWith(script({restoreTask(kHostileTaskId, "C:\\crash")},
                   R"("piece_size": 4096, "steps": [{"after_pieces": 1, "silence_ms": 60000}])"));
  ASSERT_TRUE(warden_test::waitUntil([&] { return !tempFiles().empty(); }, kWait, kStep));
  crashService();
  waitForCrash();
  const std::vector<std::string> left = tempFiles();
  ASSERT_EQ(1u, left.size()) << "the crash leaves the file in progress";
  restartAfterCrash();
  EXPECT_TRUE(warden_test::waitUntil([&] { return !exists(tempFolder() + "/" + left[0]); }, kWait, kStep))
      << "the service started again keeps no temporary file of the run it lost";
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kHostileTaskId));
  EXPECT_TRUE(bytes == testsupport::readFile(drive_.file("crash/k.bin"))) << "the file is not whole";
  EXPECT_TRUE(tempFiles().empty());
  finish();
}

// The drive's folder on another file system than the data folder: the finished download is
// copied across. Killed at the copy's first read, the service leaves nothing under the final
// name nor beside it, and the rerun, with the rule "skip", restores the file whole.
TEST_F(RestoreE2E, ACrashDuringTheCopyAcrossFileSystemsLeavesNoPartialFile) {
  std::string why;
  const auto mount = testsupport::ReflinkMount::Make(drive_.path(), kMountSize, &why);
  if (!mount) GTEST_SKIP() << why;
  const std::string bytes = randomBytes(3u << 20, 5);
  why = crashAtTheCopy(restoreTask(kHostileTaskId, "C:\\xfs", "skip"), bytes);
  if (!why.empty()) GTEST_SKIP() << why;
  EXPECT_FALSE(exists(mount->path() + "/big.bin")) << "a crash during the copy left a file under its name";
  EXPECT_TRUE(isEmptyFolder(mount->path())) << "nothing half written beside it either";

  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kHostileTaskId));
  EXPECT_TRUE(bytes == testsupport::readFile(mount->path() + "/big.bin")) << "the file is not whole";
  EXPECT_EQ((std::map<uint64_t, std::vector<uint64_t>>{{1, {0}}}), reportedIds());
  EXPECT_TRUE(tempFiles().empty());
  finish();
}

// A download lost in the middle of a file keeps its resume point for its own task only:
// another task's download never asks to resume it.
TEST_F(RestoreE2E, AResumePointBelongsToItsOwnTask) {
  serve("one.bin", randomBytes(9000, 2));
  const uint64_t first = kHostileTaskId;
  const uint64_t second = kHostileTaskId + 1;
  // The first task's stream: one piece, time for it to be written, then the task leaves the
  // list and the connection drops. The second task, listed while the first one runs, is all
  // that is listed then.
  std::string text = script({restoreTask(first, "C:\\first")},
                            R"("piece_size": 4096, "steps": [{"after_pieces": 1, "silence_ms": 3000},
                               {"after_pieces": 1, "remove": true}, {"after_pieces": 1, "drop": true}])");
  const std::string listed = R"(, "after_ms": 300, "after": "first_heart_beat"})";
  text.insert(text.find(listed) + listed.size(),
              R"(, {"task": )" + restoreTask(second, "C:\\second") +
                  R"(, "after_ms": 2000, "after": "first_heart_beat"})");
  startWith(text);
  ASSERT_TRUE(warden_test::waitUntil([&] { return !completion(second).empty(); }, kWait, kStep));
  for (const auto& download : server_->restores().downloads()) {
    if (download.running_task_id == first) continue;
    EXPECT_FALSE(download.resumed) << "task " << download.running_task_id << " asked to resume "
                                   << download.resume_path;
  }
  EXPECT_EQ(digests(served_.path()), digests(drive_.file("second")));
  finish();
}

// Restored files and folders are the folder owner's, with ordinary modes, as on Windows a
// restore inherits the permissions of the folder it lands in.
TEST_F(RestoreE2E, RestoredEntriesTakeTheFolderOwnerAndOrdinaryModes) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving files to another owner needs root";
  constexpr uid_t kOwner = 4321;
  constexpr gid_t kGroup = 4322;
  ASSERT_EQ(0, ::mkdir(drive_.file("home").c_str(), 0755));
  ASSERT_EQ(0, ::chown(drive_.file("home").c_str(), kOwner, kGroup));
  serve("docs/a.txt", "a");
  serve("b.txt", "b");
  startWith(script({restoreTask(kHostileTaskId, "C:\\home\\restored")}, R"("piece_size": 4096)"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  const mode_t mask = ::umask(0);
  ::umask(mask);
  for (const std::string relative : {"home/restored", "home/restored/docs", "home/restored/docs/a.txt",
                                     "home/restored/b.txt"}) {
    struct stat st;
    ASSERT_EQ(0, ::lstat(drive_.file(relative).c_str(), &st)) << relative;
    EXPECT_EQ(kOwner, st.st_uid) << relative;
    EXPECT_EQ(kGroup, st.st_gid) << relative;
    const mode_t ordinary = S_ISDIR(st.st_mode) ? 0755 : 0644;
    EXPECT_EQ(ordinary & ~mask, st.st_mode & 07777) << relative;
  }
  finish();
}

}  // namespace
}  // namespace restore_e2e
