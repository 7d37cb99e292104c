// A stop of the snapshot provider said with its file: a full file system at the shadow storage
// mark's first write is named as full.
#include <gtest/gtest.h>
#include <json/json.h>

#include <memory>
#include <string>

#include "common/activity/log_type.h"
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
  const std::string full = "the file system holding '" + shadowFolder() + "' is full";
  bool said = false;
  for (const Json::Value& entry : activityOf(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR)) {
    EXPECT_NE("8004230f", entry["error_code"].asString()) << entry.toStyledString();
    said = said || (entry["error_code"].asString() == "8004231f" &&
                    entry["reason"].asString().find(full) != std::string::npos);
  }
  EXPECT_TRUE(said) << "no activity 7004 with 8004231f saying: " << full;
  finish();
}

}  // namespace
}  // namespace backup_e2e
