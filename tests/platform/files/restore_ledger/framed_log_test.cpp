#include "platform/files/restore_ledger/framed_log.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/restore_ledger/framed_log_format.h"
#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/starved_mount.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr size_t kLogBound = 4096;

// A frame written out by hand from the layout: length 3, then CRC-32C of the bytes
// 03 00 00 00 61 62 63 (0x551483F8, computed apart from our code), both little endian.
const std::string kFrameOfAbc("\x03\x00\x00\x00\xF8\x83\x14\x55"
                              "abc",
                              11);

std::vector<std::string> OpenLog(platform::FramedLog& log, platform::FramedLog::Opened* opened) {
  EXPECT_EQ(0, log.open(opened));
  return opened->records;
}

TEST(FramedLog, ARecordIsFramedByItsLengthAndChecksum) {
  EXPECT_TRUE(kFrameOfAbc == platform::FrameRecord("abc"));
  const platform::FramedRead read = platform::ReadFramedRecords(kFrameOfAbc + kFrameOfAbc);
  EXPECT_EQ((std::vector<std::string>{"abc", "abc"}), read.records);
  EXPECT_TRUE(read.damaged.empty());
  EXPECT_EQ(std::string::npos, read.torn);
}

TEST(FramedLog, RecordsAppendedComeBackInOrder) {
  testsupport::TempDir dir;
  platform::FramedLog log(dir.file("log"), kLogBound);
  platform::FramedLog::Opened opened;
  EXPECT_TRUE(OpenLog(log, &opened).empty());
  EXPECT_EQ(0, log.append("first", true));
  EXPECT_EQ(0, log.append(std::string("se\0cond", 7), false));
  EXPECT_EQ(0, log.append("", true));
  platform::FramedLog again(dir.file("log"), kLogBound);
  EXPECT_EQ((std::vector<std::string>{"first", std::string("se\0cond", 7), ""}), OpenLog(again, &opened));
  EXPECT_FALSE(opened.cut);
  struct stat st;
  ASSERT_EQ(0, lstat(dir.file("log").c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 07777);
}

// What a torn write leaves at the end (a last header cut short) is cut off; every whole record
// before it is read as it was written, and what is appended after reads back whole.
struct TornCase {
  const char* name;
  std::string tail;
};

void PrintTo(const TornCase& c, std::ostream* out) { *out << c.name; }

class FramedLogTorn : public ::testing::TestWithParam<TornCase> {};

TEST_P(FramedLogTorn, TheTornTailIsCutOffAndNothingIsReadShifted) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::writeFile(dir.file("log"), kFrameOfAbc + platform::FrameRecord("def") + GetParam().tail));
  platform::FramedLog log(dir.file("log"), kLogBound);
  platform::FramedLog::Opened opened;
  EXPECT_EQ((std::vector<std::string>{"abc", "def"}), OpenLog(log, &opened));
  EXPECT_TRUE(opened.cut);
  EXPECT_EQ(kFrameOfAbc.size() + platform::FrameRecord("def").size(), testsupport::readFile(dir.file("log")).size());
  EXPECT_EQ(0, log.append("ghi", true));
  platform::FramedLog again(dir.file("log"), kLogBound);
  EXPECT_EQ((std::vector<std::string>{"abc", "def", "ghi"}), OpenLog(again, &opened));
  EXPECT_FALSE(opened.cut);
}

const TornCase kTornCases[] = {
    {"HalfAHeader", std::string("\x05\x00\x00", 3)},
    {"AllButTheLastByteOfAHeader", platform::FrameRecord("a record cut short").substr(0, 7)},
};
INSTANTIATE_TEST_SUITE_P(Table, FramedLogTorn, ::testing::ValuesIn(kTornCases),
                         [](const ::testing::TestParamInfo<TornCase>& param_info) { return param_info.param.name; });

