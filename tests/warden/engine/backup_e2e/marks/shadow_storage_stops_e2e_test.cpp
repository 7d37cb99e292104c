// A stop of the snapshot provider said with its file: a full file system at the shadow storage
// mark's first write, or at its rewrite, is named as full.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/statvfs.h>

#include <memory>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/backup_e2e/marks/shadow_storage_marks_fixture.h"

namespace backup_e2e {
namespace {

using ShadowStorageStops = ShadowStorageMarks;

// A shadow file system with no inode left for the mark's first write: the volume fails with
// 8004231f, and the activity says which file system is full.
TEST_F(ShadowStorageStops, AFullFileSystemAtTheMarksFirstWriteSaysFull) {
  // Its root only.
  constexpr int kInodesForTheRoot = 1;
  std::string why;
  shadowDrive_ = testsupport::ScratchMount::Tmpfs(shadowFolder(), kShadowDriveSize, &why);
  if (!shadowDrive_) GTEST_SKIP() << why;
  ASSERT_EQ(0, testsupport::runProgram({"mount", "-o", "remount,nr_inodes=" + std::to_string(kInodesForTheRoot),
                                        shadowFolder()}));
  startWith(TaskFlags{true, false});
  EXPECT_NE("complete", completion(41, 1, 0));
  expectShadowSaidFull();
  finish();
}

// The mark damaged on a shadow file system with no inode left for writing it again: the next run
// fails with 8004231f naming the mark and the full file system, not with "remove it", and every
// refusal the run says carries its id.
TEST_F(ShadowStorageStops, AFullFileSystemAtTheMarksRewriteSaysFullWithTheRun) {
  constexpr uint64_t kRun = 42;
  std::string why;
  shadowDrive_ = testsupport::ScratchMount::Tmpfs(shadowFolder(), kShadowDriveSize, &why);
  if (!shadowDrive_) GTEST_SKIP() << why;
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  ASSERT_TRUE(testsupport::writeFile(markPath(), std::string(200, 'x')));
  struct statvfs vfs {};
  ASSERT_EQ(0, ::statvfs(shadowFolder().c_str(), &vfs));
  const uint64_t used = static_cast<uint64_t>(vfs.f_files - vfs.f_ffree);
  ASSERT_EQ(0, testsupport::runProgram({"mount", "-o", "remount,nr_inodes=" + std::to_string(used), shadowFolder()}));

  EXPECT_NE("complete", completion(kRun, 2, 1));
  expectShadowSaidFull();
  bool named = false;
  for (const Json::Value& entry : activityOf(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR)) {
    EXPECT_EQ(kRun, entry["running_task_id"].asUInt64()) << entry.toStyledString();
    EXPECT_EQ(std::string::npos, entry["reason"].asString().find("remove it")) << entry.toStyledString();
    named = named || entry["reason"].asString().find("'" + markPath() + "'") != std::string::npos;
  }
  EXPECT_TRUE(named) << "no activity 7004 naming the mark";
  const std::vector<Json::Value> refusals = activityOf(velmhbx::INTERNAL_ERROR);
  EXPECT_FALSE(refusals.empty());
  for (const Json::Value& entry : refusals) EXPECT_EQ(kRun, entry["running_task_id"].asUInt64()) << entry.toStyledString();
  finish();
}

}  // namespace
}  // namespace backup_e2e
