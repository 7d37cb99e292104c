// A tmpfs scratch mount taken away while something holds a file in it: the unmount fails, after
// its tries, and names the holder, so that a case whose service keeps the drive open is caught;
// once let go, the mount goes and comes back with what it held.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint64_t kSize = 1 << 20;

TEST(ScratchMountCheck, ATmpfsHeldOpenIsNotTakenAway) {
  testsupport::TempDir dir;
  std::string why;
  const auto mount = testsupport::ScratchMount::Tmpfs(dir.file("drive"), kSize, &why);
  if (!mount) GTEST_SKIP() << why;
  ASSERT_TRUE(testsupport::writeFile(mount->path() + "/held.txt", "held"));
  const int held = open((mount->path() + "/held.txt").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  testing::internal::CaptureStderr();
  const bool taken = mount->unmount();
  const std::string said = testing::internal::GetCapturedStderr();
  close(held);
  EXPECT_FALSE(taken) << "a drive held open was taken away";
  EXPECT_NE(std::string::npos, said.find(std::to_string(getpid()))) << "the holder is not named: " << said;
  EXPECT_EQ(mount->path(), mount->where()) << "it stays where it was";
  EXPECT_EQ("held", testsupport::readFile(mount->path() + "/held.txt"));

  ASSERT_TRUE(mount->unmount()) << "let go, it goes";
  EXPECT_TRUE(mount->where().empty());
  ASSERT_TRUE(mount->mountAgain());
  EXPECT_EQ("held", testsupport::readFile(mount->path() + "/held.txt"));
}

}  // namespace
