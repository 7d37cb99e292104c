// The real warden program killed between the swap that puts the backup's file at "docs" and the
// deletion of the folder it replaced, on ext4; the folder's user then edits, chmod-s, touches,
// gives an extended attribute to, or moves away and back the folder under its kept name. Whatever
// they did, the folder stays whole under "docs (kept by restore)" through the start that follows,
// the rerun and one more start, and is said once. Where the user also deletes the restored file at
// "docs" (so the start's sweep gives the folder back) or moves the folder back there by hand, the
// same task resumed sets it aside again, with the user's edit, never deletes it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/warden/engine/restore/e2e/kill_at_call.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_kept_e2e {
namespace {

using restore_e2e::KillAtCall;
using restore_e2e::kWait;

constexpr uint64_t kKeptTaskId = 160;
constexpr char kKept[] = "docs (kept by restore)";
constexpr char kBackupBytes[] = "a file where a folder was";
constexpr uint64_t kGivenBackTaskId = 161;
constexpr char kEdited[] = "edited since";

enum class UserAct { kNone, kEdit, kChmod, kTouch, kXattr, kMoveAwayAndBack };

struct KeptCase {
  const char* name;
  UserAct act;
};

void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.name; }

// Does to the folder `kept` what its user did; "" once done, else what failed.
std::string Act(UserAct act, const std::string& kept, const std::string& elsewhere) {
  switch (act) {
    case UserAct::kNone: return "";
    case UserAct::kEdit: return testsupport::writeFile(kept + "/in/b.txt", kEdited) ? "" : "write";
    case UserAct::kChmod: return ::chmod(kept.c_str(), 0700) == 0 ? "" : "chmod";
    case UserAct::kTouch: return ::utimensat(AT_FDCWD, kept.c_str(), nullptr, 0) == 0 ? "" : "touch";
    case UserAct::kXattr: return ::setxattr(kept.c_str(), "user.note", "mine", 4, 0) == 0 ? "" : "setxattr";
    case UserAct::kMoveAwayAndBack:
      return ::rename(kept.c_str(), elsewhere.c_str()) == 0 && ::rename(elsewhere.c_str(), kept.c_str()) == 0 ? ""
                                                                                                            : "move";
  }
  return "unknown";
}

size_t Count(const std::string& text, const std::string& words) {
  size_t count = 0;
  for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++count;
  return count;
}

// The run of `task` into the folder `folder`, whose "docs" is a folder, killed at the first file the
// deletion of that folder would remove: after the swap, before anything of the folder went.
class KilledAfterTheSwap : public restore_e2e::RestoreE2E {
 protected:
  void killAfterTheSwap(const std::string& folder, uint64_t task) {
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0755));
    ASSERT_NO_FATAL_FAILURE(makeOldFolder(folder + "/docs"));
    serve("docs", kBackupBytes);
    startWith(restore_e2e::script({restoreTask(task, "C:\\k", "overwrite")}, R"("compression": "raw")",
                                  R"("restore/get_file": {"hold": true, "times": 1})"));
    ASSERT_TRUE(server_->waitForHeld(1, kWait)) << "the download never came";
    const std::string why = killer_.attach(servicePid(), "unlinkat", std::vector<std::string>{"a.txt", "b.txt"},
                                            dir_.file("strace.log"));
    if (!why.empty()) GTEST_SKIP() << why;
    server_->releaseAll();
    waitForCrash();
    ASSERT_EQ(kBackupBytes, testsupport::readFile(folder + "/docs")) << "killed once the backup's file had the name";
    expectOldFilesIn(folder + "/" + kKept);
  }

  // One more start, whose sweep the stop waits for.
  void startOnceMore() {
    crashService();
    restartAfterCrash();
    ASSERT_TRUE(warden_test::waitUntil([&] { return query().state == platform::ServiceState::kRunning; }, kWait,
                                       restore_e2e::kStep));
    finish();
  }

  KillAtCall killer_;
};

class RestoreKeptE2E : public KilledAfterTheSwap, public ::testing::WithParamInterface<KeptCase> {
 protected:
  // The folder's files as its user left them.
  void expectKeptWhole(const std::string& kept, const std::string& when) {
    EXPECT_EQ("a.txt", testsupport::readFile(kept + "/a.txt")) << when;
    EXPECT_EQ(GetParam().act == UserAct::kEdit ? kEdited : "in/b.txt", testsupport::readFile(kept + "/in/b.txt"))
        << when;
  }
};

