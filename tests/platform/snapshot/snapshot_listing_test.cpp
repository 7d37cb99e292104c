// What the Linux provider's listing of its snapshots says of itself: a record that cannot be
// read is named and makes the list not whole, a snapshot whose copy is gone is not listed, and
// the list says which storage it was read from: the mark found through the folder it listed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "platform/snapshot/linux_backup_components.h"
#include "platform/snapshot/shadow_storage.h"
#include "platform/snapshot/snapshot_record.h"
#include "platform/snapshot/snapshot_registry.h"
#include "platform/snapshot/snapshot_sweep.h"
#include "platform/snapshot/storage_mark.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

constexpr const char* kListedSet = "05000000-0000-4000-8000-0000000000d5";

std::string listedId(int n) {
  char text[40];
  std::snprintf(text, sizeof(text), "0d000000-0000-4000-8000-%012d", n);
  return text;
}

class SnapshotListingTest : public ::testing::Test {
 protected:
  // A snapshot of the provider: its record and its copy.
  void make(int n) {
    SnapshotRecord record;
    record.id = listedId(n);
    record.setId = kListedSet;
    record.sourceVolume = "\\\\?\\Volume{00000000-1111-4222-8333-444444444444}\\";
    record.devicePath = registry_.volumePath(record.id);
    record.creationTime = n;
    record.method = SnapshotRecord::kCopy;
    ASSERT_EQ(registry_.write(record), ERR_OK);
    std::ofstream(registry_.volumePath(record.id)) << "copy";
  }

  // What Query lists, by id, and how whole it says it is.
  std::set<std::string> query(vss::ListingCompleteness* completeness) const {
    vss::LinuxBackupComponents session(registry_.folder(), std::make_shared<ShadowStorageNotes>());
    std::unique_ptr<vss::SnapshotEnumerator> snapshots;
    EXPECT_EQ(session.InitializeForBackup(), vss::kOk);
    EXPECT_EQ(session.Query(vss::Guid(), vss::kObjectNone, vss::kObjectSnapshot, &snapshots), vss::kOk);
    std::set<std::string> ids;
    if (!snapshots) return ids;
    vss::SnapshotProp prop;
    for (uint32_t fetched = 0; snapshots->Next(&prop, &fetched) == vss::kOk && fetched == 1;) {
      ids.insert(vss::GuidText(prop.snapshotId));
    }
    *completeness = snapshots->Completeness();
    return ids;
  }

  std::string mark() const {
    std::string out;
    EXPECT_EQ(MarkStorageFolder(registry_.folder(), &out), ERR_OK);
    return out;
  }

  testsupport::TempDir dir_;
  SnapshotRegistry registry_{dir_.file("shadow")};
};

TEST_F(SnapshotListingTest, AWholeListingSaysWhereItWasRead) {
  for (int n = 1; n <= 2; ++n) ASSERT_NO_FATAL_FAILURE(make(n));
  const std::string here = mark();
  vss::ListingCompleteness completeness;
  EXPECT_EQ(query(&completeness), (std::set<std::string>{listedId(1), listedId(2)}));
  EXPECT_TRUE(completeness.whole);
  EXPECT_TRUE(completeness.problems.empty());
  EXPECT_EQ(completeness.storagePlace, registry_.folder());
  EXPECT_EQ(completeness.storageMark, here);
  EXPECT_EQ(completeness.storageProblem, "");
}

// A record cut short is named, and the listing that lacks it is not whole; the others are listed.
TEST_F(SnapshotListingTest, ARecordThatCannotBeReadIsNamedAndTheListingIsNotWhole) {
  for (int n = 1; n <= 3; ++n) ASSERT_NO_FATAL_FAILURE(make(n));
  std::filesystem::resize_file(registry_.recordPath(listedId(2)), 10);
  const std::string here = mark();
  std::vector<SnapshotRecord> records;
  RegistryListing listing;
  ASSERT_EQ(registry_.list(&records, &listing), ERR_OK);
  EXPECT_EQ(records.size(), 2u);
  EXPECT_EQ(listing.unreadable, std::vector<std::string>{registry_.recordPath(listedId(2))});
  EXPECT_EQ(listing.mark, here);

  vss::ListingCompleteness completeness;
  EXPECT_EQ(query(&completeness), (std::set<std::string>{listedId(1), listedId(3)}));
  EXPECT_FALSE(completeness.whole);
  ASSERT_EQ(completeness.problems.size(), 1u);
  EXPECT_NE(completeness.problems[0].find(registry_.recordPath(listedId(2))), std::string::npos)
      << completeness.problems[0];
}

// A snapshot whose copy is gone is no snapshot, though its record stays: a whole listing lacks it.
TEST_F(SnapshotListingTest, ASnapshotWhoseCopyIsGoneIsNotListed) {
  for (int n = 1; n <= 2; ++n) ASSERT_NO_FATAL_FAILURE(make(n));
  ASSERT_EQ(0, std::remove(registry_.volumePath(listedId(1)).c_str()));
  vss::ListingCompleteness completeness;
  EXPECT_EQ(query(&completeness), std::set<std::string>{listedId(2)});
  EXPECT_TRUE(completeness.whole);
}

