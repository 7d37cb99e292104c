/*
 * Tests moving and deleting files. A move never replaces an existing name: it fails with EEXIST
 * and leaves the other file as it was. A move to another file system copies the bytes, removes the
 * source and leaves the copy with permission bits 0600. Under a syscall trace, the copy's folder
 * is fsynced before the source is unlinked. The cross-file-system tests skip when the temporary
 * folder and /dev/shm share a device.
 */
#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/move_file.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/support/traced_child.h"

namespace {

TEST(MoveFile, MoveNeverReplaces) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::writeFile(dir.file("a"), "A"));
  ASSERT_TRUE(testsupport::writeFile(dir.file("b"), "B"));
  // "b" already exists, so the move fails instead of overwriting it, and errno gives the reason.
  EXPECT_EQ(-1, platform::MoveFile(dir.file("a"), dir.file("b")));
  EXPECT_EQ(EEXIST, errno);
  EXPECT_EQ("B", testsupport::readFile(dir.file("b")));
  EXPECT_EQ(0, platform::MoveFile(dir.file("a"), dir.file("c")));
  EXPECT_EQ("A", testsupport::readFile(dir.file("c")));
  EXPECT_FALSE(platform::PathExists(dir.file("a")));
  EXPECT_EQ(0, platform::DeleteFile(dir.file("c")));
  // Deleting a name that is already gone returns -1.
  EXPECT_EQ(-1, platform::DeleteFile(dir.file("c")));
}

TEST(MoveFile, MoveAcrossFileSystemsCopies) {
  // /dev/shm is a tmpfs on Linux; skip where the two folders share a file system.
  testsupport::TempDir here;
  testsupport::TempDir there("/dev/shm");
  struct stat a;
  struct stat b;
  ASSERT_EQ(0, stat(here.path().c_str(), &a));
  ASSERT_EQ(0, stat(there.path().c_str(), &b));
  // The same st_dev would let a plain rename do the move, so the copy path would never run.
  if (a.st_dev == b.st_dev) GTEST_SKIP() << "both folders are on one file system";
  // 3 << 20 is 3,145,728 bytes.
  const std::string bytes(3 << 20, 'x');
  ASSERT_TRUE(testsupport::writeFile(here.file("pkg"), bytes));
  ASSERT_EQ(0, platform::MoveFile(here.file("pkg"), there.file("pkg")));
  EXPECT_EQ(bytes, testsupport::readFile(there.file("pkg")));
  EXPECT_FALSE(platform::PathExists(here.file("pkg")));
  struct stat moved;
  ASSERT_EQ(0, stat(there.file("pkg").c_str(), &moved));
  EXPECT_EQ(0600u, moved.st_mode & 07777);
}

// The copy's name stands on disk (its folder synced) before the file it replaces is deleted: a
// power cut between the two leaves one of them, never neither.
TEST(MoveFile, MoveAcrossFileSystemsSyncsTheCopysFolderFirst) {
  testsupport::TempDir here;
  testsupport::TempDir there("/dev/shm");
  // Canonical paths, so they match the resolved paths written in the trace lines.
  const std::string from = std::filesystem::canonical(here.path()).string() + "/pkg";
  const std::string folder = std::filesystem::canonical(there.path()).string();
  struct stat a;
  struct stat b;
  ASSERT_EQ(0, stat(here.path().c_str(), &a));
  ASSERT_EQ(0, stat(there.path().c_str(), &b));
  if (a.st_dev == b.st_dev) GTEST_SKIP() << "both folders are on one file system";
  ASSERT_TRUE(testsupport::writeFile(from, "package"));
  std::vector<std::string> lines;
  std::string why;
  // Only fsync, unlink and unlinkat calls are traced, and only in the child that does the move.
  const testsupport::TraceAttach traced = testsupport::TraceInChild(
      [&] { platform::MoveFile(from, folder + "/pkg"); }, "fsync,unlink,unlinkat", &lines, &why);
  if (traced == testsupport::TraceAttach::kUnavailable) GTEST_SKIP() << why;
  ASSERT_EQ(testsupport::TraceAttach::kAttached, traced) << why;
  ASSERT_EQ("package", testsupport::readFile(folder + "/pkg"));
  std::string trace;
  for (const std::string& line : lines) trace += line + "\n";
  // The index of the first line that holds all three parts; lines.size() means no line matched.
  const size_t removed = testsupport::FindTraceLine(lines, {"unlink", "\"" + from + "\"", "= 0"});
  ASSERT_LT(removed, lines.size()) << "the moved file was not deleted:\n" << trace;
  // A folder sync that succeeds at a smaller index came before the source's deletion.
  EXPECT_LT(testsupport::FindTraceLine(lines, {"fsync(", "<" + folder + ">", "= 0"}), removed)
      << "the copy's folder is not synced before the deletion:\n" << trace;
}

}  // namespace
