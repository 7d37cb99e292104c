// What a ledger of hidden names that cannot be read as the ledger still names is given back by
// the real warden program at its start: a folder a killed restore set aside, recorded in a ledger
// that was then put behind a link, grew past its bound, or had a record or the last record's
// length damaged. The folder comes back (under its name where its record can be read, else under
// a visible name), the copy of the ledger goes, and the run ends complete. While it cannot be
// given back, the copy stays, and the error and the server's warning name the drive's folder
// and what to do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/hidden/framed_log.h"
#include "platform/files/hidden/framed_log_format.h"
#include "platform/files/hidden/hidden_names.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"
#include "tests/warden/support/polling.h"

namespace restore_e2e {
namespace salvage_e2e {

constexpr uint64_t kSalvageTaskId = 140;
constexpr char kLedgerFile[] = "restore-hidden-names";

// What happened to the ledger after the folder was set aside.
struct SalvageCase {
  const char* name;
  // Changes the ledger `ledger` (its record of the folder at offset `record`); `outside` is a
  // folder apart from the data folder.
  void (*change)(const std::string& ledger, size_t record, const std::string& outside);
  const char* comes_back_as;  // the name the folder is given back under
};

void PrintTo(const SalvageCase& c, std::ostream* out) { *out << c.name; }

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

class RestoreSalvageE2E : public RestoreE2E {
 protected:
  std::string ledger() const { return data_ + "/" + kLedgerFile; }

