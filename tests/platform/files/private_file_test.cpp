/*
 * Tests that MakePrivateFolderAt and WriteFileAt keep what they make private to the owner and
 * never follow a symbolic link. Each test works in its own TempDir and checks results through the
 * kError codes and the permission bits that modeOf reads.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/files/private_file.h"
#include "platform/files/windows_error.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

// Uses lstat so that a link reports its own mode, not its target's. The 07777 mask keeps the
// setuid, setgid and sticky bits along with rwx. A missing path gives 0.
unsigned modeOf(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// An existing folder opened up to 0777 comes back as 0700. A missing parent ("no") fails with
// kErrorPathNotFound and is not created.
TEST(PrivateFile, FolderIsMadeOrTightenedTo0700) {
  testsupport::TempDir dir;
  const std::string folder = dir.file("restore-temp-files");
  ASSERT_EQ(platform::kErrorSuccess, platform::MakePrivateFolderAt(folder));
  EXPECT_EQ(0700u, modeOf(folder));
  ASSERT_EQ(0, chmod(folder.c_str(), 0777));
  ASSERT_EQ(platform::kErrorSuccess, platform::MakePrivateFolderAt(folder));
  EXPECT_EQ(0700u, modeOf(folder));
  EXPECT_EQ(platform::kErrorPathNotFound, platform::MakePrivateFolderAt(dir.file("no/such")));
}

// A link to a folder is refused and the folder it points to keeps 0700. A plain file at the name
// gives some error.
TEST(PrivateFile, FolderIsNeverALinkOrAFile) {
  testsupport::TempDir dir;
  testsupport::TempDir elsewhere;
  ASSERT_EQ(0, symlink(elsewhere.path().c_str(), dir.file("link").c_str()));
  EXPECT_EQ(platform::kErrorCantAccessFile, platform::MakePrivateFolderAt(dir.file("link")));
  EXPECT_EQ(0700u, modeOf(elsewhere.path()));
  ASSERT_TRUE(testsupport::writeFile(dir.file("file"), "x"));
  EXPECT_NE(platform::kErrorSuccess, platform::MakePrivateFolderAt(dir.file("file")));
}

// The second argument chooses exclusive creation. Without it, writes land at the offset with no
// truncation: "abc", then "def" at 3 makes "abcdef", then "B" at 1 makes "aBcdef".
TEST(PrivateFile, NewFilesAreExclusiveAndPrivate) {
  testsupport::TempDir dir;
  const std::string path = dir.file("t");
  ASSERT_EQ(platform::kErrorSuccess, platform::WriteFileAt(path, true, 0, "abc", 3));
  EXPECT_EQ(0600u, modeOf(path));
  EXPECT_EQ(platform::kErrorAlreadyExists, platform::WriteFileAt(path, true, 0, "x", 1));
  ASSERT_EQ(platform::kErrorSuccess, platform::WriteFileAt(path, false, 3, "def", 3));
  ASSERT_EQ(platform::kErrorSuccess, platform::WriteFileAt(path, false, 1, "B", 1));
  EXPECT_EQ("aBcdef", testsupport::readFile(path));
  ASSERT_EQ(platform::kErrorSuccess, platform::WriteFileAt(dir.file("empty"), true, 0, "", 0));
  EXPECT_EQ("", testsupport::readFile(dir.file("empty")));
  EXPECT_TRUE(platform::kErrorSuccess != platform::WriteFileAt(dir.file("gone"), false, 0, "x", 1));
}

// The dangling link must not create its target "none".
TEST(PrivateFile, LinksAreNeverWrittenThrough) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::writeFile(dir.file("target"), "keep"));
  ASSERT_EQ(0, symlink(dir.file("target").c_str(), dir.file("link").c_str()));
  EXPECT_NE(platform::kErrorSuccess, platform::WriteFileAt(dir.file("link"), true, 0, "x", 1));
  EXPECT_NE(platform::kErrorSuccess, platform::WriteFileAt(dir.file("link"), false, 0, "x", 1));
  ASSERT_EQ(0, symlink(dir.file("none").c_str(), dir.file("dangling").c_str()));
  EXPECT_NE(platform::kErrorSuccess, platform::WriteFileAt(dir.file("dangling"), true, 0, "x", 1));
  EXPECT_FALSE(testsupport::readFile(dir.file("none")).size() > 0);
  EXPECT_EQ("keep", testsupport::readFile(dir.file("target")));
}

// An offset of ~0ull, all bits set, gives kErrorInvalidParameter.
TEST(PrivateFile, OffsetsBeyondTheFileSizeLimitAreRefused) {
  testsupport::TempDir dir;
  EXPECT_EQ(platform::kErrorInvalidParameter, platform::WriteFileAt(dir.file("t"), true, ~0ull, "x", 1));
}

}  // namespace
