#include "platform/files/durable_write.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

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

}  // namespace