  // "docs" of the drive set aside under a hidden name, recorded as a restore records it before a
  // kill; the offset of its record.
  // In the drive's folder `relative` ("" for the drive's own).
  size_t setAsideDocs(const std::string& relative = "") {
    std::filesystem::create_directories(data_);
    const std::string at = relative.empty() ? drive_.path() : drive_.file(relative);
    std::filesystem::create_directories(at);
    EXPECT_EQ(0, ::mkdir((at + "/docs").c_str(), 0755));
    EXPECT_TRUE(testsupport::writeFile(at + "/docs/keep.txt", "keep"));
    platform::HiddenNameLedger hidden(ledger());
    hidden.setTask(kSalvageTaskId);
    platform::UniqueFd folder(::open(at.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string name;
    EXPECT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_.path(), relative}, "docs", 0, 0, &name,
                                       platform::HiddenKind::kSetAside));
    EXPECT_EQ(0, ::rename((at + "/docs").c_str(), (at + "/" + name).c_str()));
    return 0;
  }
};

class RestoreLedgerSalvage : public RestoreSalvageE2E, public ::testing::WithParamInterface<SalvageCase> {};

TEST_P(RestoreLedgerSalvage, TheFolderComesBackAndTheRunEndsComplete) {
  const size_t record = setAsideDocs();
  GetParam().change(ledger(), record, outside_.path());
  ASSERT_EQ(0, ::mkdir(drive_.file("b").c_str(), 0755));
  serve("new.txt", "new");
  startWith(script({restoreTask(kSalvageTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kSalvageTaskId)) << "nothing is hidden any more";
  EXPECT_EQ("new", testsupport::readFile(drive_.file("b/new.txt")));
  EXPECT_EQ("keep", testsupport::readFile(drive_.file(std::string(GetParam().comes_back_as) + "/keep.txt")));
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive_.path()));
  EXPECT_TRUE(platform::FramedLog(ledger(), platform::kMaxLedgerBytes).keptAside().empty()) << "the copy went";
  bool told = false;
  for (const auto& warning : restoreWarnings()) {
    told = told || warning.first == std::string("C:\\") + GetParam().comes_back_as;
  }
  EXPECT_TRUE(told) << "the folder given back is said";
  EXPECT_EQ(std::string::npos, dataLog().find("could not be salvaged"));
  finish();
}

const SalvageCase kSalvageCases[] = {
    {"Link", PutBehindALink, "name unknown (kept by restore)"},
    {"Oversized", GrowPastTheBound, "docs"},
    {"DamagedRecord", DamageARecord, "docs"},
    {"DamagedLastLength", SetABitOfTheLastLength, "docs"},
};
INSTANTIATE_TEST_SUITE_P(Table, RestoreLedgerSalvage, ::testing::ValuesIn(kSalvageCases),
                         [](const ::testing::TestParamInfo<SalvageCase>& param_info) { return param_info.param.name; });

// The drive's folder cannot be changed (immutable) when the ledger is behind a link: the folder
// set aside cannot be given back, so the copy stays; the run ends in error with an error line
// and a warning to the server that name the folder to look in and what to do. Once the folder
// can be changed again, the next start gives it back and the copy goes.
TEST_F(RestoreSalvageE2E, ACopyThatCannotBeSalvagedYetSaysWhereToLook) {
  if (!testsupport::haveProgram("chattr")) GTEST_SKIP() << "chattr is missing";
  setAsideDocs();
  PutBehindALink(ledger(), 0, outside_.path());
  ASSERT_EQ(0, ::mkdir(drive_.file("b").c_str(), 0755));
  if (testsupport::runProgram({"chattr", "+i", drive_.path()}) != 0) {
    GTEST_SKIP() << "the immutable flag cannot be set here";
  }
  serve("new.txt", "new");
  startWith(script({restoreTask(kSalvageTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")"));
  const bool completed = waitForRequests("check_complete", 1);
  const std::string log = dataLog();
  const std::vector<std::pair<int, Json::Value>> entries = activity();
  EXPECT_EQ(0, testsupport::runProgram({"chattr", "-i", drive_.path()}));
  ASSERT_TRUE(completed);
  EXPECT_EQ("error", completion(kSalvageTaskId));
  const std::string copy = ledger() + platform::FramedLog::kSetAsideSuffix;
  EXPECT_NE(std::string::npos, log.find("kept as '" + copy + "' could not be salvaged yet: entries a restore set "
                                        "aside may still be hidden in 'C:\\'; look there for entries named "
                                        "'.harbrix-restore-...' and rename each back"));
  bool warned = false;
  for (const auto& entry : entries) {
    if (entry.second["ledger"].asString() != copy) continue;
    warned = entry.second["folders"].size() == 1 && entry.second["folders"][0].asString() == "C:\\";
    EXPECT_NE(std::string::npos, entry.second["message"].asString().find("rename each back"));
  }
  EXPECT_TRUE(warned) << "the warning names the drive's folder";
  EXPECT_EQ(1u, hiddenNames(drive_.path()).size()) << "still hidden";

  crashService();
  waitForCrash();
  restartAfterCrash();
  EXPECT_TRUE(warden_test::waitUntil([&] { return hiddenNames(drive_.path()).empty(); }, kWait, kStep));
  EXPECT_EQ("keep", testsupport::readFile(drive_.file("name unknown (kept by restore)/keep.txt")));
  EXPECT_TRUE(platform::FramedLog(ledger(), platform::kMaxLedgerBytes).keptAside().empty()) << "the copy went";
  finish();
}

// The only record of a folder set aside in C:\\r\\sub is lost with the ledger: a FIFO in its place,
// a cut in its payload (which reads as a torn end), or one flipped byte. Every drive is walked at
// the start, the folder comes back beside its old name, the copy goes, and the run ends complete.
void MakeAFifo(const std::string& ledger, size_t, const std::string&) {
  ASSERT_EQ(0, ::unlink(ledger.c_str()));
  ASSERT_EQ(0, ::mkfifo(ledger.c_str(), 0600));
}

void CutInThePayload(const std::string& ledger, size_t record, const std::string&) {
  std::string bytes = testsupport::readFile(ledger);
  bytes.resize(record + platform::framed_log::kHeaderBytes + 5);
  ASSERT_TRUE(testsupport::writeFile(ledger, bytes));
}

void FlipAByteOfItsOnlyRecord(const std::string& ledger, size_t record, const std::string&) {
  std::string bytes = testsupport::readFile(ledger);
  bytes[record + platform::framed_log::kHeaderBytes + 4] ^= 0x01;
  ASSERT_TRUE(testsupport::writeFile(ledger, bytes));
}

class RestoreLostRecordCases : public RestoreSalvageE2E, public ::testing::WithParamInterface<SalvageCase> {};

TEST_P(RestoreLostRecordCases, TheFolderComesBackFromAWalkOfTheDrive) {
  const size_t record = setAsideDocs("r/sub");
  GetParam().change(ledger(), record, outside_.path());
  ASSERT_EQ(0, ::mkdir(drive_.file("b").c_str(), 0755));
  serve("new.txt", "new");
  startWith(script({restoreTask(kSalvageTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("complete", completion(kSalvageTaskId)) << "nothing is hidden any more";
  EXPECT_EQ("keep", testsupport::readFile(drive_.file(std::string("r/sub/") + GetParam().comes_back_as + "/keep.txt")));
  EXPECT_EQ(std::vector<std::string>{}, hiddenNames(drive_.file("r/sub")));
  EXPECT_TRUE(platform::FramedLog(ledger(), platform::kMaxLedgerBytes).keptAside().empty()) << "the copy went";
  EXPECT_NE(std::string::npos, dataLog().find("The drive 'C:\\' was walked whole"));
  finish();
}

const SalvageCase kLostCases[] = {
    {"Fifo", MakeAFifo, "name unknown (kept by restore)"},
    {"CutInThePayload", CutInThePayload, "name unknown (kept by restore)"},
    {"FlippedByteInItsOnlyRecord", FlipAByteOfItsOnlyRecord, "name unknown (kept by restore)"},
};
INSTANTIATE_TEST_SUITE_P(Table, RestoreLostRecordCases, ::testing::ValuesIn(kLostCases),
                         [](const ::testing::TestParamInfo<SalvageCase>& param_info) { return param_info.param.name; });

// A drive of the machine not there (E:) cannot be walked: the copy stays, and each run ends in
// error with a warning naming the drive not walked yet; once it is there, the next start walks it
// alone and the copy goes.
TEST_F(RestoreSalvageE2E, RunsEndInErrorNamingTheDrivesNotYetWalked) {
  setAsideDocs("r");
  FlipAByteOfItsOnlyRecord(ledger(), 0, outside_.path());
  const std::string away = outside_.file("E");
  ASSERT_TRUE(testsupport::writeFile(dir_.file("machine.json"), R"({"disks": [], "drives": {"C": ")" + drive_.path() +
                                                                     R"(", "E": ")" + away + R"("}})"));
  ASSERT_EQ(0, ::mkdir(drive_.file("b").c_str(), 0755));
  serve("new.txt", "new");
  startWith(script({restoreTask(kSalvageTaskId, "C:\\b", "overwrite")}, R"("compression": "raw")"));
  ASSERT_TRUE(waitForRequests("check_complete", 1));
  EXPECT_EQ("error", completion(kSalvageTaskId));
  EXPECT_EQ("keep", testsupport::readFile(drive_.file("r/name unknown (kept by restore)/keep.txt")))
      << "what the drive walked held is given back at once";
  EXPECT_FALSE(platform::FramedLog(ledger(), platform::kMaxLedgerBytes).keptAside().empty()) << "the copy stays";
  bool named = false;
  for (const auto& entry : activity()) {
    const Json::Value& drives = entry.second["drives_not_walked"];
    named = named || (drives.size() == 1 && drives[0].asString() == "E:\\");
  }
  EXPECT_TRUE(named) << "the warning names the drive not walked yet";
  EXPECT_NE(std::string::npos, dataLog().find("The drive 'E:\\' could not be walked whole"));

  ASSERT_EQ(0, ::mkdir(away.c_str(), 0755));
  crashService();
  waitForCrash();
  restartAfterCrash();
  EXPECT_TRUE(warden_test::waitUntil(
      [&] { return platform::FramedLog(ledger(), platform::kMaxLedgerBytes).keptAside().empty(); }, kWait, kStep))
      << "the copy goes once every drive is walked";
  finish();
}

}  // namespace salvage_e2e
}  // namespace restore_e2e
