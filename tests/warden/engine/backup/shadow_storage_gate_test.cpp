// The gate every deletion of snapshot records passes: a listing speaks for the records only
// when it is whole and read from the storage that bears their mark; an unmarked storage is
// taken for theirs only when it holds every copy they name; a refusal is an ERROR, told at the
// run, once.
#include "warden/engine/backup/shadow_storage_gate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "common/log/logger.h"
#include "platform/snapshot/storage_mark.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "warden/db/system_db.h"

namespace shadow_storage_gate_test {

constexpr char kCopyA[] = "0a000000-0000-4000-8000-00000000000a";
constexpr char kCopyB[] = "0b000000-0000-4000-8000-00000000000b";
constexpr char kOtherMark[] = "0c000000-0000-4000-8000-00000000000c";

SnapshotRecord recordNaming(uint64_t id, const std::string& copy) {
  SnapshotRecord record;
  record.id = id;
  record.task_uuid = "task-" + std::to_string(id);
  record.version_id = 1;
  DiskImage image;
  SnapshotInterval interval;
  interval.type = SnapshotInterval::kShadowCopy;
  interval.snapshot_id = copy;
  image.intervals.push_back(interval);
  record.disk_images.push_back(image);
  return record;
}

class ShadowStorageGate : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir_.file("service.debug")) << "snapshot = 7\n";
    ASSERT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"), dir_.file("service.debug"), 5,
                                    Logger::ThreadSafe));
    ASSERT_EQ(0, db_.init(dir_.file("system-db.sqlite")));
    ASSERT_EQ(0, mkdir(folder_.c_str(), 0700));
  }
  void TearDown() override { Logger::Destroy(); }

  // The folder's mark, written now when it bears none.
  std::string markFolder() {
    std::string mark;
    EXPECT_EQ(ERR_OK, platform::MarkStorageFolder(folder_, &mark));
    return mark;
  }
  bool folderMarked() const { return std::filesystem::exists(folder_ + "/" + platform::kStorageMarkName); }
  // A whole listing of the folder as it is, holding `copies`.
  platform::vss::ListingCompleteness listing(const std::string& mark) const {
    platform::vss::ListingCompleteness out;
    out.storagePlace = folder_;
    out.storageMark = mark;
    return out;
  }
  ShadowStorageVerdict judge(const platform::vss::ListingCompleteness& how, const std::vector<std::string>& listed) {
    std::map<std::string, std::wstring> live;
    for (const std::string& id : listed) live[id] = L"/copy";
    return judgeShadowListing(db_, how, records_, live, [this](const std::string&) { ++told_; });
  }
  size_t logged(const std::string& text) const {
    const std::string log = testsupport::readFile(dir_.file("log.txt"));
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  }

  testsupport::TempDir dir_;
  std::string folder_ = dir_.file("shadow");
  SystemDB db_;
  std::vector<SnapshotRecord> records_ = {recordNaming(1, kCopyA), recordNaming(2, kCopyB)};
  int told_ = 0;
};

// What a listing that is not whole, or one the provider gives as the system's own, decides.
TEST_F(ShadowStorageGate, AListingNotWholeNeverSpeaksOneOfTheSystemsOwnDoesWhenWhole) {
  platform::vss::ListingCompleteness own;
  EXPECT_TRUE(judge(own, {}).speaks);
  own.whole = false;
  EXPECT_FALSE(judge(own, {kCopyA, kCopyB}).speaks);
  platform::vss::ListingCompleteness partial = listing(markFolder());
  partial.whole = false;
  EXPECT_FALSE(judge(partial, {kCopyA, kCopyB}).speaks);
  EXPECT_EQ(0, told_);
}

// Kept mark X: only a listing read where X is speaks; another mark, none, or a folder that is
// not there is refused, said once as an ERROR (told at the run) and then as a WARNING.
TEST_F(ShadowStorageGate, OnlyTheStorageThatBearsTheKeptMarkSpeaks) {
  const std::string mark = markFolder();
  ASSERT_TRUE(judge(listing(mark), {kCopyA, kCopyB}).speaks);
  ASSERT_EQ(mark, keptShadowStorageMark(db_));

  EXPECT_TRUE(judge(listing(mark), {kCopyA}).speaks) << "what its own storage lacks is gone";
  struct Case {
    const char* name;
    std::string mark;
    std::string problem;
    std::vector<std::string> listed;
    bool elsewhere;
  };
  const std::vector<Case> cases = {
      {"another mark, none of theirs", kOtherMark, "", {}, true},
      {"another mark, one of theirs", kOtherMark, "", {kCopyA}, false},
      {"no mark", "", "", {}, true},
      {"no folder", "", "the shadow folder is not there", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::vss::ListingCompleteness how = listing(c.mark);
    how.storageProblem = c.problem;
    const int told = told_;
    for (int run = 0; run < 2; ++run) {
      const ShadowStorageVerdict verdict = judge(how, c.listed);
      EXPECT_FALSE(verdict.speaks);
      EXPECT_EQ(c.elsewhere, verdict.elsewhere);
    }
    EXPECT_EQ(told + 1, told_) << "said at the run once";
    EXPECT_EQ(mark, keptShadowStorageMark(db_)) << "the rows' storage is not given up";
  }
  // What to do: once for each storage found in the rows' place that holds none of their copies.
  EXPECT_EQ(2u, logged("Mount the file system that holds them at '" + folder_ + "' again"));
  EXPECT_EQ(4u, logged("(said before)"));
}

// An unmarked storage (an installation from before marks) is taken for the rows' only when it
// holds every copy they name: then it is marked and its mark kept; else nothing changes.
TEST_F(ShadowStorageGate, AnUnmarkedStorageIsTakenOnlyWhenItHoldsEveryCopy) {
  EXPECT_FALSE(judge(listing(""), {kCopyA}).speaks);
  EXPECT_FALSE(folderMarked());
  EXPECT_EQ("", keptShadowStorageMark(db_));

  EXPECT_TRUE(judge(listing(""), {kCopyA, kCopyB}).speaks);
  ASSERT_TRUE(folderMarked());
  EXPECT_EQ(markFolder(), keptShadowStorageMark(db_));
}

// A storage that holds every copy the rows name is theirs, whatever mark was kept before (the
// rows of the old one all gone); one that holds some of them is not.
TEST_F(ShadowStorageGate, AStorageHoldingEveryCopyIsTheRowsWhateverWasKept) {
  ASSERT_EQ(0, db_.setSystemValue("shadow_storage_id", kOtherMark));
  const std::string mark = markFolder();
  EXPECT_FALSE(judge(listing(mark), {kCopyB}).speaks);
  EXPECT_EQ(kOtherMark, keptShadowStorageMark(db_));
  EXPECT_TRUE(judge(listing(mark), {kCopyA, kCopyB}).speaks);
  EXPECT_EQ(mark, keptShadowStorageMark(db_));
}

}  // namespace shadow_storage_gate_test
