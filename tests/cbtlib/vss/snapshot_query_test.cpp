#include "cbtlib/vss/snapshot_query.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include "cbtlib/vss/guid.h"
#include "platform/snapshot/snapshot_registry.h"
#include "tests/support/temp_dir.h"

namespace cbtlib_test {
namespace {

using trevincore::SnapshotProperties;
using trevincore::SnapshotQuery;

constexpr const char* kIdA = "0a1b2c3d-0000-4000-8000-00000000000a";
constexpr const char* kIdB = "0b1b2c3d-0000-4000-8000-00000000000b";
constexpr const char* kSet = "05000000-0000-4000-8000-000000000005";

class SnapshotQueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write(kIdA, platform::SnapshotRecord::kUnknown);
    write(kIdB, platform::SnapshotRecord::kClone);
    std::ofstream(registry_.volumePath(kIdB)) << "copy b";
    std::ofstream(registry_.digestPath(kIdB)) << "digests";
  }
  void write(const char* id, platform::SnapshotRecord::Method method) {
    platform::SnapshotRecord record;
    record.id = id;
    record.setId = kSet;
    record.sourceVolume = "\\\\?\\Volume{00000000-1111-4222-8333-444444444444}\\";
    record.devicePath = std::string("/dev/shadow-") + id;
    record.method = method;
    ASSERT_EQ(registry_.write(record), 0);
  }

  testsupport::TempDir dir_;
  platform::SnapshotRegistry registry_{dir_.file("shadow")};
};

