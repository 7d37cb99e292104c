// The real warden started by an administrator where another user planted something on the way
// to the data folder or in it (while it stood open, before the administrator closed it): the
// start never hangs, writes nothing where the plant leads, and says which entry it refused and
// why; an administrator's own link to a data folder moved elsewhere works.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/service/dir_service_files.h"
#include "platform/service/process_identity.h"
#include "tests/support/file_text.h"
#include "tests/support/other_user.h"
#include "tests/support/process.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/service_process_fixture.h"
#include "tests/warden/support/warden_program.h"

namespace data_folder_entries_test {
namespace {

using warden_test::RunResult;
namespace files = platform::dir_service_files;

constexpr const char kEntriesUuid[] = "3F8A2C61-5B9D-4E07-A1C4-7D2E6B9F0A35";
constexpr auto kEndLimit = std::chrono::seconds(30);
constexpr auto kPoll = std::chrono::milliseconds(20);
constexpr uid_t kForeignUid = 65534;
constexpr const char kOutsideText[] = "another install's own line\n";

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool isRegularOfRoot(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == 0;
}

class DataFolderEntries : public warden_test::ServiceProcessTest {
 protected:
  DataFolderEntries() : ServiceProcessTest("entries", kEntriesUuid) {}

  void SetUp() override {
    ServiceProcessTest::SetUp();
    if (::geteuid() != 0) GTEST_SKIP() << "only root can plant another user's entries";
    outside_ = dir_.file("outside");
    ASSERT_EQ(0, ::mkdir(outside_.c_str(), 0700));
    outside_file_ = outside_ + "/log.txt";
    ASSERT_TRUE(testsupport::writeFile(outside_file_, kOutsideText));
  }

  void setCommon(const std::string& common) {
    for (std::string& entry : env_) {
      if (entry.rfind("PROGRAMDATA=", 0) == 0) entry = "PROGRAMDATA=" + common;
    }
  }

  // `warden start` without reading log.txt after it, which may be a FIFO here.
  RunResult start() { return warden_test::runWithEnv({testsupport::kWardenProgram, "start"}, env_, dir_.path()); }

  std::string serviceOutput() const { return testsupport::readFile(manager_->OutputPlace(warden_test::kServiceName)); }

  // The process the manager spawned has ended, and the manager says the service stopped.
  void expectEnded() {
    platform::ProcessIdentity spawned;
    ASSERT_EQ(0, files::ReadPid(manager_->FilePath(warden_test::kServiceName, files::kPidSuffix), &spawned));
    EXPECT_TRUE(warden_test::waitUntil([&] { return warden_test::processEnded(spawned.pid); }, kEndLimit, kPoll));
    EXPECT_EQ(platform::ServiceState::kStopped, query().state);
  }

  void expectOutsideUntouched() {
    EXPECT_EQ(kOutsideText, testsupport::readFile(outside_file_));
    EXPECT_EQ(std::vector<std::string>{"log.txt"}, entriesOf(outside_));
  }

  static std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    for (const char* name : {"log.txt", "HarbrixAgent", "service-status", "service.lock", "system-db.sqlite"}) {
      if (exists(folder + "/" + name)) names.emplace_back(name);
    }
    return names;
  }

  // Root's own link to an entry that another user made in a sticky folder (as /tmp), leading
  // to `leads_to`: the chain an administrator could set up without seeing the second link.
  // The link is made by that user through setpriv where it can run, else given to them by root.
  std::string chainThroughTheirs(const std::string& leads_to) {
    const bool as_other = other_.unavailable().empty();
    const std::string sticky = (as_other ? other_.path() : dir_.path()) + "/sticky";
    if (!exists(sticky)) {
      EXPECT_EQ(0, ::mkdir(sticky.c_str(), 0700));
      EXPECT_EQ(0, ::chmod(sticky.c_str(), 01777));
    }
    theirs_ = sticky + "/theirs";
    ::unlink(theirs_.c_str());
    if (as_other) {
      std::string output;
      EXPECT_EQ(0, testsupport::runProgram(
                       other_.command(testsupport::findProgram("ln"), {"-s", leads_to, theirs_}), &output))
          << output;
    } else {
      EXPECT_EQ(0, ::symlink(leads_to.c_str(), theirs_.c_str()));
      EXPECT_EQ(0, ::lchown(theirs_.c_str(), kForeignUid, kForeignUid));
    }
    const std::string roots = dir_.file("roots-link");
    ::unlink(roots.c_str());
    EXPECT_EQ(0, ::symlink(theirs_.c_str(), roots.c_str()));
    return roots;
  }

