// The real warden program overwrites "a.txt" in a folder other users share. A private file of
// another user's keeps its owner and mode; where anyone may rename and nothing is sticky, or where
// uid 65534 owns the folder (sticky or not), a victim's folder that uid 65534 (through setpriv)
// renamed onto the name while the download was held is kept whole under its visible kept name and
// said, also when the service is killed there and the task resumed; a private file set aside there
// when the service is killed before the restored file took its name is given back, and the resumed
// task's file takes its owner and mode; and a folder the restore made there, swapped by uid 65534 for the
// victim's before the file that goes into it comes, gets nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/entry_access.h"
#include "tests/support/file_text.h"
#include "tests/support/other_user.h"
#include "tests/support/process.h"
#include "tests/warden/engine/restore/e2e/kill_at_call.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace shared_folder_e2e {

constexpr uint64_t kTaskId = 170;
constexpr uid_t kOwner = 2002;
constexpr gid_t kGroup = 3000;
constexpr char kServed[] = "the backup's a.txt";
constexpr char kTheirs[] = "the victim's own";
constexpr char kKeptName[] = "a.txt (kept by restore)";
const std::vector<std::string> kVictimFiles = {"one", "two", "three"};

struct SharedCase {
  const char* name;
  mode_t folder_mode;  // "shared", root's
  bool renamed_in;     // a victim's folder renamed onto the name (else a 0600 file of kOwner's there)
  bool killed;         // the service killed while the download is held, then started again
  uid_t folder_owner = 0;  // the shared folder's
};

void PrintTo(const SharedCase& c, std::ostream* out) { *out << c.name; }

class RestoreSharedFolderE2E : public RestoreE2E, public ::testing::WithParamInterface<SharedCase> {
 protected:
  std::string shared(const std::string& name) const { return drive_.file("shared/" + name); }

  // kOwner's file or folder at `path`, `mode`.
  static void MakeTheirs(const std::string& path, bool folder, mode_t mode, gid_t gid) {
    if (folder) {
      ASSERT_EQ(0, ::mkdir(path.c_str(), mode));
    } else {
      ASSERT_TRUE(testsupport::writeFile(path, kTheirs));
    }
    ASSERT_EQ(0, ::chown(path.c_str(), kOwner, gid));
    ASSERT_EQ(0, ::chmod(path.c_str(), mode));
  }

  // Why the case cannot run here ("" when it can).
  std::string unavailable() const {
    if (::geteuid() != 0) return "entries of other users need root to be made";
    return others_.unavailable();
  }

  // The shared folder, `owner`'s, `mode`.
  static void MakeShared(const std::string& drive, const std::string& folder, mode_t mode, uid_t owner) {
    ASSERT_EQ(0, ::chmod(drive.c_str(), 0755));
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
    ASSERT_EQ(0, ::chown(folder.c_str(), owner, owner));
    ASSERT_EQ(0, ::chmod(folder.c_str(), mode));
  }

  // Renames `from` to `to` of the shared folder as uid 65534.
  void renameAsAnotherUser(const std::string& from, const std::string& to) {
    std::string said;
    const testsupport::RunOptions options{"", &said, true};
    ASSERT_EQ(0, testsupport::runProgram(
                     others_.command(testsupport::findProgram("mv"), {"-T", shared(from), shared(to)}), options))
        << said;
  }

  testsupport::OtherUserFolder others_;
};

TEST_P(RestoreSharedFolderE2E, TheReplacedKeepsItsOwnerOrIsKeptWhole) {
  const SharedCase& c = GetParam();
  if (!unavailable().empty()) GTEST_SKIP() << unavailable();
  ASSERT_NO_FATAL_FAILURE(MakeShared(drive_.path(), shared(""), c.folder_mode, c.folder_owner));
  if (c.renamed_in) {
    MakeTheirs(shared("victim"), true, 0700, kOwner);
    for (const std::string& file : kVictimFiles) MakeTheirs(shared("victim/" + file), false, 0600, kOwner);
  } else {
    MakeTheirs(shared("a.txt"), false, 0600, kGroup);
  }
  serve("a.txt", kServed);
  startWith(script({restoreTask(kTaskId, "C:\\shared", "overwrite")}, R"("compression": "raw")",
                   R"("restore/get_file": {"hold": true, "times": 1})"));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  // uid 65534 may rename in the folder, yet could never delete the victim's folder.
  if (c.renamed_in) renameAsAnotherUser("victim", "a.txt");
  if (c.killed) {
    crashService();
    waitForCrash();
    restartAfterCrash();
  } else {
    server_->releaseAll();
  }
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ(kServed, testsupport::readFile(shared("a.txt")));
  const gid_t gid = c.renamed_in ? kOwner : kGroup;
  testsupport::expectAccess(shared("a.txt"), kOwner, gid, 0600);
  if (!c.renamed_in) {
    EXPECT_FALSE(isFile(shared(kKeptName)) || isFolder(shared(kKeptName))) << "a sticky folder's file is replaced";
  } else {
    testsupport::expectAccess(shared(kKeptName), kOwner, kOwner, 0700);
    for (const std::string& file : kVictimFiles) {
      EXPECT_EQ(kTheirs, testsupport::readFile(shared(kKeptName) + "/" + file)) << file;
      testsupport::expectAccess(shared(kKeptName) + "/" + file, kOwner, kOwner, 0600);
    }
    const std::vector<std::pair<std::string, std::string>> said = {
        {std::string("C:\\shared\\") + kKeptName, "C:\\shared\\a.txt"}};
    EXPECT_EQ(said, restoreWarnings()) << "said where it stands";
  }
  finish();
}

