/*
 * Tests the folder-tree helpers: splitting a relative path into plain names, making and deleting
 * trees below a root, checking existence and folder type, emptying a folder but for one name, and
 * mapping their errno results to Windows numbers. Most calls take a ContainedPath of a base folder
 * and a path relative to it. The fixture builds real entries under root_ and plants symbolic links
 * into outside_, so that anything unchanged in outside_ shows no helper followed a link out of the
 * root. The mount cases skip when no scratch mount can be made.
 */
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/files/folder_tree.h"
#include "platform/files/move_file.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::ContainedPath;

class FolderTreeTest : public ::testing::Test {
 protected:
  // The base is root_ and the relative part is left for the helper under test to check; at() gives
  // the plain full path for checks made directly.
  ContainedPath below(const std::string& relative) const { return {root_.path(), relative}; }
  std::string at(const std::string& relative) const { return root_.file(relative); }
  // lstat, not stat, so a link that points at a folder counts as no folder here.
  bool isFolder(const std::string& path) const {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }

  // root_ holds the tree under test; outside_ is a separate folder that links point into, and what
  // stays in it proves nothing was followed.
  testsupport::TempDir root_;
  testsupport::TempDir outside_;
};

TEST(ContainedPath, SplitsOnlyPlainNames) {
  std::vector<std::string> names;
  // Spaces and non-ASCII bytes stay inside a name; only the slash separates.
  EXPECT_TRUE(platform::SplitRelativePath("a/b c/d\xc3\xa9", &names));
  EXPECT_EQ((std::vector<std::string>{"a", "b c", "d\xc3\xa9"}), names);
  // An empty path is valid and yields no names: it stands for the base folder itself.
  EXPECT_TRUE(platform::SplitRelativePath("", &names));
  EXPECT_TRUE(names.empty());
  // Refused in turn: an empty name, a leading slash, a trailing slash, a dot, a double dot, and an
  // embedded NUL, which needs the explicit length 3 to stay in the string.
  for (const std::string& bad : std::vector<std::string>{"a//b", "/a", "a/", "a/./b", "a/../b", "..", std::string("a\0b", 3)}) {
    EXPECT_FALSE(platform::SplitRelativePath(bad, &names)) << bad;
  }
}

// Every result is an errno value, as everywhere in the folder; the Windows numbers are made
// where a result leaves for the restore (WindowsPathError).
TEST_F(FolderTreeTest, CreatesParentsAndReportsEexistWhenThere) {
  EXPECT_EQ(0, platform::CreateDirectoryTree(below("a/b/c")));
  EXPECT_TRUE(isFolder(at("a/b/c")));
  // EEXIST comes only when the last folder is already there; the empty path names the base, which
  // always is.
  EXPECT_EQ(EEXIST, platform::CreateDirectoryTree(below("a/b/c")));
  EXPECT_EQ(EEXIST, platform::CreateDirectoryTree(below("")));
  // Existing parents on the way are no error, so a sibling is still made with 0.
  EXPECT_EQ(0, platform::CreateDirectoryTree(below("a/b/d")));
  ASSERT_TRUE(testsupport::writeFile(at("a/file"), "x"));
  // A file as the last name or as a parent on the way gives ENOTDIR.
  EXPECT_EQ(ENOTDIR, platform::CreateDirectoryTree(below("a/file")));
  EXPECT_EQ(ENOTDIR, platform::CreateDirectoryTree(below("a/file/deeper")));
  EXPECT_EQ(EINVAL, platform::CreateDirectoryTree(below("a/../x")));
  // A base that is not absolute is EINVAL; a base that does not exist is ENOENT.
  EXPECT_EQ(EINVAL, platform::CreateDirectoryTree({"relative", "a"}));
  EXPECT_EQ(ENOENT, platform::CreateDirectoryTree({outside_.file("missing"), "a"}));
}

TEST_F(FolderTreeTest, NeverCreatesThroughALink) {
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("out").c_str()));
  // A link is refused with ELOOP whether it is a parent on the way or the last name itself.
  EXPECT_EQ(ELOOP, platform::CreateDirectoryTree(below("out/made")));
  EXPECT_EQ(ELOOP, platform::CreateDirectoryTree(below("out")));
  EXPECT_FALSE(platform::PathExists(outside_.file("made")));
}

// The Windows numbers the restore reports for those results.
TEST(WindowsPathError, MapsThePathResultsToTheirWindowsNumbers) {
  // not_folder is what ENOTDIR becomes, as the two ENOTDIR rows show; every other errno in the
  // table maps to one fixed number whatever not_folder is.
  struct Case {
    int error;
    int not_folder;
    int windows;
  };
  const Case cases[] = {{ELOOP, platform::kErrorFileExists, platform::kErrorCantAccessFile},
                        {ENOTDIR, platform::kErrorFileExists, platform::kErrorFileExists},
                        {ENOTDIR, platform::kErrorDirectory, platform::kErrorDirectory},
                        {EINVAL, platform::kErrorDirectory, platform::kErrorBadPathname},
                        {ENOENT, platform::kErrorDirectory, platform::kErrorPathNotFound},
                        {EEXIST, platform::kErrorDirectory, platform::kErrorAlreadyExists},
                        {EBUSY, platform::kErrorDirectory, platform::kErrorBusy}};
  // The errno is streamed so a failing row can be told apart.
  for (const Case& c : cases) EXPECT_EQ(c.windows, platform::WindowsPathError(c.error, c.not_folder)) << c.error;
}