namespace framed_log_damage {

// A record whose checksum or length does not hold is damage, not a torn end, wherever it is (a
// length that runs past the end too: a write cut short and a flipped bit look alike there): it
// is named by its offset, the records after it are read from the next one well framed, the log
// as it was is kept aside for a look, and the log goes on with every record read.
struct DamagedCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> records;  // read
  std::vector<size_t> damaged;       // offsets named
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

std::string FlippedAt(std::string bytes, size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
  return bytes;
}

const std::string kThree = kFrameOfAbc + platform::FrameRecord("def") + platform::FrameRecord("ghi");

class FramedLogDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(FramedLogDamaged, ADamagedRecordIsNamedAndTheRecordsAfterItAreRead) {
  const platform::FramedRead read = platform::ReadFramedRecords(GetParam().bytes);
  EXPECT_EQ(GetParam().records, read.records);
  EXPECT_EQ(GetParam().damaged, read.damaged);
  EXPECT_EQ(std::string::npos, read.torn);

  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::writeFile(dir.file("log"), GetParam().bytes));
  platform::FramedLog log(dir.file("log"), kLogBound);
  platform::FramedLog::Opened opened;
  EXPECT_EQ(GetParam().records, OpenLog(log, &opened));
  EXPECT_EQ(GetParam().damaged, opened.damaged);
  EXPECT_FALSE(opened.cut);
  EXPECT_EQ(dir.file("log.damaged"), opened.set_aside);
  EXPECT_EQ(GetParam().bytes, testsupport::readFile(opened.set_aside)) << "kept as it was";
  EXPECT_EQ(std::vector<std::string>{dir.file("log.damaged")}, log.keptAside());
  EXPECT_EQ(0, log.append("jkl", true));
  platform::FramedLog again(dir.file("log"), kLogBound);
  std::vector<std::string> expected = GetParam().records;
  expected.push_back("jkl");
  EXPECT_EQ(expected, OpenLog(again, &opened));
  EXPECT_TRUE(opened.damaged.empty());
  EXPECT_TRUE(opened.set_aside.empty());
}

const DamagedCase kDamagedCases[] = {
    {"AFlippedByteInTheFirstRecord", FlippedAt(kThree, 9), {"def", "ghi"}, {0}},
    {"AFlippedChecksumInTheMiddle", FlippedAt(kThree, 11 + 5), {"abc", "ghi"}, {11}},
    {"ALengthThatRunsPastTheEndButRecordsFollow", FlippedAt(kThree, 1), {"def", "ghi"}, {0}},
    {"AChecksumThatDoesNotMatchAtTheEnd", kFrameOfAbc + platform::FrameRecord("def") + kFrameOfAbc.substr(0, 8) + "abd",
     {"abc", "def"}, {22}},
    {"ALengthPastTheBoundAtTheEnd",
     kFrameOfAbc + platform::FrameRecord("def") + std::string("\xFF\xFF\xFF\x7F\x00\x00\x00\x00xyz", 11),
     {"abc", "def"}, {22}},
    {"TwoDamagedRecords", FlippedAt(FlippedAt(kThree, 9), 30), {"def"}, {0, 22}},
    // The last length with a bit set runs past the end; its checksum still holds for the bytes to
    // the end, so the record itself is whole.
    {"ALastLengthWithABitSet", FlippedAt(kThree, 22 + 1), {"abc", "def", "ghi"}, {22}},
    {"ALastLengthWithABitSetAndItsPayloadDamaged", FlippedAt(FlippedAt(kThree, 22 + 1), 22 + 9), {"abc", "def"}, {22}},
    {"ALastRecordCutShortAfterItsHeader", kFrameOfAbc + platform::FrameRecord("def") +
                                              platform::FrameRecord("a record cut short").substr(0, 14),
     {"abc", "def"}, {22}},
};
INSTANTIATE_TEST_SUITE_P(Table, FramedLogDamaged, ::testing::ValuesIn(kDamagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& param_info) { return param_info.param.name; });

