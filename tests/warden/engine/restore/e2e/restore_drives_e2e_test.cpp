// File restores by the real warden program onto the drives a user has: a small one that fills
// up, a read-only one, one on ntfs-3g (FUSE: no unnamed files, no rename that refuses to
// replace), and from a server that counts a terminating zero in its strings. No folder goes
// before the file that replaces it stands, a file that cannot be placed ends the run in error,
// and nothing hidden stays in the drive's folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace {

constexpr uint64_t kTaskId = 95;
constexpr uint64_t kSmallDrive = 8ull << 20;
constexpr uint64_t kNtfsDrive = 32ull << 20;
using Reported = std::map<uint64_t, std::vector<uint64_t>>;

// A folder replaced by a file too big for its drive stays whole, with its files; the run ends
// in error.
TEST_F(RestoreE2E, AFolderStaysWholeWhenTheFileReplacingItDoesNotFit) {
  std::string why;
  const auto mount = testsupport::ScratchMount::Tmpfs(drive_.file("small"), kSmallDrive, &why);
  if (!mount) GTEST_SKIP() << why;
  const std::vector<std::string> kept = {"docs/1.txt", "docs/2.txt", "docs/3.txt", "docs/in/4.txt", "docs/in/5.txt"};
  ASSERT_EQ(0, ::mkdir(drive_.file("small/docs").c_str(), 0755));
  ASSERT_EQ(0, ::mkdir(drive_.file("small/docs/in").c_str(), 0755));
  for (const std::string& name : kept) ASSERT_TRUE(testsupport::writeFile(drive_.file("small/" + name), name));
  serve("docs", randomBytes(20u << 20, 3));
  startWith(script({restoreTask(kTaskId, "C:\\small", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("error", completion(kTaskId));
  EXPECT_EQ((Reported{{1, {1}}}), reportedIds());
  for (const std::string& name : kept) EXPECT_EQ(name, testsupport::readFile(drive_.file("small/" + name))) << name;
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive_.file("small")));
  EXPECT_TRUE(tempFiles().empty());
  finish();
}

// A drive that fills up, and one that is read-only: the files that could not be placed fail,
// and so does the run.
TEST_F(RestoreE2E, AFullOrReadOnlyDriveEndsTheRunInError) {
  std::string why;
  const auto full = testsupport::ScratchMount::Tmpfs(drive_.file("full"), kSmallDrive, &why);
  if (!full) GTEST_SKIP() << why;
  const auto locked = testsupport::ScratchMount::Tmpfs(drive_.file("locked"), kSmallDrive, &why);
  if (!locked) GTEST_SKIP() << why;
  ASSERT_TRUE(locked->setReadOnly(true));
  serve("a.txt", "a");
  serve("big.bin", randomBytes(12u << 20, 4));
  serve("c.txt", "c");
  const uint64_t second = kTaskId + 1;
  startWith(script({restoreTask(kTaskId, "C:\\full"), restoreTask(second, "C:\\locked")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 2));
  EXPECT_EQ("error", completion(kTaskId)) << "full drive";
  EXPECT_EQ("error", completion(second)) << "read-only drive";
  EXPECT_EQ("a", testsupport::readFile(drive_.file("full/a.txt")));
  EXPECT_EQ("c", testsupport::readFile(drive_.file("full/c.txt")));
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive_.file("full")));
  EXPECT_TRUE(isEmptyFolder(drive_.file("locked")));
  EXPECT_TRUE(tempFiles().empty());
  finish();
}

// New files, "overwrite" (of a file and of a folder) and "skip" onto a drive on ntfs-3g.
TEST_F(RestoreE2E, NewOverwrittenAndSkippedFilesOntoAnNtfs3gDrive) {
  std::string why;
  const auto mount = testsupport::ScratchMount::Ntfs(drive_.file("ntfs"), kNtfsDrive, &why);
  if (!mount) GTEST_SKIP() << why;
  serve("f.txt", "new");
  serve("d", "a file where a folder was");
  serve("sub/big.bin", randomBytes(3u << 20, 6));
  for (const char* folder : {"ntfs/skip", "ntfs/over", "ntfs/over/d"}) {
    ASSERT_EQ(0, ::mkdir(drive_.file(folder).c_str(), 0755)) << folder;
  }
  ASSERT_TRUE(testsupport::writeFile(drive_.file("ntfs/skip/f.txt"), "old"));
  ASSERT_TRUE(testsupport::writeFile(drive_.file("ntfs/over/f.txt"), "old"));
  ASSERT_TRUE(testsupport::writeFile(drive_.file("ntfs/over/d/inner.txt"), "inner"));
  startWith(script({restoreTask(kTaskId, "C:\\ntfs\\new", "overwrite"), restoreTask(kTaskId + 1, "C:\\ntfs\\over"),
                    restoreTask(kTaskId + 2, "C:\\ntfs\\skip", "skip")},
                   R"("piece_size": 1048576)"));
  ASSERT_TRUE(waitForRequests("check_complete", 3));
  for (uint64_t id = kTaskId; id < kTaskId + 3; ++id) EXPECT_EQ("complete", completion(id)) << id;
  EXPECT_EQ(digests(served_.path()), digests(drive_.file("ntfs/new")));
  EXPECT_EQ(digests(served_.path()), digests(drive_.file("ntfs/over")));
  EXPECT_EQ("old", testsupport::readFile(drive_.file("ntfs/skip/f.txt")));
  EXPECT_EQ("a file where a folder was", testsupport::readFile(drive_.file("ntfs/skip/d")));
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(mount->path()));
  EXPECT_TRUE(tempFiles().empty());
  finish();
}