// A snapshot's copy found by the query is held against removal while the query lives; one
// being removed (its exclusive lock held) is not found.
TEST_F(SnapshotQueryTest, HoldsTheCopiesItFindsAndSkipsOneBeingRemoved) {
  std::ofstream(registry_.volumePath(kIdA)) << "copy a";
  std::ofstream(registry_.volumePath(kIdB)) << "copy b";
  const int removerA = ::open(registry_.volumePath(kIdA).c_str(), O_RDONLY | O_CLOEXEC);
  const int removerB = ::open(registry_.volumePath(kIdB).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(removerA, 0);
  ASSERT_GE(removerB, 0);
  ASSERT_EQ(0, ::flock(removerB, LOCK_EX | LOCK_NB));
  {
    SnapshotQuery query(registry_.folder());
    SnapshotProperties a;
    ASSERT_TRUE(query.lookup(kIdA, &a));
    EXPECT_NE(0, ::flock(removerA, LOCK_EX | LOCK_NB)) << "the query holds no lock on the copy it found";
    SnapshotProperties b;
    EXPECT_FALSE(query.lookup(kIdB, &b)) << "a copy being removed was found";
  }
  EXPECT_EQ(0, ::flock(removerA, LOCK_EX | LOCK_NB)) << "the lock outlived the query";
  ::close(removerA);
  ::close(removerB);
}

struct UnreadableCopy {
  const char* name;
  // Leaves the copy of the snapshot at `path` unreadable for a reader while what it gives is
  // held.
  platform::UniqueFd (*spoil)(const std::string& path);
};

void PrintTo(const UnreadableCopy& c, std::ostream* out) { *out << c.name; }

class SnapshotWithoutCopy : public SnapshotQueryTest, public ::testing::WithParamInterface<UnreadableCopy> {};

// A snapshot of the Linux provider is its copy: one whose copy cannot be opened and held is
// missing, whatever its record says, and nothing of it is read.
TEST_P(SnapshotWithoutCopy, IsMissing) {
  const platform::UniqueFd held = GetParam().spoil(registry_.volumePath(kIdB));
  SnapshotQuery query(registry_.folder());
  SnapshotProperties b;
  EXPECT_FALSE(query.lookup(kIdB, &b));
  EXPECT_TRUE(b.device.empty());
  // A snapshot in a store on its volume has no copy of its own, and is found.
  SnapshotProperties a;
  EXPECT_TRUE(query.lookup(kIdA, &a));
}

const UnreadableCopy kUnreadableCopies[] = {
    {"Removed",
     [](const std::string& path) {
       EXPECT_EQ(0, std::remove(path.c_str()));
       return platform::UniqueFd();
     }},
    // The folder holds the provider's own regular files: a link there is never followed.
    {"ALink",
     [](const std::string& path) {
       EXPECT_EQ(0, std::rename(path.c_str(), (path + ".moved").c_str()));
       EXPECT_EQ(0, ::symlink((path + ".moved").c_str(), path.c_str()));
       return platform::UniqueFd();
     }},
    // Being removed: the remover holds the copy's exclusive lock.
    {"BeingRemoved",
     [](const std::string& path) {
       platform::UniqueFd remover(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
       EXPECT_EQ(0, ::flock(remover.get(), LOCK_EX | LOCK_NB));
       return remover;
     }},
};

std::string unreadableCopyName(const ::testing::TestParamInfo<UnreadableCopy>& c) { return c.param.name; }

INSTANTIATE_TEST_SUITE_P(Copies, SnapshotWithoutCopy, ::testing::ValuesIn(kUnreadableCopies), unreadableCopyName);

TEST_F(SnapshotQueryTest, FindsARecordByItsExactIdentifierText) {
  SnapshotQuery query(registry_.folder());
  SnapshotProperties a;
  ASSERT_TRUE(query.lookup(kIdA, &a));
  EXPECT_EQ(trevincore::vss::IdentifierText(a.snapshotId), kIdA);
  EXPECT_EQ(trevincore::vss::IdentifierText(a.setId), kSet);
  EXPECT_EQ(a.device, std::string("/dev/shadow-") + kIdA);
  EXPECT_FALSE(a.cloned);
  EXPECT_FALSE(query.findDigests(&a));
  EXPECT_TRUE(a.digestPath.empty());
  SnapshotProperties b;
  ASSERT_TRUE(query.lookup(kIdB, &b));
  EXPECT_TRUE(b.cloned);
  EXPECT_TRUE(b.digestPath.empty()) << "looked for only when asked";
  EXPECT_TRUE(query.findDigests(&b));
  EXPECT_EQ(b.digestPath, registry_.digestPath(kIdB));
}

TEST_F(SnapshotQueryTest, OtherSpellingsAndUnknownIdentifiersFindNothing) {
  SnapshotQuery query(registry_.folder());
  const std::string upper = "0A1B2C3D-0000-4000-8000-00000000000A";
  const std::string braces = std::string("{") + kIdA + "}";
  for (const std::string& id :
       {upper, braces, std::string("0c000000-0000-4000-8000-00000000000c"), std::string(""),
        std::string("../shadow/") + kIdA}) {
    SnapshotProperties found;
    found.device = "left over";
    EXPECT_FALSE(query.lookup(id, &found)) << id;
    EXPECT_TRUE(trevincore::vss::IsZero(found.snapshotId)) << id;
    EXPECT_TRUE(trevincore::vss::IsZero(found.setId)) << id;
    EXPECT_TRUE(found.device.empty()) << id;
  }
  // A record filed under another snapshot's name is not that snapshot.
  std::ofstream(registry_.recordPath("0d000000-0000-4000-8000-00000000000d"))
      << std::ifstream(registry_.recordPath(kIdA)).rdbuf();
  SnapshotProperties found;
  EXPECT_FALSE(query.lookup("0d000000-0000-4000-8000-00000000000d", &found));
}

// Init looks each snapshot up more than once: the record is read once per query.
TEST_F(SnapshotQueryTest, EachRecordIsReadOncePerQuery) {
  SnapshotQuery query(registry_.folder());
  SnapshotProperties first;
  ASSERT_TRUE(query.lookup(kIdA, &first));
  ASSERT_EQ(std::remove(registry_.recordPath(kIdA).c_str()), 0);
  SnapshotProperties again;
  ASSERT_TRUE(query.lookup(kIdA, &again));
  EXPECT_EQ(again.device, first.device);
  SnapshotProperties gone;
  EXPECT_FALSE(SnapshotQuery(registry_.folder()).lookup(kIdA, &gone));
}

TEST_F(SnapshotQueryTest, AFixedListIsAllAQueryKnows) {
  SnapshotProperties known;
  trevincore::vss::ParseIdentifierText(kIdB, &known.snapshotId);
  known.device = "fixed";
  SnapshotQuery query(std::vector<SnapshotProperties>{known});
  SnapshotProperties found;
  ASSERT_TRUE(query.lookup(kIdB, &found));
  EXPECT_EQ(found.device, "fixed");
  EXPECT_FALSE(query.lookup(kIdA, &found));
}

}  // namespace
}  // namespace cbtlib_test