// A rewrite killed before its rename leaves its new file: the next open deletes it, and the log
// read is the one that kept the name.
TEST(FramedLog, ARewriteThatNeverTookTheNameGoesAtTheNextOpen) {
  testsupport::TempDir dir;
  ASSERT_TRUE(testsupport::writeFile(dir.file("log"), kFrameOfAbc));
  ASSERT_TRUE(testsupport::writeFile(dir.file("log.new"), platform::FrameRecord("half done")));
  platform::FramedLog log(dir.file("log"), kLogBound);
  platform::FramedLog::Opened opened;
  EXPECT_EQ(std::vector<std::string>{"abc"}, OpenLog(log, &opened));
  struct stat st;
  EXPECT_NE(0, lstat(dir.file("log.new").c_str(), &st));
  // Even when there is no log at all to open.
  ASSERT_TRUE(testsupport::writeFile(dir.file("none.new"), "x"));
  platform::FramedLog none(dir.file("none"), kLogBound);
  EXPECT_EQ(ENOENT, none.open(&opened, false));
  EXPECT_NE(0, lstat(dir.file("none.new").c_str(), &st));
}

}  // namespace framed_log_damage

// A write that fails half way (here the file size limit; a full disk does the same) is taken
// back whole: no part of it is left to be read.
TEST(FramedLog, AnAppendThatFailsHalfWayLeavesNothing) {
  testsupport::TempDir dir;
  platform::FramedLog log(dir.file("log"), kLogBound);
  platform::FramedLog::Opened opened;
  OpenLog(log, &opened);
  ASSERT_EQ(0, log.append("kept", true));
  const size_t before = log.size();
  struct rlimit old_limit;
  ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old_limit));
  void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit = old_limit;
  limit.rlim_cur = before + 10;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &limit));
  const int rc = log.append(std::string(100, 'x'), true);
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &old_limit));
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(EFBIG, rc);
  EXPECT_EQ(before, testsupport::readFile(dir.file("log")).size());
  // Unsure what the disk holds now: nothing more is added before the log is read again whole.
  EXPECT_FALSE(log.isOpen());
  EXPECT_EQ(EBADF, log.append("after", true));
  EXPECT_EQ(std::vector<std::string>{"kept"}, OpenLog(log, &opened));
  EXPECT_EQ(0, log.append("after", true));
  platform::FramedLog again(dir.file("log"), kLogBound);
  EXPECT_EQ((std::vector<std::string>{"kept", "after"}), OpenLog(again, &opened));
  EXPECT_FALSE(opened.cut);
}

// A record whose sync fails is not counted as written: the log is left closed, and nothing more
// is added before it has been read again whole (and written anew, synced: here without the
// record, which the disk never took).
TEST(FramedLog, ARecordWhoseSyncFailsIsNotCounted) {
  constexpr uint64_t kStarvedLogDisk = 64ull << 20;
  testsupport::TempDir dir;
  std::string why;
  const auto disk = testsupport::StarvedMount::Ext4(dir.file("ext4"), kStarvedLogDisk, &why);
  if (!disk) GTEST_SKIP() << why;
  platform::FramedLog log(disk->path() + "/log", kLogBound);
  platform::FramedLog::Opened opened;
  OpenLog(log, &opened);
  ASSERT_TRUE(disk->starve());
  EXPECT_NE(0, log.append("lost", true));
  EXPECT_EQ(0u, log.size());
  EXPECT_FALSE(log.isOpen());
  EXPECT_EQ(EBADF, log.append("more", true));
  EXPECT_TRUE(OpenLog(log, &opened).empty());
  EXPECT_TRUE(log.isOpen());
  EXPECT_EQ(0u, log.size());
  EXPECT_NE(0, log.append("again", true)) << "the disk still has no room";
  EXPECT_FALSE(log.isOpen());
}