TEST_F(FolderTreeTest, DeletesFilesFoldersAndLinksWithoutFollowing) {
  ASSERT_EQ(0, platform::CreateDirectoryTree(below("tree/inner/deep")));
  ASSERT_TRUE(testsupport::writeFile(at("tree/inner/deep/f"), "x"));
  ASSERT_TRUE(testsupport::writeFile(at("tree/g"), "y"));
  ASSERT_TRUE(testsupport::writeFile(outside_.file("keep"), "keep"));
  // One link to a folder and one to a file inside the tree: the delete must remove the links, not
  // what they point at.
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("tree/inner/to-folder").c_str()));
  ASSERT_EQ(0, symlink(outside_.file("keep").c_str(), at("tree/to-file").c_str()));
  EXPECT_EQ(0, platform::DeleteTree(below("tree")));
  EXPECT_FALSE(platform::PathExists(at("tree")));
  EXPECT_EQ("keep", testsupport::readFile(outside_.file("keep")));

  ASSERT_EQ(0, symlink(outside_.file("keep").c_str(), at("link").c_str()));
  // A link named directly is removed itself; its target stays.
  EXPECT_EQ(0, platform::DeleteTree(below("link")));
  EXPECT_FALSE(platform::PathExists(at("link")));
  EXPECT_TRUE(platform::PathExists(outside_.file("keep")));

  // A missing entry is ENOENT even when a parent is missing too; the empty path, the base itself,
  // is refused with EINVAL and the base stays.
  EXPECT_EQ(ENOENT, platform::DeleteTree(below("missing")));
  EXPECT_EQ(ENOENT, platform::DeleteTree(below("missing/deeper")));
  EXPECT_EQ(EINVAL, platform::DeleteTree(below("")));
  EXPECT_TRUE(isFolder(root_.path()));
}

TEST_F(FolderTreeTest, DeleteRefusesALinkOnTheWay) {
  ASSERT_TRUE(testsupport::writeFile(outside_.file("keep"), "keep"));
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("out").c_str()));
  // A link as a parent on the way stops the delete with ELOOP before anything beyond it is
  // touched.
  EXPECT_EQ(ELOOP, platform::DeleteTree(below("out/keep")));
  EXPECT_EQ("keep", testsupport::readFile(outside_.file("keep")));
}

TEST_F(FolderTreeTest, ExistenceNeverLooksThroughALink) {
  ASSERT_TRUE(testsupport::writeFile(outside_.file("keep"), "keep"));
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("out").c_str()));
  // A link as the last name exists, but nothing is looked up through one, so a file behind it does
  // not; the empty path is the base and exists.
  EXPECT_TRUE(platform::PathExistsBelow(below("out")));
  EXPECT_FALSE(platform::PathExistsBelow(below("out/keep")));
  EXPECT_FALSE(platform::PathExistsBelow(below("nothing")));
  EXPECT_TRUE(platform::PathExistsBelow(below("")));
}

TEST_F(FolderTreeTest, FoldersMadeTakeTheOwnerOfTheFolderTheyAreMadeIn) {
  if (geteuid() != 0) GTEST_SKIP() << "giving folders to another owner needs root";
  ASSERT_EQ(0, mkdir(at("home").c_str(), 0755));
  // The folder made in is given an owner and group other than the test's, so the check below can
  // tell inherited ownership from the creator's.
  ASSERT_EQ(0, chown(at("home").c_str(), 4321, 4322));
  ASSERT_EQ(0, platform::CreateDirectoryTree(below("home/a/b")));
  // umask(0) returns the current mask and the second call puts it back; with a mask of 022 the
  // expected mode is 0755.
  const mode_t mask = umask(0);
  umask(mask);
  for (const std::string& made : {at("home/a"), at("home/a/b")}) {
    struct stat st;
    ASSERT_EQ(0, lstat(made.c_str(), &st));
    EXPECT_EQ(4321u, st.st_uid) << made;
    EXPECT_EQ(4322u, st.st_gid) << made;
    EXPECT_EQ(0755u & ~mask, st.st_mode & 07777) << made;
  }
  struct stat root;
  ASSERT_EQ(0, lstat(root_.path().c_str(), &root));
  EXPECT_EQ(geteuid(), root.st_uid) << "a folder that was there keeps its owner";
}

TEST_F(FolderTreeTest, IsFolderSeesNoFolderThroughALink) {
  ASSERT_EQ(0, platform::CreateDirectoryTree(below("dir")));
  ASSERT_TRUE(testsupport::writeFile(at("file"), "x"));
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("out").c_str()));
  EXPECT_TRUE(platform::IsFolderBelow(below("dir")));
  EXPECT_FALSE(platform::IsFolderBelow(below("file")));
  // A link to a folder is not a folder, and neither is a file or a missing name.
  EXPECT_FALSE(platform::IsFolderBelow(below("out")));
  EXPECT_FALSE(platform::IsFolderBelow(below("missing")));
}

