#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files/folder_tree.h"
#include "platform/files/move_file.h"
#include "platform/files/windows_error.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::ContainedPath;

class FolderTreeTest : public ::testing::Test {
 protected:
  ContainedPath below(const std::string& relative) const { return {root_.path(), relative}; }
  std::string at(const std::string& relative) const { return root_.file(relative); }
  bool isFolder(const std::string& path) const {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }

  testsupport::TempDir root_;
  testsupport::TempDir outside_;
};

TEST(ContainedPath, SplitsOnlyPlainNames) {
  std::vector<std::string> names;
  EXPECT_TRUE(platform::SplitRelativePath("a/b c/d\xc3\xa9", &names));
  EXPECT_EQ((std::vector<std::string>{"a", "b c", "d\xc3\xa9"}), names);
  EXPECT_TRUE(platform::SplitRelativePath("", &names));
  EXPECT_TRUE(names.empty());
  for (const std::string& bad : std::vector<std::string>{"a//b", "/a", "a/", "a/./b", "a/../b", "..", std::string("a\0b", 3)}) {
    EXPECT_FALSE(platform::SplitRelativePath(bad, &names)) << bad;
  }
}

TEST_F(FolderTreeTest, CreatesParentsAndReports183WhenThere) {
  EXPECT_EQ(platform::kErrorSuccess, platform::CreateDirectoryTree(below("a/b/c")));
  EXPECT_TRUE(isFolder(at("a/b/c")));
  EXPECT_EQ(platform::kErrorAlreadyExists, platform::CreateDirectoryTree(below("a/b/c")));
  EXPECT_EQ(platform::kErrorAlreadyExists, platform::CreateDirectoryTree(below("")));
  EXPECT_EQ(platform::kErrorSuccess, platform::CreateDirectoryTree(below("a/b/d")));
  ASSERT_TRUE(testsupport::writeFile(at("a/file"), "x"));
  EXPECT_EQ(platform::kErrorFileExists, platform::CreateDirectoryTree(below("a/file")));
  EXPECT_EQ(platform::kErrorFileExists, platform::CreateDirectoryTree(below("a/file/deeper")));
  EXPECT_EQ(platform::kErrorBadPathname, platform::CreateDirectoryTree(below("a/../x")));
  EXPECT_EQ(platform::kErrorBadPathname, platform::CreateDirectoryTree({"relative", "a"}));
}

TEST_F(FolderTreeTest, NeverCreatesThroughALink) {
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("out").c_str()));
  EXPECT_EQ(platform::kErrorCantAccessFile, platform::CreateDirectoryTree(below("out/made")));
  EXPECT_EQ(platform::kErrorCantAccessFile, platform::CreateDirectoryTree(below("out")));
  EXPECT_FALSE(platform::PathExists(outside_.file("made")));
}

TEST_F(FolderTreeTest, DeletesFilesFoldersAndLinksWithoutFollowing) {
  ASSERT_EQ(platform::kErrorSuccess, platform::CreateDirectoryTree(below("tree/inner/deep")));
  ASSERT_TRUE(testsupport::writeFile(at("tree/inner/deep/f"), "x"));
  ASSERT_TRUE(testsupport::writeFile(at("tree/g"), "y"));
  ASSERT_TRUE(testsupport::writeFile(outside_.file("keep"), "keep"));
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("tree/inner/to-folder").c_str()));
  ASSERT_EQ(0, symlink(outside_.file("keep").c_str(), at("tree/to-file").c_str()));
  EXPECT_EQ(platform::kErrorSuccess, platform::DeleteTree(below("tree")));
  EXPECT_FALSE(platform::PathExists(at("tree")));
  EXPECT_EQ("keep", testsupport::readFile(outside_.file("keep")));

  ASSERT_EQ(0, symlink(outside_.file("keep").c_str(), at("link").c_str()));
  EXPECT_EQ(platform::kErrorSuccess, platform::DeleteTree(below("link")));
  EXPECT_FALSE(platform::PathExists(at("link")));
  EXPECT_TRUE(platform::PathExists(outside_.file("keep")));

  EXPECT_EQ(platform::kErrorFileNotFound, platform::DeleteTree(below("missing")));
  EXPECT_EQ(platform::kErrorFileNotFound, platform::DeleteTree(below("missing/deeper")));
  EXPECT_EQ(platform::kErrorBadPathname, platform::DeleteTree(below("")));
  EXPECT_TRUE(isFolder(root_.path()));
}