const SharedCase kSharedCases[] = {
    {"PrivateFileInStickyFolder", 01777, false, false},
    {"VictimsFolderRenamedInWhereAnyoneWrites", 0777, true, false},
    {"VictimsFolderRenamedInThenKilledAndResumed", 0777, true, true},
    {"VictimsFolderRenamedInByTheOwnerOfAStickyFolder", 01777, true, false, testsupport::kOtherUid},
    {"VictimsFolderRenamedInByTheFoldersOwner", 0755, true, false, testsupport::kOtherUid},
    {"VictimsFolderRenamedInByTheFoldersOwnerThenKilled", 0755, true, true, testsupport::kOtherUid},
};
INSTANTIATE_TEST_SUITE_P(Table, RestoreSharedFolderE2E, ::testing::ValuesIn(kSharedCases),
                         [](const ::testing::TestParamInfo<SharedCase>& param_info) { return param_info.param.name; });

// Killed between the set-aside of the victim's private file and the rename that gives the restored
// file its name: the start's sweep gives the file back, and the resumed task sets it aside again,
// its file taking the victim's owner, group and mode rather than a new file's.
TEST_F(RestoreSharedFolderE2E, ASetAsideKilledBeforeThePlacementKeepsTheOwnerRule) {
  if (!unavailable().empty()) GTEST_SKIP() << unavailable();
  ASSERT_NO_FATAL_FAILURE(MakeShared(drive_.path(), shared(""), 0777, 0));
  MakeTheirs(shared("a.txt"), false, 0600, kGroup);
  serve("a.txt", kServed);
  startWith(script({restoreTask(kTaskId, "C:\\shared", "overwrite")}, R"("compression": "raw")",
                   R"("restore/get_file": {"hold": true, "times": 1})"));
  ASSERT_TRUE(server_->waitForHeld(1, kWait));
  // The set-aside is the first rename that names "a.txt"; the placement's is the second.
  KillAtCall killer;
  const std::string why = killer.attach(servicePid(), "renameat2", "a.txt", dir_.file("strace.log"), 2);
  if (!why.empty()) GTEST_SKIP() << why;
  server_->releaseAll();
  waitForCrash();
  ASSERT_EQ(kTheirs, testsupport::readFile(shared(kKeptName))) << "killed once it was set aside";
  ASSERT_FALSE(isFile(shared("a.txt")));
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ(kServed, testsupport::readFile(shared("a.txt")));
  testsupport::expectAccess(shared("a.txt"), kOwner, kGroup, 0600);
  EXPECT_EQ(kTheirs, testsupport::readFile(shared(kKeptName)));
  testsupport::expectAccess(shared(kKeptName), kOwner, kGroup, 0600);
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(shared("")));
  finish();
}

// The stream pauses after the folder "d" (within the agent's wait for an answer, so that the run
// goes on); once the restore has made it, uid 65534 swaps it for the victim's folder. Whatever
// the order, the victim's folder never holds root's file; a swap that came only after the file
// (a machine too slow for the pause) shows nothing more, and says so.
TEST_F(RestoreSharedFolderE2E, AFolderSwappedInAfterItsMakingGetsNothing) {
  if (!unavailable().empty()) GTEST_SKIP() << unavailable();
  ASSERT_NO_FATAL_FAILURE(MakeShared(drive_.path(), shared(""), 0777, 0));
  MakeTheirs(shared("victim"), true, 0700, kOwner);
  serveFolder("d");
  serve("d/x.txt", kServed);
  startWith(script({restoreTask(kTaskId, "C:\\shared", "overwrite")},
                   R"("compression": "raw", "steps": [{"after_pieces": 1, "silence_ms": 8000}])"));
  ASSERT_TRUE(warden_test::waitUntil([&] { return isFolder(shared("d")); }, kWait, kStep));
  renameAsAnotherUser("d", "moved");
  renameAsAnotherUser("victim", "d");
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ(std::vector<std::string>{}, testsupport::folderNames(shared("d"))) << "nothing of root's in theirs";
  testsupport::expectAccess(shared("d"), kOwner, kOwner, 0700);
  const bool late = isFile(shared("moved/x.txt"));
  if (!late) {
    EXPECT_NE(std::string::npos, dataLog().find("is not the one this restore made or found")) << "said";
    EXPECT_EQ("error", completion(kTaskId));
  }
  finish();
  if (late) GTEST_SKIP() << "the swap came after the file was placed: nothing was shown";
}

}  // namespace shared_folder_e2e
}  // namespace restore_e2e