TEST_F(FolderTreeTest, EmptyingAFolderKeepsOneNameAndFollowsNoLink) {
  ASSERT_EQ(0, platform::CreateDirectoryTree(below("sweep/inner")));
  ASSERT_TRUE(testsupport::writeFile(at("sweep/inner/f"), "x"));
  ASSERT_TRUE(testsupport::writeFile(at("sweep/a"), "a"));
  ASSERT_TRUE(testsupport::writeFile(at("sweep/kept"), "kept"));
  ASSERT_TRUE(testsupport::writeFile(outside_.file("keep"), "keep"));
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("sweep/out").c_str()));
  // Everything but the kept name goes, subfolders with their contents and links as links, while
  // the file behind the link stays.
  EXPECT_EQ(0, platform::EmptyFolderExcept(at("sweep"), "kept"));
  EXPECT_EQ("kept", testsupport::readFile(at("sweep/kept")));
  EXPECT_FALSE(platform::PathExists(at("sweep/a")));
  EXPECT_FALSE(platform::PathExists(at("sweep/inner")));
  EXPECT_FALSE(platform::PathExists(at("sweep/out")));
  EXPECT_EQ("keep", testsupport::readFile(outside_.file("keep")));
  // An empty kept name keeps nothing, but the folder itself is left standing.
  EXPECT_EQ(0, platform::EmptyFolderExcept(at("sweep"), ""));
  EXPECT_FALSE(platform::PathExists(at("sweep/kept")));
  EXPECT_TRUE(isFolder(at("sweep")));
  // A missing folder has nothing to empty and counts as success; a link in its place is ELOOP and
  // is not followed.
  EXPECT_EQ(0, platform::EmptyFolderExcept(at("missing"), ""));
  ASSERT_EQ(0, symlink(outside_.path().c_str(), at("linked").c_str()));
  EXPECT_EQ(ELOOP, platform::EmptyFolderExcept(at("linked"), ""));
  EXPECT_EQ("keep", testsupport::readFile(outside_.file("keep")));
}

// Another file system, or the same one mounted a second time, inside a folder: no deletion nor
// deletability check enters it, and what it holds stays whole.
struct InnerMountCase {
  const char* name;
  bool bind;  // a bind mount of a folder of the same file system, else a tmpfs
};

void PrintTo(const InnerMountCase& c, std::ostream* out) { *out << c.name; }

// Reuses the fixture's root_ and outside_ and adds the mount kind as the parameter.
class FolderTreeMountTest : public FolderTreeTest, public ::testing::WithParamInterface<InnerMountCase> {};

TEST_P(FolderTreeMountTest, NoDeletionEntersAMountPoint) {
  ASSERT_EQ(0, platform::CreateDirectoryTree(below("docs/vol")));
  ASSERT_TRUE(testsupport::writeFile(at("docs/a.txt"), "a"));
  std::string why;
  // For a bind mount the files written next land in outside_, the folder bound over docs/vol.
  std::unique_ptr<testsupport::ScratchMount> mount =
      GetParam().bind ? testsupport::ScratchMount::Bind(outside_.path(), at("docs/vol"), &why)
                      : testsupport::ScratchMount::Tmpfs(at("docs/vol"), 1 << 20, &why);
  if (!mount) GTEST_SKIP() << why;
  const std::vector<std::string> kept = {"1.txt", "2.txt", "3.txt"};
  for (const std::string& name : kept) ASSERT_TRUE(testsupport::writeFile(at("docs/vol/" + name), name));

  // CheckTreeDeletableAt takes an open folder and a name in it; it gives EBUSY both for a tree
  // that holds a mount point and for the mount point named directly.
  platform::UniqueFd root(open(root_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  EXPECT_EQ(EBUSY, platform::CheckTreeDeletableAt(root.get(), "docs"));
  platform::UniqueFd docs(open(at("docs").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  EXPECT_EQ(EBUSY, platform::CheckTreeDeletableAt(docs.get(), "vol")) << "the mount point itself";
  EXPECT_EQ(EBUSY, platform::DeleteTree(below("docs")));
  EXPECT_EQ(EBUSY, platform::EmptyFolderExcept(at("docs"), ""));
  // Nothing inside the mount was removed by any of the refused calls.
  for (const std::string& name : kept) EXPECT_EQ(name, testsupport::readFile(at("docs/vol/" + name))) << name;
}

const InnerMountCase kInnerMounts[] = {{"Tmpfs", false}, {"BindMount", true}};
// Each instance is named after its case so the two mount kinds show apart in the output.
INSTANTIATE_TEST_SUITE_P(Table, FolderTreeMountTest, ::testing::ValuesIn(kInnerMounts),
                         [](const ::testing::TestParamInfo<InnerMountCase>& param_info) { return param_info.param.name; });

}  // namespace
