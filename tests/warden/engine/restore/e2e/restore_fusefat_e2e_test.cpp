// File restores by the real warden program onto FAT through FUSE (fusefat) where things go wrong:
// a drive so full that mkdir answers EPERM and yet leaves the name behind, and the service killed
// in a restore that replaces a user's folder with a file. fusefat empties a folder it renames,
// so the user's folder is never moved there: its files stay whole, the file system stays sound,
// and nothing hidden stays on the drive once room is made or the service has started again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/service/service_manager.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/engine/restore/e2e/kill_at_call.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace {

constexpr uint64_t kFatTaskId = 150;
constexpr uint64_t kFusefatSize = 16ull << 20;
constexpr char kFusefatOldKeep[] = "the old keep";
constexpr char kFileOverFolder[] = "a file where a folder was";

class RestoreFusefat : public RestoreE2E {
 protected:
  // D: a fusefat drive of its own holding the user's folder "r": its "keep.txt" and its folder
  // "docs". "" when made, else why it cannot be here.
  std::string makeDrive() {
    std::string why;
    mount_ = testsupport::ScratchMount::Fusefat(drive(), kFusefatSize, &why);
    if (!mount_) return why;
    EXPECT_EQ(0, ::mkdir(user().c_str(), 0755));
    EXPECT_TRUE(testsupport::writeFile(user() + "/keep.txt", kFusefatOldKeep));
    makeOldFolder(user() + "/docs");
    const std::string machine =
        R"({"disks": [], "drives": {"C": ")" + drive_.path() + R"(", "D": ")" + drive() + R"("}})";
    EXPECT_TRUE(testsupport::writeFile(dir_.file("machine.json"), machine));
    return "";
  }

  std::string drive() const { return mounts_.file("d"); }
  std::string user() const { return drive() + "/r"; }

  void expectUserFilesWhole() {
    EXPECT_EQ(kFusefatOldKeep, testsupport::readFile(user() + "/keep.txt"));
    EXPECT_TRUE(isFolder(user() + "/docs"));
    expectOldFilesIn(user() + "/docs");
  }

  // After a restart: its start sweeps what restores left hidden before it reports running.
  void restartAndWaitRunning() {
    restartAfterCrash();
    ASSERT_TRUE(
        warden_test::waitUntil([&] { return query().state == platform::ServiceState::kRunning; }, kWait, kStep));
  }

  // fsck.fat's word on the drive, taken away first: "" where it finds nothing wrong (a folder
  // renamed by fusefat leaves its clusters lost).
  std::string fsckFindings() {
    if (!mount_->unmount()) return "the drive could not be taken away";
    std::string output;
    const int status = testsupport::runProgram({"fsck.fat", "-n", drive() + ".img"}, &output);
    return status == 0 && output.find("Reclaim") == std::string::npos ? "" : output;
  }

  testsupport::TempDir mounts_;
  // Declared after the folder it is in, so that it goes first.
  std::unique_ptr<testsupport::ScratchMount> mount_;
  KillAtCall killer_;
};