// No silent cap: a folder with more records than a registry ever holds is not listed as whole.
TEST_F(SnapshotListingTest, MoreRecordsThanTheCapAreNoWholeListing) {
  ASSERT_NO_FATAL_FAILURE(make(0));
  SnapshotRecord record;
  ASSERT_EQ(registry_.find(listedId(0), &record), ERR_OK);
  // Written as they are, unsynced: a few thousand records in a blink.
  for (size_t n = 1; n <= SnapshotRegistry::kMaxRecords; ++n) {
    record.id = listedId(static_cast<int>(n));
    std::ofstream(registry_.recordPath(record.id)) << SnapshotRecordToJson(record);
  }
  std::vector<SnapshotRecord> records;
  EXPECT_EQ(registry_.list(&records), ERR_IO);
  vss::ListingCompleteness completeness;
  query(&completeness);
  EXPECT_FALSE(completeness.whole);
}

// The mark is made once, durably, and kept: marking again reads it; a new folder made for a
// snapshot bears one from the start.
TEST_F(SnapshotListingTest, AStorageIsMarkedOnceAndKnownByItsMark) {
  ASSERT_EQ(registry_.makeFolder(), ERR_OK);
  std::string first;
  {
    std::vector<SnapshotRecord> records;
    RegistryListing listing;
    ASSERT_EQ(registry_.list(&records, &listing), ERR_OK);
    first = listing.mark;
  }
  EXPECT_EQ(first.size(), 36u);
  EXPECT_EQ(mark(), first);
  SnapshotRegistry other(dir_.file("other"));
  ASSERT_EQ(other.makeFolder(), ERR_OK);
  std::string second;
  ASSERT_EQ(MarkStorageFolder(other.folder(), &second), ERR_OK);
  EXPECT_NE(second, first);
  EXPECT_EQ(MarkStorageFolder(dir_.file("absent"), &second), ERR_NOENT);
}

// Where the storage cannot be known the listing says why: a folder not there (a link whose
// target is not mounted lists as nothing at all) or a mark that is no mark. An unmarked folder
// lists with no mark.
TEST_F(SnapshotListingTest, AListingSaysWhenItsStorageCannotBeKnown) {
  struct Case {
    const char* name;
    std::function<void(const std::string& folder)> arrange;
    bool problem;
  };
  const std::vector<Case> cases = {
      {"dangling link",
       [&](const std::string& folder) { ASSERT_EQ(0, symlink(dir_.file("unmounted").c_str(), folder.c_str())); },
       true},
      {"missing folder", [](const std::string&) {}, true},
      {"garbled mark", [](const std::string& folder) {
         ASSERT_EQ(0, mkdir(folder.c_str(), 0700));
         std::ofstream(folder + "/" + kStorageMarkName) << "not a mark";
       }, true},
      {"unmarked folder", [](const std::string& folder) { ASSERT_EQ(0, mkdir(folder.c_str(), 0700)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SnapshotRegistry registry(dir_.file(std::string("case-") + c.name));
    ASSERT_NO_FATAL_FAILURE(c.arrange(registry.folder()));
    vss::LinuxBackupComponents session(registry.folder(), std::make_shared<ShadowStorageNotes>());
    std::unique_ptr<vss::SnapshotEnumerator> snapshots;
    ASSERT_EQ(session.InitializeForBackup(), vss::kOk);
    ASSERT_EQ(session.Query(vss::Guid(), vss::kObjectNone, vss::kObjectSnapshot, &snapshots), vss::kOk);
    const vss::ListingCompleteness completeness = snapshots->Completeness();
    EXPECT_EQ(completeness.storageMark, "");
    EXPECT_EQ(completeness.storagePlace, registry.folder());
    EXPECT_EQ(!completeness.storageProblem.empty(), c.problem) << completeness.storageProblem;
  }
}

// The sweep deletes what no record names only from the storage that bears the records' mark.
TEST_F(SnapshotListingTest, TheSweepDeletesNothingFromAStorageWithoutTheMark) {
  ASSERT_NO_FATAL_FAILURE(make(1));
  const std::string here = mark();
  EXPECT_EQ(RemoveSnapshotsExcept(registry_, {}, "00000000-0000-4000-8000-000000000001"), ERR_NOT_MOUNTED);
  EXPECT_TRUE(std::filesystem::exists(registry_.volumePath(listedId(1))));
  EXPECT_EQ(RemoveSnapshotsExcept(SnapshotRegistry(dir_.file("absent")), {}, here), ERR_NOT_MOUNTED);
  EXPECT_EQ(RemoveSnapshotsExcept(registry_, {}, here), ERR_OK);
  EXPECT_FALSE(std::filesystem::exists(registry_.volumePath(listedId(1))));
  EXPECT_TRUE(std::filesystem::exists(registry_.folder() + "/" + kStorageMarkName));
}

}  // namespace
}  // namespace platform