TEST_F(FolderTreeTest, DeleteRefusesALinkOnTheWay) {
  ASSERT_TRUE(testsupport::writeFile(outside_.file("keep"), "keep"));
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("out").c_str()));
  EXPECT_EQ(platform::kErrorCantAccessFile, platform::DeleteTree(below("out/keep")));
  EXPECT_EQ("keep", testsupport::readFile(outside_.file("keep")));
}

TEST_F(FolderTreeTest, ExistenceNeverLooksThroughALink) {
  ASSERT_TRUE(testsupport::writeFile(outside_.file("keep"), "keep"));
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("out").c_str()));
  EXPECT_TRUE(platform::PathExistsBelow(below("out")));
  EXPECT_FALSE(platform::PathExistsBelow(below("out/keep")));
  EXPECT_FALSE(platform::PathExistsBelow(below("nothing")));
  EXPECT_TRUE(platform::PathExistsBelow(below("")));
}

TEST_F(FolderTreeTest, MoveNeverReplacesNorLeavesTheRoot) {
  ASSERT_TRUE(testsupport::writeFile(outside_.file("temp"), "new"));
  ASSERT_TRUE(testsupport::writeFile(at("old"), "old"));
  EXPECT_EQ(platform::kErrorAlreadyExists, platform::MoveFileBelow(outside_.file("temp"), below("old")));
  EXPECT_EQ("old", testsupport::readFile(at("old")));
  ASSERT_EQ(platform::kErrorSuccess, platform::CreateDirectoryTree(below("dir")));
  EXPECT_EQ(platform::kErrorAlreadyExists, platform::MoveFileBelow(outside_.file("temp"), below("dir")));
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("out").c_str()));
  EXPECT_EQ(platform::kErrorCantAccessFile, platform::MoveFileBelow(outside_.file("temp"), below("out/x")));
  EXPECT_EQ(platform::kErrorPathNotFound, platform::MoveFileBelow(outside_.file("temp"), below("no/x")));
  EXPECT_EQ("new", testsupport::readFile(outside_.file("temp")));
  EXPECT_EQ(platform::kErrorSuccess, platform::MoveFileBelow(outside_.file("temp"), below("dir/new")));
  EXPECT_EQ("new", testsupport::readFile(at("dir/new")));
  EXPECT_FALSE(platform::PathExists(outside_.file("temp")));
  EXPECT_EQ(platform::kErrorFileNotFound, platform::MoveFileBelow(outside_.file("temp"), below("dir/again")));
}

TEST(FolderTree, MoveAcrossFileSystemsCopies) {
  testsupport::TempDir here;
  testsupport::TempDir there("/dev/shm");
  struct stat a;
  struct stat b;
  ASSERT_EQ(0, stat(here.path().c_str(), &a));
  ASSERT_EQ(0, stat(there.path().c_str(), &b));
  if (a.st_dev == b.st_dev) GTEST_SKIP() << "both folders are on one file system";
  const std::string bytes(3 << 20, 'r');
  ASSERT_TRUE(testsupport::writeFile(here.file("temp"), bytes));
  ASSERT_TRUE(testsupport::writeFile(there.file("taken"), "x"));
  EXPECT_EQ(platform::kErrorAlreadyExists, platform::MoveFileBelow(here.file("temp"), {there.path(), "taken"}));
  EXPECT_EQ(bytes, testsupport::readFile(here.file("temp")));
  ASSERT_EQ(platform::kErrorSuccess, platform::MoveFileBelow(here.file("temp"), {there.path(), "moved"}));
  EXPECT_EQ(bytes, testsupport::readFile(there.file("moved")));
  EXPECT_FALSE(platform::PathExists(here.file("temp")));
}

}  // namespace
