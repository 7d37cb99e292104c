#include "platform/files/framed_log.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/file_text.h"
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
  size_t whole = 0;
  EXPECT_EQ((std::vector<std::string>{"abc", "abc"}), platform::ReadFramedRecords(kFrameOfAbc + kFrameOfAbc, &whole));
  EXPECT_EQ(2 * kFrameOfAbc.size(), whole);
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

// What a torn or damaged write leaves at the end is cut off; every whole record before it is
// read as it was written, and what is appended after reads back whole.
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
    {"AHeaderWithoutAllItsBytes", platform::FrameRecord("a record cut short").substr(0, 14)},
    {"AChecksumThatDoesNotMatch", kFrameOfAbc.substr(0, 8) + "abd"},
    {"ALengthPastTheBound", std::string("\xFF\xFF\xFF\x7F\x00\x00\x00\x00xyz", 11)},
};
INSTANTIATE_TEST_SUITE_P(Table, FramedLogTorn, ::testing::ValuesIn(kTornCases),
                         [](const ::testing::TestParamInfo<TornCase>& param_info) { return param_info.param.name; });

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
  EXPECT_EQ(0, log.append("after", true));
  platform::FramedLog again(dir.file("log"), kLogBound);
  EXPECT_EQ((std::vector<std::string>{"kept", "after"}), OpenLog(again, &opened));
  EXPECT_FALSE(opened.cut);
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
  EXPECT_EQ(0, again.clear());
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

}  // namespace