TEST_P(RestoreKeptE2E, TheKeptFolderSurvivesWhateverItsUserDid) {
  const std::string folder = drive_.file("k");
  killAfterTheSwap(folder, kKeptTaskId);
  if (HasFatalFailure() || IsSkipped()) return;
  const std::string kept = folder + "/" + kKept;

  const std::string done = Act(GetParam().act, kept, folder + "/elsewhere");
  ASSERT_EQ("", done);
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kKeptTaskId));
  EXPECT_EQ(kBackupBytes, testsupport::readFile(folder + "/docs"));
  expectKeptWhole(kept, "after the start and the rerun");
  const std::vector<std::pair<std::string, std::string>> said = {{"C:\\k\\docs (kept by restore)", "C:\\k\\docs"}};
  EXPECT_EQ(said, restoreWarnings());
  EXPECT_NE(std::string::npos, dataLog().find("its user may remove it"));

  ASSERT_NO_FATAL_FAILURE(startOnceMore());
  expectKeptWhole(kept, "after one more start");
  EXPECT_EQ(1u, Count(dataLog(), "stands as 'C:\\k\\docs (kept by restore)'")) << "said once";
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(folder));
}

const KeptCase kKeptCases[] = {
    {"Untouched", UserAct::kNone},         {"EditedInside", UserAct::kEdit},
    {"Chmodded", UserAct::kChmod},         {"Touched", UserAct::kTouch},
    {"GivenAnExtendedAttribute", UserAct::kXattr}, {"MovedAwayAndBack", UserAct::kMoveAwayAndBack},
};
INSTANTIATE_TEST_SUITE_P(Table, RestoreKeptE2E, ::testing::ValuesIn(kKeptCases),
                         [](const ::testing::TestParamInfo<KeptCase>& param_info) { return param_info.param.name; });

struct GivenBackCase {
  const char* name;
  bool moved_back_by_hand;  // else the start's sweep gives it back
};

void PrintTo(const GivenBackCase& c, std::ostream* out) { *out << c.name; }

class RestoreGivenBackE2E : public KilledAfterTheSwap, public ::testing::WithParamInterface<GivenBackCase> {
 protected:
  // The folder's files as its user left them, at `folder`.
  static void expectEditedFolder(const std::string& folder, const std::string& when) {
    EXPECT_EQ("a.txt", testsupport::readFile(folder + "/a.txt")) << when;
    EXPECT_EQ(kEdited, testsupport::readFile(folder + "/in/b.txt")) << when;
  }
};

TEST_P(RestoreGivenBackE2E, TheFolderGivenBackKeepsTheEditThroughTheResumedTask) {
  const std::string folder = drive_.file("k");
  killAfterTheSwap(folder, kGivenBackTaskId);
  if (HasFatalFailure() || IsSkipped()) return;
  const std::string kept = folder + "/" + kKept;
  const std::string docs = folder + "/docs";
  ASSERT_TRUE(testsupport::writeFile(kept + "/in/b.txt", kEdited));
  ASSERT_EQ(0, ::unlink(docs.c_str()));
  if (GetParam().moved_back_by_hand) {
    ASSERT_EQ(0, ::rename(kept.c_str(), docs.c_str()));
  }
  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kGivenBackTaskId));
  EXPECT_EQ(kBackupBytes, testsupport::readFile(docs));
  expectEditedFolder(kept, "after the start and the resumed task");
  const std::pair<std::string, std::string> kept_said = {"C:\\k\\docs (kept by restore)", "C:\\k\\docs"};
  const std::vector<std::pair<std::string, std::string>> warnings = restoreWarnings();
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(kept_said, warnings.back()) << "said where it stands";

  ASSERT_NO_FATAL_FAILURE(startOnceMore());
  EXPECT_EQ(kBackupBytes, testsupport::readFile(docs));
  expectEditedFolder(kept, "after one more start");
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(folder));
}

const GivenBackCase kGivenBackCases[] = {
    {"GivenBackByTheStartsSweep", false},
    {"MovedBackByHand", true},
};
INSTANTIATE_TEST_SUITE_P(Table, RestoreGivenBackE2E, ::testing::ValuesIn(kGivenBackCases),
                         [](const ::testing::TestParamInfo<GivenBackCase>& param_info) {
                           return param_info.param.name;
                         });

}  // namespace
}  // namespace restore_kept_e2e