// A full drive: the restore's folders and files cannot be made, and fusefat's mkdir answers EPERM
// while leaving the name it was asked for (the agent's staging folders too). The run fails in
// words, and each hidden name the agent asked for keeps its record while it stands, so that the
// run's own sweep removes it: none stays on the drive.
TEST_F(RestoreFusefat, AFullDriveFailsInWordsAndLeavesNothingHidden) {
  const std::string why = makeDrive();
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_FALSE(HasFailure());
  // fusefat answers EPERM where the drive is full.
  ASSERT_NE(0, testsupport::fillFileSystem(drive() + "/fill"));
  serve("keep.txt", "the new keep");
  serve("new.txt", "new");
  serve("sub/deep.txt", "deep");
  startWith(script({restoreTask(kFatTaskId, "D:\\r", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  const std::string log = dataLog();
  EXPECT_EQ("error", completion(kFatTaskId)) << log;
  // keep.txt, new.txt, sub and sub/deep.txt: each failed.
  EXPECT_EQ((std::map<uint64_t, std::vector<uint64_t>>{{1, {1}}, {2, {1}}, {3, {1}}, {4, {1}}}), reportedIds()) << log;
  EXPECT_NE(std::string::npos, log.find("'D:\\r\\new.txt' failed")) << log;
  EXPECT_NE(std::string::npos, log.find("on 'D:\\r\\sub' failed")) << log;
  finish();
  expectUserFilesWhole();
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive()));
  // Nor the folder it could not make.
  EXPECT_FALSE(isFolder(user() + "/sub"));
}

// Killed at a step of a restore that brings "docs" over the user's folder of that name, then
// started again: a file cannot replace the folder (the run ends in error saying why), a folder
// goes into it; either way the user's files stand whole at their names, the file system has lost
// nothing, and nothing hidden is left. A kill point that the restore never reaches (it never
// renames the folder) lets the run end, and the service is killed after it.
struct KillCase {
  const char* name;
  // A folder "docs" with "a.txt" and "c.txt" is restored, else a file "docs".
  bool folder;
  const char* calls;
  // The name the calls give, or (starting with '/') the folder of the drive they are made in.
  const char* watched;
  // Whether the restore reaches that point.
  bool reached;
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

class RestoreFusefatKill : public RestoreFusefat, public ::testing::WithParamInterface<KillCase> {};

TEST_P(RestoreFusefatKill, TheUsersFilesStayWholeAndNothingHiddenStays) {
  const std::string why = makeDrive();
  if (!why.empty()) GTEST_SKIP() << why;
  ASSERT_FALSE(HasFailure());
  if (GetParam().folder) {
    serve("docs/a.txt", "the new a");
    serve("docs/c.txt", "c");
  } else {
    serve("docs", kFileOverFolder);
  }
  startWith(script({restoreTask(kFatTaskId, "D:\\r", "overwrite")}, R"("compression": "raw")",
                   R"("restore/get_file": {"hold": true, "times": 1})"));
  ASSERT_TRUE(server_->waitForHeld(1, kWait)) << "the download never came";
  const pid_t pid = servicePid();
  const std::string watched = *GetParam().watched == '/' ? drive() + GetParam().watched : GetParam().watched;
  const std::string trace = dir_.file("strace.log");
  const std::string attached = killer_.attach(pid, GetParam().calls, watched, trace);
  if (!attached.empty()) GTEST_SKIP() << attached;
  server_->releaseAll();
  ASSERT_TRUE(warden_test::waitUntil([&] { return ::kill(pid, 0) != 0 || !completion(kFatTaskId).empty(); }, kWait,
                                     kStep));
  if (::kill(pid, 0) == 0) crashService();
  const bool killed_in_run = completion(kFatTaskId).empty();
  EXPECT_EQ(GetParam().reached, killed_in_run);
  restartAndWaitRunning();
  if (killed_in_run) {
    ASSERT_TRUE(waitForRequests("check_complete", 1));
  }
  const std::string log = dataLog();
  finish();
  if (GetParam().folder) {
    EXPECT_EQ("complete", completion(kFatTaskId)) << log;
    EXPECT_EQ(kFusefatOldKeep, testsupport::readFile(user() + "/keep.txt"));
    EXPECT_EQ("the new a", testsupport::readFile(user() + "/docs/a.txt"));
    EXPECT_EQ("c", testsupport::readFile(user() + "/docs/c.txt"));
    EXPECT_EQ("in/b.txt", testsupport::readFile(user() + "/docs/in/b.txt"));
  } else {
    EXPECT_EQ("error", completion(kFatTaskId)) << log;
    EXPECT_NE(std::string::npos, log.find("its file system cannot move")) << log;
    expectUserFilesWhole();
  }
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive()));
  EXPECT_EQ("", fsckFindings());
}

const KillCase kKillCases[] = {
    // The first folder the restore makes on the drive, its record written.
    {"AtTheFirstMkdirOnTheDrive", false, "mkdirat", "/", true},
    // The folder moved aside for the file to take its name.
    {"AtTheFoldersRename", false, "rename,renameat,renameat2", "docs", false},
    // A folder over the folder: the first file to take its name in it.
    {"FolderOverFolderAtItsFirstFile", true, "rename,renameat,renameat2", "/r/docs", true},
    {"FolderOverFolderAtTheFoldersRename", true, "rename,renameat,renameat2", "docs", false},
};
INSTANTIATE_TEST_SUITE_P(Table, RestoreFusefatKill, ::testing::ValuesIn(kKillCases),
                         [](const ::testing::TestParamInfo<KillCase>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace restore_e2e