// A server may count a terminating zero in a string's length, keys included: the string ends
// there. Only a name with other bytes hidden behind a zero is refused.
TEST_F(RestoreE2E, StringsWithATerminatingZeroRestoreTheFile) {
  startWith(script({restoreTask(kTaskId, "C:\\z")}, R"("steps": [{"after_pieces": 0, "pieces": [
      {"id": 1, "path": "C:\\z\\a.txt", "size": 5, "data": "hello", "terminated": true},
      {"id": 2, "path": "C:\\z\\b.txt\u0000\u0000", "size": 3, "data": "bye"},
      {"id": 3, "path": "C:\\z\\c.txt\u0000d", "size": 1, "data": "x"}]}])"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_EQ((Reported{{1, {0}}, {2, {0}}, {3, {1}}}), reportedIds());
  EXPECT_EQ("hello", testsupport::readFile(drive_.file("z/a.txt")));
  EXPECT_EQ("bye", testsupport::readFile(drive_.file("z/b.txt")));
  EXPECT_FALSE(testsupport::readFile(drive_.file("z/c.txt")) == "x");
  finish();
}

// Killed while it copies a file onto a drive without unnamed files, the service leaves a hidden
// file there; started again, it removes it before anything else, and the rerun restores whole.
TEST_F(RestoreE2E, ACopyKilledOnAnNtfs3gDriveLeavesNoHiddenFileOnceStartedAgain) {
  std::string why;
  const auto mount = testsupport::ScratchMount::Ntfs(drive_.file("ntfs"), kNtfsDrive, &why);
  if (!mount) GTEST_SKIP() << why;
  const std::string bytes = randomBytes(3u << 20, 8);
  why = crashAtTheCopy(restoreTask(kTaskId, "C:\\ntfs", "overwrite"), bytes);
  if (!why.empty()) GTEST_SKIP() << why;
  EXPECT_EQ(1u, hiddenNames(mount->path()).size()) << "the copy in progress was under a hidden name";

  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kTaskId));
  EXPECT_TRUE(bytes == testsupport::readFile(mount->path() + "/big.bin")) << "the file is not whole";
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(mount->path()));
  finish();
}

}  // namespace
}  // namespace restore_e2e
