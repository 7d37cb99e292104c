// A restore never writes into the agent's data folder, nor replaces a folder that holds it: the
// entry fails (6006, access denied in the log) and the ledger of hidden names stays as it was,
// whether the path names the data folder by its own name, through a link or through a bind mount,
// or names a folder above it that a file would replace. An entry whose way cannot be read is
// refused too: it might lead there. An entry beside it is restored as ever.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>

#include "common/activity/log_type.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/agent_fixture.h"
#include "warden/engine/restore/restore_entry_report.h"
#include "warden/engine/restore/restore_file_writer.h"

namespace restore_data_folder_test {
namespace {

constexpr uint64_t kTaskId = 43;
// The data folder, two folders below the drive's.
constexpr char kDataPath[] = "A/B/HarbrixAgent";
constexpr char kNeverWords[] = "which a restore never";
constexpr char kUnreadWords[] = "cannot be read";
constexpr size_t kTooLongName = 300;
constexpr char kRestored[] = "restored bytes";

enum class Way { kOwnName, kLink, kBindMount };

struct DataFolderCase {
  const char* name;
  Way way;           // how the drive reaches the data folder
  const char* path;  // the entry, below the drive; nullptr: one below a name too long to be looked at
  bool is_dir;
  bool refused;
  const char* said = kNeverWords;  // the log's words where it is refused
};

void PrintTo(const DataFolderCase& c, std::ostream* out) { *out << c.name; }

class RestoreDataFolder : public agent_test::AgentTest, public ::testing::WithParamInterface<DataFolderCase> {
 protected:
  void SetUp() override {
    AgentTest::SetUp();
    data_ = programData_.file(kDataPath);
    ASSERT_EQ(0, mkdir(programData_.file("A").c_str(), 0755));
    ASSERT_EQ(0, mkdir(programData_.file("A/B").c_str(), 0755));
    ASSERT_EQ(0, mkdir(data_.c_str(), 0700));
    state_.setDataDir(data_);
    RunningTask task;
    task.id = kTaskId;
    task.type = RUNNING_TASK_FILE_RESTORE;
    task.file_restore_task.conflict_handle = "overwrite";
    context_.init(task);
    // A ledger that names a folder set aside, as a crash leaves it.
    ASSERT_EQ(0, mkdir(programData_.file("docs").c_str(), 0755));
    platform::PlacementLedger ledger(ledgerPath());
    platform::UniqueFd root(open(programData_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::string aside;
    ASSERT_EQ(0, ledger.reserveStandIn(root.get(), {programData_.path(), ""}, "docs", 1, 0, &aside,
                                       platform::LedgerRecordKind::kSetAside));
  }

  std::string ledgerPath() const { return data_ + "/" + RestoreFileWriter::kHiddenNamesFileName; }

  // The drive's folder: the folder that holds the data folder, or a way to the data folder itself.
  std::string driveFolder(Way way, std::string* why) {
    if (way == Way::kOwnName) return programData_.path();
    const std::string at = outside_.file("drive");
    if (way == Way::kLink) return symlink(data_.c_str(), at.c_str()) == 0 ? at : "";
    bind_ = testsupport::ScratchMount::Bind(data_, at, why);
    return bind_ ? at : "";
  }

  testsupport::TempDir programData_;
  testsupport::TempDir outside_;
  std::string data_;
  std::unique_ptr<testsupport::ScratchMount> bind_;
  ServiceState state_;
  FileRestoreContext context_;
  RestoreSettings settings_;
};

TEST_P(RestoreDataFolder, NoEntryReachesIt) {
  const DataFolderCase& c = GetParam();
  std::string why = "the link could not be made";
  const std::string drive = driveFolder(c.way, &why);
  if (drive.empty()) GTEST_SKIP() << why;
  const std::string ledger = testsupport::readFile(ledgerPath());
  ASSERT_FALSE(ledger.empty());
  const std::string path =
      c.path != nullptr ? c.path : std::string("A\\") + std::string(kTooLongName, 'x') + "\\x.txt";
  std::string where = drive + "/" + path;
  for (char& ch : where) ch = ch == '\\' ? '/' : ch;
  const bool was_there = access(where.c_str(), F_OK) == 0;
  {
    RestoreFileWriter writer(context_, state_, [drive](const std::string& letter, std::string* folder) {
      *folder = drive;
      return letter == "C";
    }, settings_);
    PObject file;
    file["id"] = 1ull;
    file["path"] = std::string("C:\\") + path;
    file["is_dir"] = c.is_dir;
    if (!c.is_dir) {
      PObject::buffer_type buffer;
      buffer.assign(kRestored, sizeof(kRestored) - 1);
      file["buffer"] = buffer;
      file["length"] = static_cast<unsigned long long>(sizeof(kRestored) - 1);
      file["size"] = static_cast<unsigned long long>(sizeof(kRestored) - 1);
    }
    writer.writeFile(file);
  }
  ASSERT_EQ(0, settlePlacedEntries(context_));
  EXPECT_EQ((std::map<uint64_t, int>{{1, c.refused ? 1 : 0}}), context_.getDoneIds());
  EXPECT_EQ(ledger, testsupport::readFile(ledgerPath())) << "the ledger is whole";
  struct stat st;
  ASSERT_EQ(0, lstat(data_.c_str(), &st));
  EXPECT_TRUE(S_ISDIR(st.st_mode)) << "the data folder stands";
  if (c.refused) {
    EXPECT_EQ(1, countLogLines(c.said));
    EXPECT_EQ(was_there, access(where.c_str(), F_OK) == 0) << where;
  } else if (!c.is_dir) {
    EXPECT_EQ(kRestored, testsupport::readFile(where));
  }
}

const DataFolderCase kCases[] = {
    {"ItsLedgerByItsOwnName", Way::kOwnName, "A\\B\\HarbrixAgent\\restore-hidden-names", false, true},
    {"AFileDeepInIt", Way::kOwnName, "A\\B\\HarbrixAgent\\restore-temp-files\\x", false, true},
    {"AFolderInIt", Way::kOwnName, "A\\B\\HarbrixAgent\\new", true, true},
    {"ItselfAsAFolder", Way::kOwnName, "A\\B\\HarbrixAgent", true, true},
    {"AFileInItsPlace", Way::kOwnName, "A\\B\\HarbrixAgent", false, true},
    {"AFileInPlaceOfTheFolderAboveIt", Way::kOwnName, "A\\B", false, true},
    {"AFileInPlaceOfTheFolderTwoAboveIt", Way::kOwnName, "A", false, true},
    {"ItsLedgerThroughALink", Way::kLink, "restore-hidden-names", false, true},
    {"ANewFileThroughABindMount", Way::kBindMount, "x.txt", false, true},
    {"AFileBesideIt", Way::kOwnName, "beside.txt", false, false},
    {"AFolderBesideIt", Way::kOwnName, "beside", true, false},
    {"AFolderAboveItStays", Way::kOwnName, "A", true, false},
    {"AnEntryWhoseWayCannotBeRead", Way::kOwnName, nullptr, false, true, kUnreadWords},
};
INSTANTIATE_TEST_SUITE_P(Table, RestoreDataFolder, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DataFolderCase>& param_info) { return param_info.param.name; });

}  // namespace
}  // namespace restore_data_folder_test
