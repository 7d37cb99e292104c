// The sweep of the names that a folder's replacement leaves when the service is killed at any step
// of it, and the world changes before the next start: the name made again by its user, the kept
// folder edited, chmod-ed, touched or moved away and back by its user, a mount point inside the
// folder, the drive away or another file system in its place. The folder's files are always under
// a name that can be seen, whole: it is given back where its name is free, else kept beside it
// and said once, and never deleted; nothing on another file system is touched, and nothing is
// ever hidden.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/unique_fd.h"
#include "platform/files/windows_error.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr char kFolder[] = "docs";
constexpr char kKept[] = "docs (kept by restore)";
constexpr char kKept2[] = "docs (kept by restore 2)";
constexpr char kMovedAway[] = "moved by its user";
constexpr uint64_t kSweepTask = 77;
constexpr char kNewFile[] = "the restored file";
const std::vector<std::string> kFolderFiles = {"a.txt", "in/b.txt"};

ino_t InodeOf(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Hidden names anywhere below `folder`.
std::vector<std::string> HiddenBelow(const std::string& folder) {
  std::vector<std::string> found;
  for (const std::string& name : testsupport::folderNames(folder)) {
    const std::string path = folder + "/" + name;
    if (platform::IsHiddenName(name)) found.push_back(path);
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      for (const std::string& inner : HiddenBelow(path)) found.push_back(inner);
    }
  }
  return found;
}

// A drive folder with the folder "docs" (two files) that the agent's file "f.tmp" is to replace,
// and the two kept names that stand in for it: `beside` for the file, `aside` for the folder.
class SweepFixture {
 public:
  explicit SweepFixture(std::string drive) : drive_(std::move(drive)) {}

  std::string at(const std::string& relative) const { return drive_ + "/" + relative; }
  std::string ledger() const { return data_.file("hidden-names"); }

  void makeFolderAndFile() {
    ASSERT_EQ(0, mkdir(at(kFolder).c_str(), 0755));
    ASSERT_EQ(0, mkdir(at("docs/in").c_str(), 0755));
    for (const std::string& name : kFolderFiles) ASSERT_TRUE(testsupport::writeFile(at("docs/" + name), name));
    ASSERT_TRUE(testsupport::writeFile(at("f.tmp"), kNewFile));
  }

  // Records both names as the placement does, each before it is made.
  void reserve() {
    platform::PlacementLedger hidden(ledger());
    hidden.setTask(kSweepTask);
    platform::UniqueFd folder(open(drive_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder.valid());
    const ino_t replaced = InodeOf(at(kFolder));
    const ino_t file = InodeOf(at("f.tmp"));
    const uint64_t size = sizeof(kNewFile) - 1;
    ASSERT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_, ""}, kFolder, replaced, file, &beside_,
                                       platform::LedgerRecordKind::kStandIn, size));
    // The placement records the second once the file stands under the first.
    ASSERT_TRUE(testsupport::writeFile(at(beside_), ""));
    ASSERT_EQ(0, hidden.reserveStandIn(folder.get(), {drive_, ""}, kFolder, replaced, file, &aside_,
                                       platform::LedgerRecordKind::kSetAside, size));
    ASSERT_EQ(0, unlink(at(beside_).c_str()));
  }

  platform::SweepReport sweep(int expected = 0) {
    platform::PlacementLedger hidden(ledger());
    platform::SweepReport report;
    EXPECT_EQ(expected, hidden.sweep(&report));
    return report;
  }

  void expectFolderFilesIn(const std::string& folder) const {
    for (const std::string& name : kFolderFiles) EXPECT_EQ(name, testsupport::readFile(at(folder + "/" + name))) << folder;
  }
  bool ledgerGone() const { return access(ledger().c_str(), F_OK) != 0; }

  const std::string& beside() const { return beside_; }
  const std::string& aside() const { return aside_; }

 private:
  testsupport::TempDir data_;
  std::string drive_;
  std::string beside_;
  std::string aside_;
};

bool Move(const std::string& from, const std::string& to) { return rename(from.c_str(), to.c_str()) == 0; }

