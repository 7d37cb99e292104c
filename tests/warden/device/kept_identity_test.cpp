// The identity of a machine that gives none of its own: made once, kept, and the same for
// every start (also for starts that race).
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

TEST(KeptIdentity, IsMadeOnceWithMode0644AndReadBackAfterwards) {
  testsupport::TempDir dir;
  const std::string path = dir.file(platform::kKeptIdentityFileName);
  std::string first;
  bool made = false;
  ASSERT_EQ(0, platform::KeptIdentity(path, &first, &made));
  EXPECT_TRUE(made);
  EXPECT_EQ(first + "\n", testsupport::readFile(path));
  struct stat info {};
  ASSERT_EQ(0, ::stat(path.c_str(), &info));
  EXPECT_EQ(0644u, info.st_mode & 07777);

  std::string again;
  ASSERT_EQ(0, platform::KeptIdentity(path, &again, &made));
  EXPECT_FALSE(made);
  EXPECT_EQ(first, again);
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(dir.path()), {}));
}

TEST(KeptIdentity, StartsThatRaceAllGetTheSameOne) {
  testsupport::TempDir dir;
  const std::string path = dir.file(platform::kKeptIdentityFileName);
  constexpr int kStarts = 8;
  std::vector<std::string> uuids(kStarts);
  std::vector<int> results(kStarts, -1);
  std::vector<std::thread> starts;
  for (int i = 0; i < kStarts; ++i) {
    starts.emplace_back([&, i] { results[i] = platform::KeptIdentity(path, &uuids[i]); });
  }
  for (std::thread& start : starts) start.join();
  for (int i = 0; i < kStarts; ++i) {
    EXPECT_EQ(0, results[i]);
    EXPECT_EQ(uuids[0], uuids[i]);
  }
  EXPECT_EQ(uuids[0] + "\n", testsupport::readFile(path));
}

TEST(KeptIdentity, AFileThatIsNoUuidOrNoFileIsRefusedAndLeftAsItIs) {
  testsupport::TempDir dir;
  const std::string path = dir.file(platform::kKeptIdentityFileName);
  for (const std::string& text : {std::string("not a uuid\n"), std::string(""), std::string(4096, 'A'),
                                  std::string("00000000-0000-0000-0000-000000000000\n")}) {
    testsupport::writeFile(path, text);
    std::string uuid = "unchanged";
    EXPECT_EQ(-EINVAL, platform::KeptIdentity(path, &uuid)) << text;
    EXPECT_EQ("unchanged", uuid);
    EXPECT_EQ(text, testsupport::readFile(path));
  }
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  std::string uuid;
  EXPECT_EQ(-EINVAL, platform::KeptIdentity(path, &uuid)) << "a folder of that name";

  EXPECT_EQ(-ENOENT, platform::KeptIdentity(dir.file("missing/") + platform::kKeptIdentityFileName, &uuid));
}

}  // namespace
