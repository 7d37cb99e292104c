// Whatever happens to the restore's ledger, the real warden program hides nothing: a folder a
// killed restore set aside stands under its visible kept name ("docs (kept by restore)") and
// stays there, whole, when the ledger is then put behind a link, grown past its bound, replaced by
// a FIFO, cut at a record's boundary or inside one, damaged, deleted, or damaged while the folder's
// drive is away; where its record can still be read, it gets its name back. A ledger set aside is
// said once (a WARNING and a warning to the server naming "(kept by restore" to search for), and
// the run ends complete: nothing is walked, and nothing waits on it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/restore_ledger/framed_log.h"
#include "platform/files/restore_ledger/framed_log_format.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/restore/e2e/kill_at_call.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace lost_ledger_e2e {

constexpr uint64_t kSalvageTaskId = 140;
constexpr char kLedgerFile[] = "restore-hidden-names";
constexpr char kKept[] = "docs (kept by restore)";

// What happened to the ledger after the folder was set aside.
struct LostCase {
  const char* name;
  // Changes the ledger `ledger` (its record of the folder at offset `record`); `outside` is a
  // folder apart from the data folder.
  void (*change)(const std::string& ledger, size_t record, const std::string& outside);
  const char* found_as;  // the name the folder stands under at the end
  bool said;             // the ledger is said set aside
  bool lost = false;     // its records are said lost, with what to search for
};

void PrintTo(const LostCase& c, std::ostream* out) { *out << c.name; }

void PutBehindALink(const std::string& ledger, size_t, const std::string& outside) {
  const std::string moved = outside + "/ledger";
  ASSERT_EQ(0, ::rename(ledger.c_str(), moved.c_str()));
  ASSERT_EQ(0, ::symlink(moved.c_str(), ledger.c_str()));
}

void GrowPastTheBound(const std::string& ledger, size_t, const std::string&) {
  std::string bytes = testsupport::readFile(ledger);
  const std::string filler = platform::FrameRecord(std::string(platform::framed_log::kMaxRecordBytes / 2, 'f'));
  while (bytes.size() <= platform::kMaxLedgerBytes) bytes += filler;
  ASSERT_TRUE(testsupport::writeFile(ledger, bytes));
}

void DamageARecord(const std::string& ledger, size_t, const std::string&) {
  std::string bytes = platform::FrameRecord(std::string(40, 'd')) + testsupport::readFile(ledger);
  bytes[platform::framed_log::kHeaderBytes + 1] ^= 0x01;
  ASSERT_TRUE(testsupport::writeFile(ledger, bytes));
}

void SetABitOfTheLastLength(const std::string& ledger, size_t record, const std::string&) {
  std::string bytes = testsupport::readFile(ledger);
  bytes[record + platform::framed_log::kLengthOffset + 1] ^= 0x20;
  ASSERT_TRUE(testsupport::writeFile(ledger, bytes));
}

void MakeAFifo(const std::string& ledger, size_t, const std::string&) {
  ASSERT_EQ(0, ::unlink(ledger.c_str()));
  ASSERT_EQ(0, ::mkfifo(ledger.c_str(), 0600));
}

void CutInThePayload(const std::string& ledger, size_t record, const std::string&) {
  std::string bytes = testsupport::readFile(ledger);
  bytes.resize(record + platform::framed_log::kHeaderBytes + 5);
  ASSERT_TRUE(testsupport::writeFile(ledger, bytes));
}

void CutAtTheRecordsStart(const std::string& ledger, size_t record, const std::string&) {
  std::string bytes = testsupport::readFile(ledger);
  bytes.resize(record);
  ASSERT_TRUE(testsupport::writeFile(ledger, bytes));
}

void FlipAByteOfItsOnlyRecord(const std::string& ledger, size_t record, const std::string&) {
  std::string bytes = testsupport::readFile(ledger);
  bytes[record + platform::framed_log::kHeaderBytes + 4] ^= 0x01;
  ASSERT_TRUE(testsupport::writeFile(ledger, bytes));
}

