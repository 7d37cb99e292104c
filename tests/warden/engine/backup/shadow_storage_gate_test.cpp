// The gate every deletion of snapshot records passes: a listing speaks for a copy only when it
// is whole and read from the storage the copy is on; a storage is adopted only where provably
// this database's; a damaged mark is written again where the folder holds every copy; a refusal
// is an ERROR, told at the run, once, and says what to do at every run.
#include "warden/engine/backup/shadow_storage_gate.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "common/log/logger.h"
#include "platform/snapshot/storage_mark.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "warden/db/system_db.h"
#include "warden/engine/backup/shadow_copy_storage.h"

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

// Adopted mark X (both copies listed there): a listing read elsewhere judges none of the copies
// it does not hold, says so once as an ERROR with what to do when the storage is lost for good
// (told at the run), then as a WARNING that still says what to do; a copy it holds is on it.
TEST_F(ShadowStorageGate, ACopyIsJudgedOnlyByTheStorageItIsOn) {
  const std::string mark = markFolder();
  ASSERT_TRUE(judge(listing(mark), {kCopyA, kCopyB}).speaks);
  ASSERT_EQ(mark, keptShadowStorageMark(db_));
  EXPECT_TRUE(judge(listing(mark), {kCopyA}).speaks) << "what its own storage lacks is gone";
  struct Case {
    const char* name;
    std::string mark;
    std::string problem;
    std::vector<std::string> listed;
    std::set<std::string> judged;
    bool elsewhere;
    bool said;  // new: copies of the same storage kept at the same place were said before
  };
  const std::vector<Case> cases = {
      {"another mark, none of theirs", kOtherMark, "", {}, {}, true, true},
      {"no mark", "", "", {}, {}, true, false},
      {"no folder", "", "the shadow folder is not there", {}, {}, false, true},
      // Listed there, so made there: the copy's storage is learnt, the other copy waits.
      {"another mark, one of theirs", kOtherMark, "", {kCopyA}, {kCopyA}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::vss::ListingCompleteness how = listing(c.mark);
    how.storageProblem = c.problem;
    const int told = told_;
    for (int run = 0; run < 2; ++run) {
      const ShadowStorageVerdict verdict = judge(how, c.listed);
      EXPECT_FALSE(verdict.speaks);
      EXPECT_EQ(c.judged, verdict.judged);
      EXPECT_EQ(c.elsewhere, verdict.elsewhere);
    }
    EXPECT_EQ(told + (c.said ? 1 : 0), told_) << "said at the run once";
    EXPECT_EQ(mark, keptShadowStorageMark(db_)) << "the storage adopted is not given up";
  }
  EXPECT_EQ(kOtherMark, storageOfShadowCopy(db_, kCopyA));
  EXPECT_EQ(mark, storageOfShadowCopy(db_, kCopyB));
  // What to do, at every run the refusal lasts.
  EXPECT_EQ(8u, logged("if it is lost for good"));
  EXPECT_EQ(6u, logged("(said before)"));
}

// An installation from before storages were marked (no mark kept, the folder unmarked): the
// storage holding any of the rows' copies is theirs (ids are random), so a copy missing there is
// gone and retention goes on.
TEST_F(ShadowStorageGate, AnUnmarkedStorageHoldingAnyOfTheRowsCopiesIsTheirs) {
  EXPECT_FALSE(judge(listing(""), {}).speaks);
  EXPECT_FALSE(folderMarked()) << "a storage holding none of their copies is not marked";
  const ShadowStorageVerdict verdict = judge(listing(""), {kCopyA});
  EXPECT_TRUE(verdict.speaks);
  ASSERT_TRUE(folderMarked());
  EXPECT_EQ(markFolder(), keptShadowStorageMark(db_));
  EXPECT_EQ((std::set<std::string>{kCopyA, kCopyB}), verdict.judged);
}

// The shadow storage lost for good and new copies made on the folder left: the new rows rotate on
// the new storage while the rows of the old one wait, said with what to do; the old storage
// stays the one adopted while rows are on it.
TEST_F(ShadowStorageGate, RowsOfAStorageLostForGoodWaitWhileTheRestRotate) {
  ASSERT_EQ(0, db_.setSystemValue("shadow_storage_id", kOtherMark));
  const std::string mark = markFolder();
  ASSERT_TRUE(keepStorageOfShadowCopy(db_, kCopyB, mark));
  for (int run = 0; run < 2; ++run) {
    const ShadowStorageVerdict verdict = judge(listing(mark), {kCopyB});
    EXPECT_FALSE(verdict.speaks);
    EXPECT_EQ(std::set<std::string>{kCopyB}, verdict.judged);
    EXPECT_TRUE(verdict.speaksFor(records_[1]));
    EXPECT_FALSE(verdict.speaksFor(records_[0]));
  }
  EXPECT_EQ(kOtherMark, keptShadowStorageMark(db_));
  EXPECT_EQ(mark, storageOfShadowCopy(db_, kCopyB));
  EXPECT_EQ(1, told_);
  EXPECT_EQ(2u, logged("if it is lost for good, nothing needs doing"));
}

// A system database made anew meets a marked folder holding copies it does not name: it does
// not adopt it (an ERROR says whose they may be and what to do), and its own rows still rotate.
TEST_F(ShadowStorageGate, AFreshDatabaseDoesNotAdoptAFolderWithCopiesItDoesNotName) {
  const std::string mark = markFolder();
  records_ = {recordNaming(1, kCopyA)};
  ASSERT_TRUE(keepStorageOfShadowCopy(db_, kCopyA, mark));
  for (int run = 0; run < 2; ++run) {
    const ShadowStorageVerdict verdict = judge(listing(mark), {kCopyA, kCopyB});
    EXPECT_TRUE(verdict.speaks);
  }
  EXPECT_EQ("", keptShadowStorageMark(db_));
  EXPECT_EQ(2u, logged("another installation's"));
  EXPECT_EQ(1u, logged("(said before)"));
  EXPECT_EQ(1, told_);
}

// Makes every read of a copy's kept storage fail (an integer overflow SQLite raises as it reads
// the value), while the other system values read as before.
void failReadsOfCopyStorages(const std::string& database) {
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(database.c_str(), &db));
  char* error = nullptr;
  const int rc = sqlite3_exec(db,
                              "ALTER TABLE system_table RENAME TO system_table_kept;"
                              "CREATE VIEW system_table AS SELECT key, CASE WHEN key LIKE 'shadow_copy_storage:%' "
                              "THEN abs(-9223372036854775808) ELSE value END AS value FROM system_table_kept;",
                              nullptr, nullptr, &error);
  EXPECT_EQ(SQLITE_OK, rc) << (error != nullptr ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Copy B made on another storage, and the kept storages of the copies cannot be read: a listing
// of the adopted storage that lacks B judges nothing, nor is a damaged mark written again; each
// run says so, naming the system database, and the first one tells the run.
TEST_F(ShadowStorageGate, AStorageThatCannotBeReadJudgesNothing) {
  const std::string mark = markFolder();
  ASSERT_TRUE(judge(listing(mark), {kCopyA, kCopyB}).speaks);
  ASSERT_TRUE(keepStorageOfShadowCopy(db_, kCopyB, kOtherMark));
  ASSERT_NO_FATAL_FAILURE(failReadsOfCopyStorages(dir_.file("system-db.sqlite")));
  ASSERT_EQ(mark, keptShadowStorageMark(db_)) << "the other values must still read";

  for (int run = 0; run < 2; ++run) {
    const ShadowStorageVerdict verdict = judge(listing(mark), {kCopyA});
    EXPECT_FALSE(verdict.speaks);
    EXPECT_FALSE(verdict.read);
    EXPECT_TRUE(verdict.judged.empty()) << "B would be judged gone by the adopted storage";
  }
  const std::string markFile = folder_ + "/" + platform::kStorageMarkName;
  std::filesystem::remove(markFile);
  ASSERT_TRUE(testsupport::writeFile(markFile, ""));
  platform::vss::ListingCompleteness damaged = listing("");
  damaged.storageProblem = "the mark of the shadow folder '" + folder_ + "' cannot be read";
  damaged.storageMarkDamaged = true;
  EXPECT_FALSE(judge(damaged, {kCopyA, kCopyB}).speaks);
  std::string read;
  EXPECT_EQ(ERR_IO, platform::ReadStorageMark(folder_, &read)) << "the damaged mark was written again";
  EXPECT_EQ(3u, logged("cannot be read from the system database '" + dir_.file("system-db.sqlite") + "'"));
  EXPECT_GE(told_, 1);
}

struct DamagedMark {
  const char* name;
  void (*damage)(const std::string& path);
};

void PrintTo(const DamagedMark& damaged, std::ostream* out) { *out << damaged.name; }

class DamagedMarkGate : public ShadowStorageGate, public ::testing::WithParamInterface<DamagedMark> {
 protected:
  std::string markPath() const { return folder_ + "/" + platform::kStorageMarkName; }
  platform::vss::ListingCompleteness damagedListing() const {
    platform::vss::ListingCompleteness how = listing("");
    how.storageProblem = "the mark of the shadow folder '" + folder_ + "' cannot be read";
    how.storageMarkDamaged = true;
    return how;
  }
};

// Where the folder holds every copy the rows name, the damaged mark is written again, with the
// mark their copies were made on, and the listing speaks.
TEST_P(DamagedMarkGate, IsWrittenAgainWhereTheFolderHoldsEveryCopy) {
  const std::string mark = markFolder();
  ASSERT_TRUE(judge(listing(mark), {kCopyA, kCopyB}).speaks);
  std::filesystem::remove(markPath());
  GetParam().damage(markPath());
  EXPECT_TRUE(judge(damagedListing(), {kCopyA, kCopyB}).speaks);
  std::string read;
  EXPECT_EQ(ERR_OK, platform::ReadStorageMark(folder_, &read));
  EXPECT_EQ(mark, read);
  EXPECT_EQ(1u, logged("'" + markPath() + "' was damaged and is written again"));
}

// Where it does not, nothing changes, and every judgement names the file and what to do.
TEST_P(DamagedMarkGate, IsNamedWithWhatToDoWhereTheFolderLacksACopy) {
  const std::string mark = markFolder();
  ASSERT_TRUE(judge(listing(mark), {kCopyA, kCopyB}).speaks);
  std::filesystem::remove(markPath());
  GetParam().damage(markPath());
  for (int run = 0; run < 3; ++run) {
    const ShadowStorageVerdict verdict = judge(damagedListing(), {kCopyA});
    EXPECT_FALSE(verdict.speaks);
    EXPECT_TRUE(verdict.judged.empty());
  }
  EXPECT_EQ(3u, logged("mark '" + markPath() + "' is damaged"));
  EXPECT_EQ(3u, logged("Remove it: the agent marks the folder again"));
  EXPECT_EQ(1, told_);
  std::string read;
  EXPECT_EQ(ERR_IO, platform::ReadStorageMark(folder_, &read)) << "the damaged mark was changed";
}

const DamagedMark kDamagedMarks[] = {
    {"Empty", [](const std::string& path) { ASSERT_TRUE(testsupport::writeFile(path, "")); }},
    {"AFolder", [](const std::string& path) { ASSERT_EQ(0, mkdir(path.c_str(), 0700)); }},
    {"ALink", [](const std::string& path) { ASSERT_EQ(0, symlink("/etc/hostname", path.c_str())); }},
    {"Garbage", [](const std::string& path) { ASSERT_TRUE(testsupport::writeFile(path, std::string(200, 'x'))); }},
};

std::string damagedMarkName(const ::testing::TestParamInfo<DamagedMark>& damaged) { return damaged.param.name; }

INSTANTIATE_TEST_SUITE_P(Marks, DamagedMarkGate, ::testing::ValuesIn(kDamagedMarks), damagedMarkName);

}  // namespace shadow_storage_gate_test
