// The file that keeps the agent's identity: written once, durably and never over another, read
// back only when it is a regular file holding a UUID.
#include "platform/sysinfo/kept_identity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/sysinfo/product_uuid.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

// One hundred draws. Position 14 is the version digit and position 19 is the RFC 4122 variant
// digit (8, 9, A or B); set::insert returns false if a value repeats.
TEST(RandomUuid, IsAVersionFourUuidInUpperCaseAndNeverRepeats) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string uuid = platform::RandomUuid();
    ASSERT_EQ(uuid, platform::NormalizeUuid(uuid)) << uuid;  // 8-4-4-4-12, upper case
    EXPECT_EQ('4', uuid[14]) << uuid;
    EXPECT_NE(std::string::npos, std::string("89AB").find(uuid[19])) << uuid;
    EXPECT_TRUE(seen.insert(uuid).second) << uuid;
  }
}

TEST(KeptIdentity, IsWrittenOnceWithMode0644AndReadBackAfterwards) {
  testsupport::TempDir dir;
  const std::string path = dir.file(platform::kKeptIdentityFileName);
  std::string uuid;
  // Before anything is kept, reading reports -ENOENT and not a parse error.
  EXPECT_EQ(-ENOENT, platform::ReadKeptIdentity(path, &uuid));
  const std::string made = platform::RandomUuid();
  ASSERT_EQ(0, platform::KeepIdentity(path, made));
  EXPECT_EQ(made + "\n", testsupport::readFile(path));
  struct stat info {};
  ASSERT_EQ(0, ::stat(path.c_str(), &info));
  // The 07777 mask keeps the permission bits plus setuid, setgid and sticky, and drops the
  // file-type bits that st_mode also holds.
  EXPECT_EQ(0644u, info.st_mode & 07777);
  ASSERT_EQ(0, platform::ReadKeptIdentity(path, &uuid));
  EXPECT_EQ(made, uuid);

  // A file that is there is never replaced.
  EXPECT_EQ(-EEXIST, platform::KeepIdentity(path, platform::RandomUuid()));
  EXPECT_EQ(made + "\n", testsupport::readFile(path));
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.path()), {}));
  // It is kept in the upper-case form it is read in.
  const std::string lower = dir.file("lower");
  // Lower-case input is stored upper case, the same form ReadKeptIdentity gives back.
  ASSERT_EQ(0, platform::KeepIdentity(lower, "6f1d3c52-9a41-4e0b-8c2d-1b7e5a9f0c34"));
  EXPECT_EQ("6F1D3C52-9A41-4E0B-8C2D-1B7E5A9F0C34\n", testsupport::readFile(lower));
  // Text that isn't a UUID is refused with -EINVAL.
  EXPECT_EQ(-EINVAL, platform::KeepIdentity(dir.file("no-uuid"), "not a uuid"));
}

// Eight threads try to keep different UUIDs at one path at the same time. Exactly one may return 0
// and the rest -EEXIST.
TEST(KeptIdentity, StartsThatRaceKeepOneAndOnlyOne) {
  testsupport::TempDir dir;
  const std::string path = dir.file(platform::kKeptIdentityFileName);
  constexpr int kStarts = 8;
  std::vector<std::string> uuids(kStarts);
  std::vector<int> results(kStarts, -1);
  std::vector<std::thread> starts;
  for (int i = 0; i < kStarts; ++i) uuids[i] = platform::RandomUuid();
  for (int i = 0; i < kStarts; ++i) {
    // i is captured by value and each thread writes only its own slot, so join alone makes the
    // results safe to read.
    starts.emplace_back([&, i] { results[i] = platform::KeepIdentity(path, uuids[i]); });
  }
  for (std::thread& start : starts) start.join();
  int kept = -1;
  for (int i = 0; i < kStarts; ++i) {
    if (results[i] == 0) {
      EXPECT_EQ(-1, kept) << "two starts both kept theirs";
      kept = i;
    } else {
      EXPECT_EQ(-EEXIST, results[i]);
    }
  }
  ASSERT_NE(-1, kept);
  EXPECT_EQ(uuids[kept] + "\n", testsupport::readFile(path));
  // A single entry in the folder means no helper or partial file survived the race.
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.path()), {}));
}

// Content that is plain text, empty, 4096 bytes long, or the all-zero UUID is refused by the
// reader. The output is left untouched, and the writer still reports -EEXIST without replacing the
// file.
TEST(KeptIdentity, AnythingButAFileHoldingAUuidIsRefusedAndLeftAsItIs) {
  testsupport::TempDir dir;
  const std::string path = dir.file(platform::kKeptIdentityFileName);
  for (const std::string& text : {std::string("not a uuid\n"), std::string(""), std::string(4096, 'A'),
                                  std::string("00000000-0000-0000-0000-000000000000\n")}) {
    testsupport::writeFile(path, text);
    std::string uuid = "unchanged";
    EXPECT_EQ(-EINVAL, platform::ReadKeptIdentity(path, &uuid)) << text;
    EXPECT_EQ("unchanged", uuid);
    EXPECT_EQ(-EEXIST, platform::KeepIdentity(path, platform::RandomUuid()));
    EXPECT_EQ(text, testsupport::readFile(path));
  }
  std::filesystem::remove(path);
  std::string uuid;
  // A link is not followed, even to a file that holds a UUID; a fifo is not waited on.
  const std::string real = dir.file("elsewhere");
  testsupport::writeFile(real, platform::RandomUuid() + "\n");
  std::filesystem::create_symlink(real, path);
  EXPECT_EQ(-EINVAL, platform::ReadKeptIdentity(path, &uuid)) << "a link";
  std::filesystem::remove(path);
  ASSERT_EQ(0, ::mkfifo(path.c_str(), 0644));
  EXPECT_EQ(-EINVAL, platform::ReadKeptIdentity(path, &uuid)) << "a fifo";
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  EXPECT_EQ(-EINVAL, platform::ReadKeptIdentity(path, &uuid)) << "a folder of that name";

  // A missing parent folder gives -ENOENT for both reading and keeping.
  EXPECT_EQ(-ENOENT, platform::ReadKeptIdentity(dir.file("missing/") + platform::kKeptIdentityFileName, &uuid));
  EXPECT_EQ(-ENOENT, platform::KeepIdentity(dir.file("missing/") + platform::kKeptIdentityFileName,
                                            platform::RandomUuid()));
}

}  // namespace
