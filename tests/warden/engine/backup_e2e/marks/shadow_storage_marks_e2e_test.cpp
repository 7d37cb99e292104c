// The shadow storage's mark under the real warden program: nothing deleted where nothing is
// known (a system database set aside, another installation's copies in a shared shadow folder),
// retention that goes on wherever the copies are (an installation from before the mark with a
// copy missing, a storage lost for good), and a damaged mark written again or said with its file
// and what to do at every run it stops.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/activity/log_type.h"
#include "platform/snapshot/storage_mark.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/engine/backup_e2e/marks/shadow_storage_marks_fixture.h"

namespace backup_e2e {
namespace {

class SetAsideDatabase : public ShadowStorageMarks, public ::testing::WithParamInterface<FileChange> {};

// The system database set aside at a start (the records and the adopted storage with it): that
// start deletes no copy and no disk-area file, and says why they are kept.
TEST_P(SetAsideDatabase, DeletesNoCopyAtThatStart) {
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const std::vector<std::string> before = testsupport::folderNames(shadowFolder());
  const std::vector<std::string> data_before = testsupport::folderNames(data_);
  ASSERT_FALSE(copiesThere().empty());
  ASSERT_EQ(0, warden("stop").exit_status);
  GetParam().apply(data_ + "/system-db.sqlite");
  ASSERT_EQ(0, warden("start").exit_status);
  EXPECT_TRUE(waitForLog("Shadow copies that no record names are kept in '" + shadowFolder() + "'")) << dataLog();
  EXPECT_EQ(before, testsupport::folderNames(shadowFolder())) << dataLog();
  for (const std::string& name : data_before) {
    if (name.find(kTaskUuid) == 0) {
      EXPECT_TRUE(std::filesystem::exists(data_ + "/" + name)) << name;
    }
  }
  EXPECT_FALSE(logHas("Delete disk-area file")) << dataLog();
}

const FileChange kSetAsides[] = {
    {"Garbage", [](const std::string& path) { ASSERT_TRUE(testsupport::writeFile(path, std::string(4096, 'g'))); }},
    {"ZeroBytes", [](const std::string& path) { ASSERT_TRUE(testsupport::writeFile(path, "")); }},
};

INSTANTIATE_TEST_SUITE_P(Databases, SetAsideDatabase, ::testing::ValuesIn(kSetAsides), fileChangeName);

// An installation from before the mark (no mark anywhere, the old device number kept) whose
// version 2 lost its copy: its storage holds the others, so it is theirs; five incrementals
// later the rows and copies are the two that retention keeps, not one more each run.
TEST_F(ShadowStorageMarks, AnInstallationFromBeforeTheMarkWithACopyMissingRotates) {
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  ASSERT_NO_FATAL_FAILURE(runVersion(3, 1));
  ASSERT_EQ((std::vector<int>{1, 2, 3}), snapshotVersions());
  const std::vector<std::string> lost = copiesOf(2);
  ASSERT_EQ(0, warden("stop").exit_status);
  struct stat folder {};
  ASSERT_EQ(0, ::stat(shadowFolder().c_str(), &folder));
  std::filesystem::remove(markPath());
  ASSERT_NO_FATAL_FAILURE(sql("DELETE FROM system_table WHERE key = 'shadow_storage_id' "
                              "OR key LIKE 'shadow_copy_storage:%'; INSERT OR REPLACE INTO system_table (key, value) "
                              "VALUES ('shadow_storage_device', '" + std::to_string(folder.st_dev) + "');"));
  for (const std::string& id : lost) std::filesystem::remove(shadowFolder() + "/" + id + ".vol");
  ASSERT_EQ(0, warden("start").exit_status);
  ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));

  ASSERT_NO_FATAL_FAILURE(fiveIncrementals(4));
  EXPECT_EQ((std::vector<int>{7, 8}), snapshotVersions());
  EXPECT_EQ(copiesOfVersions({7, 8}), copiesThere());
  EXPECT_FALSE(logHas("not known yet")) << dataLog();
  finish();
}

// The shadow file system lost for good, new copies made on the folder left: the rows of the
// storage lost wait (an ERROR says what to do), the rest rotate; five incrementals later the
// rows are the two waiting and the two that retention keeps.
TEST_F(ShadowStorageMarks, AStorageLostForGoodLetsTheRestRotate) {
  std::string why;
  const std::string kept = dir_.file("shadow-fs");
  std::filesystem::create_directories(kept);
  std::filesystem::create_directories(shadowFolder());
  shadowDrive_ = testsupport::ScratchMount::Bind(kept, shadowFolder(), &why);
  if (!shadowDrive_) GTEST_SKIP() << why;
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  ASSERT_EQ(0, warden("stop").exit_status);
  shadowDrive_.reset();
  ASSERT_EQ(0, warden("start").exit_status);
  ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));

  ASSERT_NO_FATAL_FAILURE(fiveIncrementals(3));
  EXPECT_EQ((std::vector<int>{1, 2, 6, 7}), snapshotVersions());
  EXPECT_EQ(copiesOfVersions({6, 7}), copiesThere());
  EXPECT_EQ(1u, errorLines("if it is lost for good, nothing needs doing: retention goes on for the copies made here"))
      << dataLog();
  finish();
}