// Where the service was killed, and what happened before it started again.
enum class FolderAt { kName, kAside, kBeside };
// What stands at "docs" besides: nothing, the backup's file (whole), a file or a new folder of its user's.
enum class AtName { kNothing, kBackupFile, kUsersFile, kUsersFolder };
// What its user did to the folder under its kept name before the start: none of it is told
// apart from the folder as it was set aside by any time or number, and none of it matters.
enum class UserAct { kNone, kEdit, kChmod, kTouch, kXattr, kMoveAwayAndBack, kMoveAway };

struct CrashCase {
  const char* name;
  bool file_beside;    // the file is under its stand-in's name (else still where it was, or at "docs")
  AtName at_name;
  FolderAt folder_at;  // where the folder is: at "docs", set aside, or swapped under the stand-in
  UserAct act;
  const char* folder_found;  // where the folder's files are after the sweep
  size_t said;               // entries said as given back or kept
};

void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.name; }

// Does to `path` what its user did; "" once done, else why it cannot be done here.
std::string ActOn(UserAct act, const std::string& path, const std::string& elsewhere) {
  switch (act) {
    case UserAct::kNone: return "";
    case UserAct::kEdit: return testsupport::writeFile(path + "/in/b.txt", "edited since") ? "" : "write";
    case UserAct::kChmod: return chmod(path.c_str(), 0700) == 0 ? "" : "chmod";
    case UserAct::kTouch: return utimensat(AT_FDCWD, path.c_str(), nullptr, 0) == 0 ? "" : "touch";
    case UserAct::kXattr:
      if (setxattr(path.c_str(), "user.note", "mine", 4, 0) == 0) return "";
      return errno == ENOTSUP ? "no user extended attributes here" : "setxattr";
    case UserAct::kMoveAwayAndBack:
      return Move(path, elsewhere) && Move(elsewhere, path) ? "" : "move";
    case UserAct::kMoveAway: return Move(path, elsewhere) ? "" : "move";
  }
  return "unknown";
}

class KeptFolderSweep : public ::testing::TestWithParam<CrashCase> {
 protected:
  testsupport::TempDir drive_;
  SweepFixture world_{drive_.path()};
};

TEST_P(KeptFolderSweep, TheFolderStaysWholeAndVisibleWhateverItsUserDid) {
  const CrashCase& c = GetParam();
  world_.makeFolderAndFile();
  world_.reserve();
  std::string kept_at = kFolder;
  if (c.folder_at == FolderAt::kAside) {
    kept_at = world_.aside();
    ASSERT_TRUE(Move(world_.at(kFolder), world_.at(kept_at)));
  }
  if (c.folder_at == FolderAt::kBeside) {
    kept_at = world_.beside();
    ASSERT_TRUE(Move(world_.at(kFolder), world_.at(kept_at)));
  }
  if (c.file_beside) {
    ASSERT_EQ(0, link(world_.at("f.tmp").c_str(), world_.at(world_.beside()).c_str()));
  }
  if (c.at_name == AtName::kBackupFile) {
    ASSERT_EQ(0, link(world_.at("f.tmp").c_str(), world_.at(kFolder).c_str()));
  }
  ASSERT_EQ(0, unlink(world_.at("f.tmp").c_str()));
  if (c.at_name == AtName::kUsersFolder) {
    ASSERT_EQ(0, mkdir(world_.at(kFolder).c_str(), 0755));
    ASSERT_TRUE(testsupport::writeFile(world_.at("docs/mine.txt"), "made since"));
  }
  if (c.at_name == AtName::kUsersFile) {
    ASSERT_TRUE(testsupport::writeFile(world_.at(kFolder), "another file of the user's"));
  }
  const std::string why = ActOn(c.act, world_.at(kept_at), world_.at(kMovedAway));
  if (why == "no user extended attributes here") GTEST_SKIP() << why;
  ASSERT_EQ("", why);

  const platform::SweepReport report = world_.sweep();
  EXPECT_EQ(std::vector<std::string>{}, HiddenBelow(drive_.path()));
  EXPECT_TRUE(world_.ledgerGone()) << "every record settled";
  EXPECT_EQ(0u, report.waiting);
  const std::string found = c.folder_found;
  EXPECT_EQ("a.txt", testsupport::readFile(world_.at(found + "/a.txt")));
  EXPECT_EQ(c.act == UserAct::kEdit ? "edited since" : "in/b.txt", testsupport::readFile(world_.at(found + "/in/b.txt")));
  if (found != kKept && c.folder_at != FolderAt::kBeside) {
    EXPECT_NE(0, access(world_.at(kKept).c_str(), F_OK)) << "the agent's file under the stand-in's name goes";
  }
  if (c.at_name == AtName::kBackupFile) {
    EXPECT_EQ(kNewFile, testsupport::readFile(world_.at(kFolder)));
  }
  if (c.at_name == AtName::kUsersFolder) {
    EXPECT_EQ("made since", testsupport::readFile(world_.at("docs/mine.txt")));
  }
  if (c.at_name == AtName::kUsersFile) {
    EXPECT_EQ("another file of the user's", testsupport::readFile(world_.at(kFolder)));
  }
  ASSERT_EQ(c.said, report.kept.size());
  if (c.said > 0) {
    EXPECT_EQ(found, report.kept[0].where.relative);
    EXPECT_EQ(kFolder, report.kept[0].original.relative);
    EXPECT_EQ(kSweepTask, report.kept[0].task);
  }
  EXPECT_TRUE(world_.sweep().kept.empty()) << "said once, not at every sweep";
  EXPECT_EQ("a.txt", testsupport::readFile(world_.at(found + "/a.txt"))) << "and kept at every later one";
}