// A rewrite whose rename went through but whose folder sync failed (strace makes the call fail):
// the log never goes on in the old file, which has no name any more; a record written there
// would be reported kept and never read. Every record the writer was told is kept is in the log.
TEST(FramedLog, ARewriteWhoseFolderSyncFailsLeavesNoRecordInTheOldFile) {
  if (!testsupport::haveProgram("strace") || *testsupport::kLedgerProbe == '\0' ||
      testsupport::runProgram({"strace", "-o", "/dev/null", "true"}) != 0) {
    GTEST_SKIP() << "strace cannot trace a program here";
  }
  testsupport::TempDir dir;
  const char* sanitizer = getenv("ASAN_OPTIONS");
  const std::string leaks = std::string(sanitizer == nullptr ? "" : sanitizer) + ":detect_leaks=0";
  // The folder's first sync is the log's making, its second the rewrite's.
  std::string output;
  ASSERT_EQ(0, testsupport::runProgram({"strace", "-E", "ASAN_OPTIONS=" + leaks, "-o", dir.file("strace.log"), "-P",
                                        dir.path(), "-e", "trace=fsync", "-e", "inject=fsync:error=EIO:when=2",
                                        testsupport::kLedgerProbe, dir.file("log")},
                                       &output));
  std::istringstream lines(output);
  std::vector<std::string> results;
  for (std::string line; std::getline(lines, line);) results.push_back(line);
  ASSERT_EQ(4u, results.size()) << output;
  EXPECT_EQ("open 0", results[0]);
  EXPECT_EQ("append one 0", results[1]);
  EXPECT_EQ("rewrite 5", results[2]) << "the folder's sync failed";
  EXPECT_NE("append two 0", results[3]) << "reported kept in a file without a name";
  platform::FramedLog log(dir.file("log"), kLogBound);
  platform::FramedLog::Opened opened;
  EXPECT_EQ(std::vector<std::string>{"one"}, OpenLog(log, &opened));
}

TEST(FramedLog, TheLogStaysWithinItsBound) {
  testsupport::TempDir dir;
  platform::FramedLog log(dir.file("log"), kLogBound);
  platform::FramedLog::Opened opened;
  OpenLog(log, &opened);
  const std::string record(1000, 'r');
  int rc = 0;
  int appended = 0;
  while ((rc = log.append(record, false)) == 0) ++appended;
  EXPECT_EQ(EFBIG, rc);
  EXPECT_EQ(4, appended);
  EXPECT_LE(testsupport::readFile(dir.file("log")).size(), kLogBound);
  EXPECT_EQ(0, log.rewrite({"one", "two"}));
  EXPECT_EQ(0, log.append("three", true));
  platform::FramedLog again(dir.file("log"), kLogBound);
  EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), OpenLog(again, &opened));
  EXPECT_EQ(0, again.clear(true));
  platform::FramedLog cleared(dir.file("log"), kLogBound);
  EXPECT_TRUE(OpenLog(cleared, &opened).empty());
  EXPECT_EQ(0, cleared.remove());
  EXPECT_EQ(ENOENT, cleared.open(&opened, false));
}

// Anything but a regular file within the bound is never opened for reading nor followed: it is
// set aside under another name as it is, and a new, empty log begins.
struct RefusedCase {
  const char* name;
  int (*make)(const std::string& path, const std::string& other);  // 0 when made
  mode_t type;  // what stays under the name it is set aside as
};