// Another installation (its own data folder and system database) whose shadow folder is a link
// to this one's: neither deletes the other's copies, at its start or after its runs, and each
// one's incrementals find their bases.
TEST_F(ShadowStorageMarks, TwoDataFoldersSharingOneShadowFolderKeepEachOthersCopies) {
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const std::set<std::string> first = copiesThere();
  ASSERT_FALSE(first.empty());
  ASSERT_EQ(0, warden("stop").exit_status);
  const Installation one{common_, data_};
  const Installation two{dir_.file("programdata-two"), dir_.file("programdata-two") + "/HarbrixAgent"};
  std::filesystem::create_directories(two.data);
  ASSERT_EQ(0, ::symlink(shadowFolder().c_str(), (two.data + "/shadow").c_str()));

  ASSERT_NO_FATAL_FAILURE(become(two));
  ASSERT_EQ(0, warden("start").exit_status);
  ASSERT_NO_FATAL_FAILURE(enrol());
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 0));
  std::set<std::string> second = copiesThere();
  for (const std::string& id : first) EXPECT_EQ(1u, second.erase(id)) << "the first installation's copy went: " << id;
  ASSERT_FALSE(second.empty());
  EXPECT_TRUE(logHas("another installation's")) << dataLog();
  ASSERT_EQ(0, warden("stop").exit_status);

  ASSERT_NO_FATAL_FAILURE(become(one));
  ASSERT_NO_FATAL_FAILURE(restartAndRun(3, 1));
  const std::set<std::string> now = copiesThere();
  for (const std::string& id : second) EXPECT_EQ(1u, now.count(id)) << "the second installation's copy went: " << id;
  ASSERT_EQ(0, warden("stop").exit_status);

  ASSERT_NO_FATAL_FAILURE(become(two));
  ASSERT_NO_FATAL_FAILURE(restartAndRun(4, 2));
  const std::set<std::string> last = copiesThere();
  for (const std::string& id : first) EXPECT_EQ(1u, last.count(id)) << "the first installation's copy went: " << id;
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty()) << "a base was not used";
  finish();
}

class DamagedMark : public ShadowStorageMarks, public ::testing::WithParamInterface<FileChange> {};

// The mark damaged while the folder holds every copy the rows name: it is written again, and
// the next incremental completes on its base.
TEST_P(DamagedMark, IsWrittenAgainAndTheNextRunFindsItsBase) {
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const std::string mark = testsupport::readFile(markPath());
  ASSERT_TRUE(std::filesystem::remove(markPath()));
  GetParam().apply(markPath());
  ASSERT_TRUE(source_->put(0, "after-the-damage.txt", "written after the mark was damaged\n"));
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  EXPECT_TRUE(activityOf(velmhbx::TASK_WARNING).empty()) << "the base was not used";
  EXPECT_EQ(mark, testsupport::readFile(markPath()));
  EXPECT_TRUE(logHas("'" + markPath() + "' was damaged and is written again")) << dataLog();
  finish();
}

// The mark damaged while a copy the rows name is not in the folder: nothing is written, and each
// run that fails names the file and what to do.
TEST_P(DamagedMark, EachRunItStopsNamesTheFileAndWhatToDo) {
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  for (const std::string& id : copiesOf(1)) {
    std::filesystem::rename(shadowFolder() + "/" + id + ".vol", shadowFolder() + "/" + id + ".vol.away");
  }
  ASSERT_TRUE(std::filesystem::remove(markPath()));
  GetParam().apply(markPath());
  size_t said_before = 0;
  for (uint64_t id = 42; id < 44; ++id) {
    EXPECT_NE("complete", completion(id, 2, 1));
    size_t said = 0;
    for (const Json::Value& entry : activityOf(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR)) {
      const std::string reason = entry["reason"].asString();
      said += reason.find("'" + markPath() + "'") != std::string::npos && reason.find("remove it") != std::string::npos;
    }
    EXPECT_GT(said, said_before) << "no activity 7004 of run " << id << " naming the mark and what to do";
    said_before = said;
  }
  // The refusals said at a run's start, before its snapshot, name the run too.
  const std::vector<Json::Value> refusals = activityOf(velmhbx::INTERNAL_ERROR);
  EXPECT_FALSE(refusals.empty());
  for (const Json::Value& entry : refusals) {
    EXPECT_NE(0u, entry["running_task_id"].asUInt64()) << entry.toStyledString();
  }
  EXPECT_EQ((std::vector<int>{1}), snapshotVersions());
  finish();
}

const FileChange kDamages[] = {
    {"Empty", [](const std::string& path) { ASSERT_TRUE(testsupport::writeFile(path, "")); }},
    {"AFolder", [](const std::string& path) { ASSERT_EQ(0, ::mkdir(path.c_str(), 0700)); }},
    {"ALink", [](const std::string& path) { ASSERT_EQ(0, ::symlink("/etc/hostname", path.c_str())); }},
    {"Garbage", [](const std::string& path) { ASSERT_TRUE(testsupport::writeFile(path, std::string(200, 'x'))); }},
};

INSTANTIATE_TEST_SUITE_P(Marks, DamagedMark, ::testing::ValuesIn(kDamages), fileChangeName);

}  // namespace
}  // namespace backup_e2e
