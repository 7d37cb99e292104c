// A stop of the snapshot provider said with its file: a full file system at the shadow storage
// mark's first write is named as full.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

}  // namespace
}  // namespace backup_e2e