void Delete(const std::string& ledger, size_t, const std::string&) { ASSERT_EQ(0, ::unlink(ledger.c_str())); }

class RestoreLostLedgerE2E : public RestoreE2E {
 protected:
  std::string ledger() const { return data_ + "/" + kLedgerFile; }

  // "docs" of the folder `root`/`relative` set aside under its kept name, recorded as a restore
  // records it before a kill; the offset of its record.
  size_t setAsideDocs(const std::string& root, const std::string& relative = "") {
    std::filesystem::create_directories(data_);
    const std::string at = relative.empty() ? root : root + "/" + relative;
    std::filesystem::create_directories(at);
    EXPECT_EQ(0, ::mkdir((at + "/docs").c_str(), 0755));
    EXPECT_TRUE(testsupport::writeFile(at + "/docs/keep.txt", "keep"));
    platform::PlacementLedger hidden(ledger());
    hidden.setTask(kSalvageTaskId);
    platform::UniqueFd folder(::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string name;
    EXPECT_EQ(0, hidden.reserveStandIn(folder.get(), {root, relative}, "docs", 0, 0, &name,
                                       platform::LedgerRecordKind::kSetAside));
    EXPECT_EQ(kKept, name);
    EXPECT_EQ(0, ::rename((at + "/docs").c_str(), (at + "/" + name).c_str()));
    return 0;
  }
  // Whether the service said, once, that the ledger was set aside and what to search for.
  void expectSaidOnce() {
    size_t warnings = 0;
    for (const auto& entry : activity()) {
      if (entry.second["message"].asString().find("(kept by restore") != std::string::npos) ++warnings;
    }
    EXPECT_EQ(1u, warnings) << "the server hears it once";
    const std::string log = dataLog();
    const std::string line = "it is set aside as";
    EXPECT_NE(std::string::npos, log.find(line));
    EXPECT_EQ(log.find(line), log.rfind(line)) << "said once";
  }
};

class RestoreLostLedgerCases : public RestoreLostLedgerE2E, public ::testing::WithParamInterface<LostCase> {};

TEST_P(RestoreLostLedgerCases, TheFolderStaysVisibleAndTheRunEndsComplete) {
  const size_t record = setAsideDocs(drive_.path(), "r");
  GetParam().change(ledger(), record, outside_.path());
  ASSERT_EQ(0, ::mkdir(drive_.file("b").c_str(), 0755));
  serve("new.txt", "new");
  startWith(script({restoreTask(kSalvageTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kSalvageTaskId)) << "nothing was hidden";
  EXPECT_EQ("new", testsupport::readFile(drive_.file("b/new.txt")));
  EXPECT_EQ("keep", testsupport::readFile(drive_.file(std::string("r/") + GetParam().found_as + "/keep.txt")));
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive_.path()));
  if (GetParam().said) expectSaidOnce();
  const std::string lost_line = "what it recorded there is not known";
  const std::string log = dataLog();
  EXPECT_EQ(GetParam().lost, log.find(lost_line) != std::string::npos) << log;
  EXPECT_EQ(log.find(lost_line), log.rfind(lost_line)) << "said once";
  EXPECT_EQ(std::string::npos, dataLog().find("walked")) << "no drive is walked";
  finish();
}

const LostCase kLostCases[] = {
    {"Link", PutBehindALink, kKept, true},
    {"Oversized", GrowPastTheBound, kKept, true},
    {"Fifo", MakeAFifo, kKept, true},
    {"DamagedRecordBeforeIt", DamageARecord, "docs", true},
    {"DamagedLastLength", SetABitOfTheLastLength, "docs", true},
    {"FlippedByteInItsOnlyRecord", FlipAByteOfItsOnlyRecord, kKept, true},
    {"CutInThePayload", CutInThePayload, kKept, false},
    {"CutAtTheRecordsStart", CutAtTheRecordsStart, kKept, false, true},
    {"Deleted", Delete, kKept, false, true},
};
INSTANTIATE_TEST_SUITE_P(Table, RestoreLostLedgerCases, ::testing::ValuesIn(kLostCases),
                         [](const ::testing::TestParamInfo<LostCase>& param_info) { return param_info.param.name; });

// The ledger damaged while the drive E: that holds the folder is away: nothing stands at its place
// to act on, the run ends complete, and once E: is back the folder is there, whole and visible.
TEST_F(RestoreLostLedgerE2E, ADamagedLedgerWhileTheDriveIsAwayLeavesTheFolderVisible) {
  std::string why;
  const std::string place = outside_.file("e");
  ASSERT_EQ(0, ::mkdir(place.c_str(), 0755));
  auto drive = testsupport::ScratchMount::Tmpfs(place, 16ull << 20, &why);
  if (!drive) GTEST_SKIP() << why;
  ASSERT_TRUE(testsupport::writeFile(dir_.file("machine.json"), R"({"disks": [], "drives": {"C": ")" + drive_.path() +
                                                                   R"(", "E": ")" + place + R"("}})"));
  const size_t record = setAsideDocs(place, "r");
  FlipAByteOfItsOnlyRecord(ledger(), record, outside_.path());
  ASSERT_TRUE(drive->unmount());
  ASSERT_EQ(0, ::mkdir(drive_.file("b").c_str(), 0755));
  serve("new.txt", "new");
  startWith(script({restoreTask(kSalvageTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kSalvageTaskId));
  expectSaidOnce();
  EXPECT_TRUE(testsupport::folderNames(place).empty()) << "nothing made where the drive was";
  crashService();
  waitForCrash();
  ASSERT_TRUE(drive->mountAgain());
  restartAfterCrash();
  EXPECT_EQ("keep", testsupport::readFile(place + "/r/" + kKept + "/keep.txt"));
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(place));
  finish();
}