int MakeLink(const std::string& path, const std::string& other) { return symlink(other.c_str(), path.c_str()); }
int MakeFifo(const std::string& path, const std::string&) { return mkfifo(path.c_str(), 0600); }
int MakeFolder(const std::string& path, const std::string&) { return mkdir(path.c_str(), 0700); }
// Two GiB, sparse: what is read of it would have to be held.
int MakeHugeFile(const std::string& path, const std::string&) {
  return testsupport::writeFile(path, "x") ? truncate(path.c_str(), 2ll << 30) : -1;
}

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class FramedLogRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(FramedLogRefused, AnythingButAFileOfItsBoundIsSetAsideUnread) {
  testsupport::TempDir dir;
  const std::string path = dir.file("log");
  const std::string other = dir.file("elsewhere");
  ASSERT_TRUE(testsupport::writeFile(other, platform::FrameRecord("not mine")));
  ASSERT_EQ(0, GetParam().make(path, other));
  platform::FramedLog log(path, kLogBound);
  platform::FramedLog::Opened opened;
  EXPECT_TRUE(OpenLog(log, &opened).empty());
  EXPECT_EQ(path + ".refused", opened.set_aside);
  struct stat st;
  ASSERT_EQ(0, lstat(opened.set_aside.c_str(), &st));
  EXPECT_EQ(GetParam().type, st.st_mode & S_IFMT);
  ASSERT_EQ(0, lstat(path.c_str(), &st));
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(0, st.st_size);
  EXPECT_EQ(0, log.append("new", true));
  EXPECT_EQ(platform::FrameRecord("not mine"), testsupport::readFile(other)) << "a link is never followed";
  // A second refusal takes the next name.
  ASSERT_EQ(0, unlink(path.c_str()));
  ASSERT_EQ(0, symlink(other.c_str(), path.c_str()));
  platform::FramedLog again(path, kLogBound);
  EXPECT_TRUE(OpenLog(again, &opened).empty());
  EXPECT_EQ(path + ".refused-1", opened.set_aside);
}

const RefusedCase kRefusedCases[] = {{"Link", MakeLink, S_IFLNK},
                                     {"Fifo", MakeFifo, S_IFIFO},
                                     {"Folder", MakeFolder, S_IFDIR},
                                     {"HugeFile", MakeHugeFile, S_IFREG}};
INSTANTIATE_TEST_SUITE_P(Table, FramedLogRefused, ::testing::ValuesIn(kRefusedCases),
                         [](const ::testing::TestParamInfo<RefusedCase>& param_info) { return param_info.param.name; });

// A log found damaged or refused again and again keeps only its newest few copies, each under a
// number past the last, the oldest deleted: it opens every time, a hundred times and more.
struct AgainCase {
  const char* name;
  const char* suffix;
  bool damaged;  // damaged records; else a FIFO in its place
};

void PrintTo(const AgainCase& c, std::ostream* out) { *out << c.name; }

class FramedLogAgain : public ::testing::TestWithParam<AgainCase> {};

TEST_P(FramedLogAgain, KeepsTheNewestCopiesAndOpensEveryTime) {
  constexpr int kTimes = 105;
  testsupport::TempDir dir;
  const std::string path = dir.file("log");
  const auto kept_as = [&](int number) {
    return path + GetParam().suffix + (number == 0 ? std::string() : "-" + std::to_string(number));
  };
  for (int i = 0; i < kTimes; ++i) {
    if (GetParam().damaged) {
      ASSERT_TRUE(testsupport::writeFile(path, framed_log_damage::FlippedAt(framed_log_damage::kThree, platform::framed_log::kHeaderBytes + 1)));
    } else {
      unlink(path.c_str());
      ASSERT_EQ(0, mkfifo(path.c_str(), 0600));
    }
    platform::FramedLog log(path, kLogBound);
    platform::FramedLog::Opened opened;
    ASSERT_EQ(0, log.open(&opened)) << "time " << i;
    EXPECT_EQ(kept_as(i), opened.set_aside);
    EXPECT_EQ(0, log.append("new", true));
  }
  std::vector<std::string> newest;
  for (int i = kTimes - static_cast<int>(platform::FramedLog::kKeptAside); i < kTimes; ++i) newest.push_back(kept_as(i));
  EXPECT_EQ(newest, platform::FramedLog(path, kLogBound).keptAside());
}

const AgainCase kAgainCases[] = {{"Damaged", platform::FramedLog::kDamagedSuffix, true},
                                 {"Refused", platform::FramedLog::kSetAsideSuffix, false}};
INSTANTIATE_TEST_SUITE_P(Table, FramedLogAgain, ::testing::ValuesIn(kAgainCases),
                         [](const ::testing::TestParamInfo<AgainCase>& param_info) { return param_info.param.name; });

}  // namespace