  testsupport::OtherUserFolder other_;
  std::string outside_;
  std::string outside_file_;
  std::string theirs_;
};

// What stands at a file's name in the data folder, planted while the folder was open.
enum class Plant { kFifo, kLinkOutside, kForeignFile };

struct FileCase {
  const char* name;
  const char* file;
  Plant plant;
  bool starts;
  const char* why;  // for a start refused: the cause its output says
};

class PlantedDataFile : public DataFolderEntries, public ::testing::WithParamInterface<FileCase> {
 protected:
  void plant(const std::string& at, Plant how) {
    switch (how) {
      case Plant::kFifo:
        ASSERT_EQ(0, ::mkfifo(at.c_str(), 0666));
        break;
      case Plant::kLinkOutside:
        ASSERT_EQ(0, ::symlink(outside_file_.c_str(), at.c_str()));
        break;
      case Plant::kForeignFile:
        ASSERT_TRUE(testsupport::writeFile(at, "level=9\n"));
        ASSERT_EQ(0, ::chown(at.c_str(), kForeignUid, kForeignUid));
        break;
    }
  }
};

TEST_P(PlantedDataFile, NeverHangsNorWritesWhereItLeadsAndARefusalSaysWhy) {
  const FileCase& c = GetParam();
  ASSERT_EQ(0, ::mkdir(common_.c_str(), 0755));
  ASSERT_EQ(0, ::mkdir(data_.c_str(), 0755));
  const std::string at = data_ + "/" + c.file;
  plant(at, c.plant);
  ASSERT_EQ(0, warden("install").exit_status);

  const RunResult started = start();
  if (c.starts) {
    EXPECT_EQ(0, started.exit_status) << started.output << serviceOutput();
    EXPECT_EQ(0, warden("stop").exit_status);
  } else {
    EXPECT_NE(0, started.exit_status) << started.output;
    expectEnded();
    // Said by the service's output, or by its log that the start relays.
    const std::string said = started.output + serviceOutput();
    EXPECT_NE(std::string::npos, said.find("'" + at + "' is refused: " + c.why)) << said;
  }
  expectOutsideUntouched();
  if (c.plant == Plant::kForeignFile) {
    EXPECT_EQ("level=9\n", testsupport::readFile(at));
  }
  // A status is the service's own file after a start, whatever stood at its name.
  if (std::string(c.file) == "service-status") {
    EXPECT_TRUE(isRegularOfRoot(at));
  }
}

const FileCase kFileCases[] = {
    {"FifoAtTheLog", "log.txt", Plant::kFifo, false, "a FIFO stands at its name"},
    {"LinkAtTheLog", "log.txt", Plant::kLinkOutside, false, "a link stands at its name"},
    {"ForeignLog", "log.txt", Plant::kForeignFile, false, "it belongs to user 65534, not to this user (0)"},
    {"FifoAtTheLevels", "service.debug", Plant::kFifo, true, ""},
    {"LinkAtTheLevels", "service.debug", Plant::kLinkOutside, true, ""},
    {"ForeignLevels", "service.debug", Plant::kForeignFile, true, ""},
    {"FifoAtTheStatus", "service-status", Plant::kFifo, true, ""},
    {"LinkAtTheStatus", "service-status", Plant::kLinkOutside, true, ""},
    {"FifoAtTheStatusTemporary", "service-status.tmp", Plant::kFifo, true, ""},
    {"ForeignStatusTemporary", "service-status.tmp", Plant::kForeignFile, true, ""},
    {"FifoAtTheJournal", "system-db.sqlite-journal", Plant::kFifo, false, "a FIFO stands at its name"},
    {"ForeignWal", "system-db.sqlite-wal", Plant::kForeignFile, false, "it belongs to user 65534"},
    {"FifoAtTheShm", "log-db.sqlite-shm", Plant::kFifo, false, "a FIFO stands at its name"},
    {"LinkAtTheShm", "log-db.sqlite-shm", Plant::kLinkOutside, false, "a link stands at its name"},
};

INSTANTIATE_TEST_SUITE_P(Each, PlantedDataFile, ::testing::ValuesIn(kFileCases),
                         [](const ::testing::TestParamInfo<FileCase>& c) { return std::string(c.param.name); });

// Links on the way to the data folder, each made by root as an administrator would, leading to
// an entry another user made in a sticky folder.
TEST_F(DataFolderEntries, AnotherUsersLinkAfterRootsOwnIsRefusedAndNothingIsWrittenWhereItLeads) {
  // Another install's stopped data folder, and the folder only root may enter.
  const std::string other_common = dir_.file("other-install");
  const std::string other_data = other_common + "/HarbrixAgent";
  ASSERT_EQ(0, ::mkdir(other_common.c_str(), 0755));
  ASSERT_EQ(0, ::mkdir(other_data.c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(other_data + "/log.txt", kOutsideText));
  struct Case {
    const char* name;
    std::string leads_to;
  };
  const Case cases[] = {{"a root-only folder", outside_}, {"another install's common folder", other_common}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setCommon(chainThroughTheirs(c.leads_to));
    ASSERT_EQ(0, warden("install").exit_status);
    EXPECT_NE(0, start().exit_status);
    expectEnded();
    const std::string said = serviceOutput();
    EXPECT_NE(std::string::npos, said.find("'" + theirs_ + "' above it belongs to user 65534")) << said;
    expectOutsideUntouched();
    EXPECT_EQ(kOutsideText, testsupport::readFile(other_data + "/log.txt"));
    EXPECT_EQ(std::vector<std::string>{"log.txt"}, entriesOf(other_data));
    EXPECT_EQ(std::vector<std::string>{"HarbrixAgent"}, entriesOf(other_common));
    ASSERT_EQ(0, warden("uninstall").exit_status);
  }
}

// The same chain above the manager's folder: the registration is refused, made nowhere.
TEST_F(DataFolderEntries, AnotherUsersLinkAboveTheManagersFolderRefusesTheInstall) {
  for (std::string& entry : env_) {
    if (entry.rfind("WARDEN_SCM=", 0) == 0) entry = "WARDEN_SCM=dir:" + chainThroughTheirs(outside_) + "/scm";
  }
  const RunResult install = warden("install");
  EXPECT_NE(0, install.exit_status);
  EXPECT_NE(std::string::npos, install.output.find("'" + theirs_ + "' above it belongs to user 65534"))
      << install.output;
  expectOutsideUntouched();
  EXPECT_FALSE(exists(outside_ + "/scm"));
}

TEST_F(DataFolderEntries, ARelativeCommonFolderIsRefusedInWordsAndNothingIsMade) {
  const std::string relative = "relative-programdata-" + std::to_string(::getpid());
  setCommon(relative);
  ASSERT_EQ(0, warden("install").exit_status);
  EXPECT_NE(0, start().exit_status);
  expectEnded();
  const std::string said = serviceOutput();
  EXPECT_NE(std::string::npos, said.find("PROGRAMDATA ('" + relative + "') is not an absolute path")) << said;
  EXPECT_FALSE(exists("/" + relative));
  EXPECT_FALSE(exists(dir_.file(relative)));
}

// A data folder moved to a larger disk, reached through root's own link: it starts and its
// databases are where the link leads.
TEST_F(DataFolderEntries, RootsOwnLinkToAMovedDataFolderWorks) {
  const std::string moved = dir_.file("larger-disk");
  ASSERT_EQ(0, ::mkdir(moved.c_str(), 0755));
  ASSERT_EQ(0, ::symlink(moved.c_str(), common_.c_str()));
  ASSERT_EQ(0, warden("install").exit_status);
  const RunResult started = warden("start");
  ASSERT_EQ(0, started.exit_status) << started.output;
  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_TRUE(isRegularOfRoot(moved + "/HarbrixAgent/system-db.sqlite"));
  EXPECT_TRUE(isRegularOfRoot(moved + "/HarbrixAgent/log-db.sqlite"));
}

}  // namespace
}  // namespace data_folder_entries_test
