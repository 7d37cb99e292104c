#include "platform/files/durable_write.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(DurableWrite, FolderOfAPath) {
  EXPECT_EQ("/var/lib/x", platform::FolderOf("/var/lib/x/ledger"));
  EXPECT_EQ("/", platform::FolderOf("/ledger"));
  EXPECT_EQ(".", platform::FolderOf("ledger"));
  EXPECT_EQ("a", platform::FolderOf("a/ledger"));
}

// A pipe takes at most its capacity at once: the rest goes in later writes, all of it in order.
TEST(DurableWrite, WriteAllPutsEveryByteOverShortWrites) {
  int ends[2];
  ASSERT_EQ(0, pipe2(ends, O_CLOEXEC));
  platform::UniqueFd in(ends[0]);
  platform::UniqueFd out(ends[1]);
  ASSERT_GT(fcntl(out.get(), F_SETPIPE_SZ, 4096), 0);
  std::string bytes(256 * 1024, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  std::string got;
  std::thread reader([&] {
    char chunk[1000];
    for (ssize_t n; (n = read(in.get(), chunk, sizeof(chunk))) > 0;) got.append(chunk, static_cast<size_t>(n));
  });
  const int rc = platform::WriteAll(out.get(), bytes);
  out.reset();
  reader.join();
  EXPECT_EQ(0, rc);
  EXPECT_TRUE(got == bytes);
}

TEST(DurableWrite, WriteAllAndSyncFolderOfAFile) {
  testsupport::TempDir dir;
  platform::UniqueFd fd(open(dir.file("f").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  ASSERT_TRUE(fd.valid());
  EXPECT_EQ(0, platform::WriteAll(fd.get(), std::string("hello")));
  EXPECT_EQ(0, platform::SyncFolderOf(dir.file("f")));
  EXPECT_EQ("hello", testsupport::readFile(dir.file("f")));
  EXPECT_EQ(ENOENT, platform::SyncFolderOf(dir.file("missing/f")));
  platform::UniqueFd readonly(open(dir.file("f").c_str(), O_RDONLY | O_CLOEXEC));
  EXPECT_EQ(EBADF, platform::WriteAll(readonly.get(), std::string("x")));
}

// At an offset the bytes land there and the descriptor's position stays; a range past what a
// file offset holds is refused before anything is written.
TEST(DurableWrite, WriteAllAtPutsTheBytesAtTheOffset) {
  testsupport::TempDir dir;
  platform::UniqueFd fd(open(dir.file("f").c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  ASSERT_TRUE(fd.valid());
  EXPECT_EQ(0, platform::WriteAll(fd.get(), std::string("abcdef")));
  EXPECT_EQ(0, platform::WriteAllAt(fd.get(), std::string("XY"), 2));
  EXPECT_EQ(6, lseek(fd.get(), 0, SEEK_CUR));
  EXPECT_EQ("abXYef", testsupport::readFile(dir.file("f")));
  EXPECT_EQ(EINVAL, platform::WriteAllAt(fd.get(), std::string("Z"), UINT64_MAX));
  EXPECT_EQ("abXYef", testsupport::readFile(dir.file("f")));
}

// A file replaced whole takes its mode whatever the umask; a failure leaves the old file and no
// temporary, and a link where the temporary goes is not followed.
TEST(DurableWrite, ReplaceFileIsWholeOrNothing) {
  testsupport::TempDir dir;
  const std::string path = dir.file("status");
  const mode_t umask_before = umask(077);
  EXPECT_EQ(0, platform::ReplaceFile(path, "first", 0644));
  umask(umask_before);
  struct stat st;
  ASSERT_EQ(0, stat(path.c_str(), &st));
  EXPECT_EQ(0644u, st.st_mode & 07777);
  EXPECT_EQ("first", testsupport::readFile(path));

  ASSERT_TRUE(testsupport::writeFile(dir.file("elsewhere"), "theirs"));
  ASSERT_EQ(0, symlink(dir.file("elsewhere").c_str(), (path + ".tmp").c_str()));
  EXPECT_EQ(ELOOP, platform::ReplaceFile(path, "second", 0644));
  EXPECT_EQ("first", testsupport::readFile(path));
  EXPECT_EQ("theirs", testsupport::readFile(dir.file("elsewhere")));
  ASSERT_EQ(0, unlink((path + ".tmp").c_str()));

  ASSERT_EQ(0, mkdir(dir.file("folder").c_str(), 0700));  // a rename cannot replace a folder
  EXPECT_NE(0, platform::ReplaceFile(dir.file("folder"), "x", 0644));
  EXPECT_NE(0, access(dir.file("folder.tmp").c_str(), F_OK));
}

// What another user left at the temporary's name fails the write at once and stays as it was:
// a FIFO is never waited on, another user's file is neither cut nor written nor renamed in.
TEST(DurableWrite, APlantedTemporaryFailsTheWriteAndIsLeftAlone) {
  testsupport::TempDir dir;
  const std::string path = dir.file("status");
  ASSERT_EQ(0, platform::ReplaceFile(path, "first", 0644));
  const std::string temp = path + ".tmp";

  ASSERT_EQ(0, mkfifo(temp.c_str(), 0600));
  EXPECT_NE(0, platform::ReplaceFile(path, "second", 0644));
  struct stat st;
  ASSERT_EQ(0, lstat(temp.c_str(), &st));
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ("first", testsupport::readFile(path));
  ASSERT_EQ(0, unlink(temp.c_str()));

  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  ASSERT_TRUE(testsupport::writeFile(temp, "theirs"));
  ASSERT_EQ(0, chown(temp.c_str(), 65534, 65534));
  EXPECT_EQ(EPERM, platform::ReplaceFile(path, "second", 0644));
  EXPECT_EQ("theirs", testsupport::readFile(temp));
  EXPECT_EQ("first", testsupport::readFile(path));
}

// Relative to an open folder: the file lands in the folder opened, wherever its name has gone
// since, under the caller's temporary name, which is gone afterwards.
TEST(DurableWrite, ReplaceFileAtWritesIntoTheFolderOpened) {
  testsupport::TempDir dir;
  ASSERT_EQ(0, mkdir(dir.file("opened").c_str(), 0700));
  platform::UniqueFd folder(open(dir.file("opened").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(folder.valid());
  ASSERT_EQ(0, rename(dir.file("opened").c_str(), dir.file("moved").c_str()));
  ASSERT_EQ(0, mkdir(dir.file("opened").c_str(), 0700));
  EXPECT_EQ(0, platform::ReplaceFileAt(folder.get(), "status", "first", 0600, "status.tmp.1"));
  EXPECT_EQ(0, platform::ReplaceFileAt(folder.get(), "status", "second", 0600, "status.tmp.1"));
  EXPECT_EQ("second", testsupport::readFile(dir.file("moved/status")));
  EXPECT_NE(0, access(dir.file("opened/status").c_str(), F_OK));
  EXPECT_EQ((std::vector<std::string>{"status"}), testsupport::folderNames(dir.file("moved")));
}

}  // namespace