// Killed as a file assembled in the agent's staging folder on another file system was to replace
// the file at its name, and the ledger then put behind a link: set aside, with the staging folder's record in it.
// The rerun into that folder leaves the staging folder as it is, for nothing that anyone could not
// copy proves it the agent's, and the note of the ledger set aside names its form.
TEST_F(RestoreLostLedgerE2E, AStagingFolderWhoseRecordWasLostStaysAtTheRerun) {
  std::string why;
  const std::string place = drive_.file("t");
  ASSERT_EQ(0, ::mkdir(place.c_str(), 0755));
  auto tmpfs = testsupport::ScratchMount::Tmpfs(place, 16ull << 20, &why);
  if (!tmpfs) GTEST_SKIP() << why;
  // A file the backup's replaces: assembled under a name of its own first, in a staging folder.
  ASSERT_TRUE(testsupport::writeFile(place + "/docs", "old"));
  serve("docs", "new");
  startWith(script({restoreTask(kSalvageTaskId, "C:\\t", "overwrite")}, R"("compression": "raw")",
                   R"("restore/get_file": {"hold": true, "times": 1})"));
  ASSERT_TRUE(server_->waitForHeld(1, kWait)) << "the download never came";
  KillAtCall killer;
  why = killer.attach(servicePid(), "renameat", "docs", dir_.file("strace.log"));
  if (!why.empty()) GTEST_SKIP() << why;
  server_->releaseAll();
  waitForCrash();
  ASSERT_EQ(1u, hiddenNames(place).size()) << "killed with the staging folder left";
  PutBehindALink(ledger(), 0, outside_.path());

  restartAfterCrash();
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kSalvageTaskId));
  EXPECT_EQ("new", testsupport::readFile(place + "/docs"));
  EXPECT_EQ(1u, hiddenNames(place).size()) << "the staging folder left stays where it was";
  EXPECT_NE(std::string::npos, dataLog().find("a folder named '.harbrix-restore-' and 16 hex digits"));
  finish();
}

}  // namespace lost_ledger_e2e
}  // namespace restore_e2e