const CrashCase kCrashCases[] = {
    {"BeforeTheFileWasBeside", false, AtName::kNothing, FolderAt::kName, UserAct::kNone, kFolder, 0},
    {"TheFileBeside", true, AtName::kNothing, FolderAt::kName, UserAct::kNone, kFolder, 0},
    {"TheFolderSetAside", true, AtName::kNothing, FolderAt::kAside, UserAct::kNone, kFolder, 1},
    {"SwappedAndTheNameFree", false, AtName::kNothing, FolderAt::kBeside, UserAct::kNone, kFolder, 1},
    {"TheFolderSetAsideAndTheNameMadeAgain", true, AtName::kUsersFolder, FolderAt::kAside, UserAct::kNone, kKept2, 1},
    {"TheFolderSetAsideAndTheNameStillEmptyThenMadeAgain", false, AtName::kUsersFolder, FolderAt::kAside,
     UserAct::kNone, kKept2, 1},
    {"AnotherFileOfTheUsersAtTheName", false, AtName::kUsersFile, FolderAt::kAside, UserAct::kNone, kKept2, 1},
    // The backup's file stands whole at the name: the folder stays all the same, for its user to remove.
    {"TheFileLinkedUnderTheNameNotYetUnlinkedBeside", true, AtName::kBackupFile, FolderAt::kAside, UserAct::kNone,
     kKept2, 1},
    {"Placed", false, AtName::kBackupFile, FolderAt::kAside, UserAct::kNone, kKept2, 1},
    {"Swapped", false, AtName::kBackupFile, FolderAt::kBeside, UserAct::kNone, kKept, 1},
    {"PlacedThenEditedInside", false, AtName::kBackupFile, FolderAt::kAside, UserAct::kEdit, kKept2, 1},
    {"PlacedThenChmodded", false, AtName::kBackupFile, FolderAt::kAside, UserAct::kChmod, kKept2, 1},
    {"PlacedThenTouched", false, AtName::kBackupFile, FolderAt::kAside, UserAct::kTouch, kKept2, 1},
    {"PlacedThenGivenAnExtendedAttribute", false, AtName::kBackupFile, FolderAt::kAside, UserAct::kXattr, kKept2, 1},
    {"PlacedThenMovedAwayAndBack", false, AtName::kBackupFile, FolderAt::kAside, UserAct::kMoveAwayAndBack, kKept2,
     1},
    {"SwappedThenEditedInside", false, AtName::kBackupFile, FolderAt::kBeside, UserAct::kEdit, kKept, 1},
    {"SwappedThenMovedAwayAndBack", false, AtName::kBackupFile, FolderAt::kBeside, UserAct::kMoveAwayAndBack, kKept,
     1},
    // Where its user took it is theirs: nothing to say.
    {"PlacedThenMovedAwayByItsUser", false, AtName::kBackupFile, FolderAt::kAside, UserAct::kMoveAway, kMovedAway, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, KeptFolderSweep, ::testing::ValuesIn(kCrashCases),
                         [](const ::testing::TestParamInfo<CrashCase>& param_info) { return param_info.param.name; });

// A folder that holds another file system is never entered: it is kept, mount and all, beside
// the agent's file, though the backup's file stands whole at its name.
TEST(HiddenSweep, AFolderHoldingAMountPointIsKeptWhole) {
  testsupport::TempDir drive;
  SweepFixture world(drive.path());
  world.makeFolderAndFile();
  ASSERT_EQ(0, mkdir(world.at("docs/vol").c_str(), 0755));
  std::string why;
  auto mount = testsupport::ScratchMount::Tmpfs(world.at("docs/vol"), 1 << 20, &why);
  if (!mount) GTEST_SKIP() << why;
  for (const char* name : {"1.txt", "2.txt", "3.txt"}) ASSERT_TRUE(testsupport::writeFile(world.at("docs/vol/") + name, name));
  world.reserve();
  ASSERT_TRUE(Move(world.at(kFolder), world.at(world.aside())));
  ASSERT_TRUE(Move(world.at("f.tmp"), world.at(kFolder)));
  const platform::SweepReport report = world.sweep();
  world.expectFolderFilesIn(kKept2);
  for (const char* name : {"1.txt", "2.txt", "3.txt"}) {
    EXPECT_EQ(name, testsupport::readFile(world.at(std::string(kKept2) + "/vol/" + name))) << name;
  }
  EXPECT_EQ(1u, report.kept.size());
  // The mount moved with its folder: taken down where it is now.
  EXPECT_EQ(0, testsupport::runProgram({"umount", world.at(std::string(kKept2) + "/vol")}));
}

// Names the sweep finds but did not make are never touched, however alike; what stands under a
// kept name that is not provably the agent's own file stays where it is, visible, and is said.
TEST(HiddenSweep, OnlyTheEntriesRecordedAreTouchedAndNothingUnprovenIsDeleted) {
  testsupport::TempDir drive;
  SweepFixture world(drive.path());
  world.makeFolderAndFile();
  world.reserve();
  const std::string lookalike = std::string(platform::kHiddenNamePrefix) + "notmine0";
  ASSERT_TRUE(testsupport::writeFile(world.at(lookalike), "a user's file"));
  ASSERT_EQ(0, mkdir(world.at(world.aside()).c_str(), 0755));
  ASSERT_TRUE(testsupport::writeFile(world.at(world.aside() + "/x"), "another folder under the name"));
  ASSERT_TRUE(testsupport::writeFile(world.at(world.beside()), "another file under the name"));
  const platform::SweepReport report = world.sweep();
  EXPECT_EQ("a user's file", testsupport::readFile(world.at(lookalike)));
  EXPECT_EQ("another folder under the name", testsupport::readFile(world.at(std::string(kKept2) + "/x")));
  EXPECT_EQ("another file under the name", testsupport::readFile(world.at(kKept)));
  world.expectFolderFilesIn(kFolder);
  EXPECT_EQ(2u, report.kept.size());
  EXPECT_TRUE(world.ledgerGone());
}

// The agent's placeholder at a visible name, recorded with its random content before it was
// made, as a kill leaves it (FAT keeps no links): the sweep removes it while it holds exactly that
// content, or is empty and of the time it was recorded (killed before the content was written),
// and leaves whatever else is at the name. What may be left of the placeholder by a crash, or be
// a user's (empty of another time, an hour off as FAT's local time across a daylight-saving
// change, zeros, a part of the content), proves nothing: it stays, and so does its record, said
// with its path. Anything else is not the agent's: it stays, and the record goes. A record of an
// empty placeholder (written before the content was kept) removes nothing.
constexpr char kTheRecorded[] = "<the content recorded>";
constexpr char kZeros[] = "<zeros, as many as the content>";
constexpr char kPartOfIt[] = "<the first half of the content>";
constexpr time_t kMinute = 60;
constexpr time_t kHour = 60 * kMinute;

struct PlaceholderCase {
  const char* name;
  const char* recorded;  // the content recorded: "" an empty placeholder, as records before it was kept
  const char* content;   // what is at the name: nullptr nothing, kTheRecorded the placeholder, else a file
  bool folder;           // a folder of the user's at the name instead
  time_t saved_after;    // the file's time, after the record's (0: as it was written)
  bool stays;
  bool unproven = false;  // kept with its record, and said
};

void PrintTo(const PlaceholderCase& c, std::ostream* out) { *out << c.name; }

class HiddenSweepPlaceholder : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(HiddenSweepPlaceholder, GoesOnlyWhileItHoldsWhatTheAgentWrote) {
  const PlaceholderCase& c = GetParam();
  testsupport::TempDir drive;
  SweepFixture world(drive.path());
  const std::string recorded = c.recorded != nullptr ? c.recorded : "1f0e5d2c3b4a69788796a5b4c3d2e1f0";
  std::string content = c.content == kTheRecorded ? recorded : c.content != nullptr ? c.content : "";
  if (c.content == kZeros) content.assign(recorded.size(), '\0');
  if (c.content == kPartOfIt) content = recorded.substr(0, recorded.size() / 2);
  {
    platform::PlacementLedger hidden(world.ledger());
    platform::UniqueFd folder(open(drive.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(0, hidden.reservePlaceholder(folder.get(), {drive.path(), ""}, "new.txt", recorded));
  }
  if (c.folder) {
    ASSERT_EQ(0, mkdir(world.at("new.txt").c_str(), 0755));
  }
  if (c.content != nullptr) {
    ASSERT_TRUE(testsupport::writeFile(world.at("new.txt"), content));
  }
  if (c.saved_after != 0) {
    const struct timespec later[2] = {{time(nullptr) + c.saved_after, 0}, {time(nullptr) + c.saved_after, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, world.at("new.txt").c_str(), later, 0));
  }
  const bool made_then = c.content != nullptr && content.empty() && c.saved_after == 0 && !recorded.empty();
  {
    platform::PlacementLedger hidden(world.ledger());
    // Only what the agent wrote counts as its placeholder (for a record of an empty one, an empty file).
    bool may = false;
    const platform::UniqueFd folder(open(drive.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    EXPECT_EQ(0, hidden.namesPlaceholder(folder.get(), {drive.path(), "new.txt"}, &may));
    EXPECT_EQ(c.content != nullptr && (content == recorded || made_then || c.unproven), may);
    EXPECT_EQ(0, hidden.namesPlaceholder(folder.get(), {drive.path(), "other.txt"}, &may));
    EXPECT_FALSE(may);
  }
  const platform::SweepReport report = world.sweep();
  EXPECT_EQ(c.stays, access(world.at("new.txt").c_str(), F_OK) == 0);
  if (c.content != nullptr && c.stays) {
    EXPECT_EQ(content, testsupport::readFile(world.at("new.txt")));
  }
  EXPECT_TRUE(report.kept.empty());
  EXPECT_EQ(!c.unproven, world.ledgerGone());
  ASSERT_EQ(c.unproven ? 1u : 0u, report.unproven.size());
  if (c.unproven) {
    EXPECT_EQ("new.txt", report.unproven[0].relative);
  }
}

const PlaceholderCase kPlaceholderCases[] = {
    {"ThePlaceholder", nullptr, kTheRecorded, false, 0, false},
    {"ThePlaceholderBeforeItsContent", nullptr, "", false, 0, false},
    {"NothingThere", nullptr, nullptr, false, 0, false},
    {"AnEmptyFileSavedLater", nullptr, "", false, kMinute, true, true},
    {"AnEmptyFileOfAnEarlierTime", nullptr, "", false, -kMinute, true, true},
    {"AnEmptyFileAnHourOff", nullptr, "", false, -kHour, true, true},
    {"Zeros", nullptr, kZeros, false, 0, true, true},
    {"APartOfTheContent", nullptr, kPartOfIt, false, 0, true, true},
    {"AFileOfTheUsers", nullptr, "saved since", false, 0, true},
    {"AFileOfTheUsersOfTheSameSize", nullptr, "0123456789abcdef0123456789abcdef", false, 0, true},
    {"AFolderOfTheUsers", nullptr, nullptr, true, 0, true},
    {"AnEmptyFileAtARecordOfAnEmptyPlaceholder", "", "", false, 0, true, true},
    {"AFileAtARecordOfAnEmptyPlaceholder", "", "saved since", false, 0, true},
};
INSTANTIATE_TEST_SUITE_P(Table, HiddenSweepPlaceholder, ::testing::ValuesIn(kPlaceholderCases),
                         [](const ::testing::TestParamInfo<PlaceholderCase>& param_info) { return param_info.param.name; });

// The names a user's folder takes are visible, beside its own, each its own.
TEST(KeptNames, AreVisibleBesideTheFoldersOwn) {
  testsupport::TempDir drive;
  SweepFixture world(drive.path());
  world.makeFolderAndFile();
  world.reserve();
  EXPECT_EQ(kKept, world.beside());
  EXPECT_EQ(kKept2, world.aside());
  for (const std::string& name : {world.beside(), world.aside()}) EXPECT_FALSE(platform::IsHiddenName(name)) << name;
}

// The drive is away at the sweep (not mounted yet, unplugged), or another file system sits in
// its place: the names wait, and once the drive is back the folder gets its name again.
struct AwayCase {
  const char* name;
  bool other_in_place;  // a tmpfs with a folder of the drive folder's name is mounted meanwhile
};

void PrintTo(const AwayCase& c, std::ostream* out) { *out << c.name; }

class HiddenSweepAway : public ::testing::TestWithParam<AwayCase> {};

TEST_P(HiddenSweepAway, NamesWaitForTheirDriveAndItsFolderComesBack) {
  testsupport::TempDir dir;
  std::string why;
  auto mount = testsupport::ScratchMount::Ntfs(dir.file("ntfs"), 16ull << 20, &why);
  if (!mount) GTEST_SKIP() << why;
  const std::string drive = mount->path() + "/drive";
  ASSERT_EQ(0, mkdir(drive.c_str(), 0755));
  SweepFixture world(drive);
  world.makeFolderAndFile();
  world.reserve();
  ASSERT_TRUE(Move(world.at(kFolder), world.at(world.aside())));
  ASSERT_TRUE(Move(world.at("f.tmp"), world.at(world.beside())));

  ASSERT_TRUE(mount->unmount());
  {
    std::unique_ptr<testsupport::ScratchMount> other;
    if (GetParam().other_in_place) {
      other = testsupport::ScratchMount::Tmpfs(mount->path(), 1 << 20, &why);
      ASSERT_TRUE(other) << why;
      ASSERT_EQ(0, mkdir(drive.c_str(), 0755));
    }
    const platform::SweepReport report = world.sweep();
    EXPECT_EQ(2u, report.waiting);
    ASSERT_EQ(2u, report.away.size());
    for (const platform::WaitingName& waiting : report.away) {
      EXPECT_TRUE(waiting.users) << waiting.name;
      EXPECT_EQ(kFolder, waiting.original);
    }
    EXPECT_TRUE(report.kept.empty());
    EXPECT_FALSE(world.ledgerGone());
  }
  ASSERT_TRUE(mount->mountAgain());
  const platform::SweepReport report = world.sweep();
  EXPECT_EQ(0u, report.waiting);
  world.expectFolderFilesIn(kFolder);
  EXPECT_EQ(1u, report.kept.size());
  EXPECT_EQ(std::vector<std::string>{}, HiddenBelow(drive));
  EXPECT_TRUE(world.ledgerGone());
}

const AwayCase kAwayCases[] = {{"DriveAway", false}, {"AnotherFileSystemInItsPlace", true}};
INSTANTIATE_TEST_SUITE_P(Table, HiddenSweepAway, ::testing::ValuesIn(kAwayCases),
                         [](const ::testing::TestParamInfo<AwayCase>& param_info) { return param_info.param.name; });

}  // namespace
