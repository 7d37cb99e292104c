// The agent removes only what it recorded making: entries of a user's that look like its leftovers
// (a folder of its staging folders' form, empty or holding what those hold) stay whole through
// every step that removes its own (a run's release of its staging folder, the sweep after it), on
// ext4 and on a FUSE file system.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files/restore_ledger/framed_log.h"
#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/restore_ledger/placement_ledger.h"
#include "platform/files/unique_fd.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/support/temp_dir.h"

namespace {

enum class LookalikeDrive { kExt4, kExfat, kNtfs };

struct LookalikeCase {
  const char* name;
  LookalikeDrive drive;
  // The files the user's folder of the staging form holds (none: empty).
  std::vector<std::string> files;
};

void PrintTo(const LookalikeCase& c, std::ostream* os) { *os << c.name; }

constexpr char kLookalikeName[] = ".harbrix-restore-00000000000000a1";
constexpr char kUsersBytes[] = "the user's";

constexpr uint64_t kLookalikeDriveBytes = 16ull << 20;

std::unique_ptr<testsupport::ScratchMount> Ext4Drive(const testsupport::TempDir& dir, std::string* why) {
  return testsupport::ScratchMount::Ext4(dir.file("drive"), kLookalikeDriveBytes, why);
}

class OwnLeftoverLookalike : public ::testing::TestWithParam<LookalikeCase> {
 protected:
  void SetUp() override {
    std::string why;
    const std::string point = dir_.file("drive");
    mount_ = GetParam().drive == LookalikeDrive::kExt4 ? Ext4Drive(dir_, &why)
                                                       : testsupport::ScratchMount::Exfat(point, kLookalikeDriveBytes, &why);
    if (!mount_) GTEST_SKIP() << why;
  }

  std::string at(const std::string& relative) const { return mount_->path() + "/" + relative; }
  std::string ledger() const { return data_.file("hidden-names"); }

  // A run that needs a staging folder on the drive, assembles a file there and ends; then a sweep.
  void runAndSweep() {
    {
      platform::PlacementLedger run(ledger());
      platform::UniqueFd drive(open(mount_->path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      int staging = -1;
      ASSERT_EQ(0, run.stagingFor(drive.get(), {mount_->path(), ""}, &staging));
      platform::UniqueFd copy(
          openat(staging, run.stagingName().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
      ASSERT_TRUE(copy.valid());
      run.releaseStaging();
    }
    platform::PlacementLedger sweeper(ledger());
    platform::SweepReport report;
    EXPECT_EQ(0, sweeper.sweep(&report));
  }

  testsupport::TempDir dir_;
  testsupport::TempDir data_;
  std::unique_ptr<testsupport::ScratchMount> mount_;
};

TEST_P(OwnLeftoverLookalike, AUsersFolderOfTheStagingFormStaysWhole) {
  ASSERT_EQ(0, mkdir(at(kLookalikeName).c_str(), 0700));
  for (const std::string& file : GetParam().files) {
    ASSERT_TRUE(testsupport::writeFile(at(std::string(kLookalikeName) + "/" + file), kUsersBytes));
  }
  ASSERT_NO_FATAL_FAILURE(runAndSweep());
  EXPECT_EQ(GetParam().files, testsupport::folderNames(at(kLookalikeName)));
  for (const std::string& file : GetParam().files) {
    EXPECT_EQ(kUsersBytes, testsupport::readFile(at(std::string(kLookalikeName) + "/" + file))) << file;
  }
  std::vector<std::string> hidden;
  for (const std::string& name : testsupport::folderNames(mount_->path())) {
    if (platform::IsHiddenName(name)) hidden.push_back(name);
  }
  EXPECT_EQ(std::vector<std::string>{kLookalikeName}, hidden) << "the run's own staging folder went, the user's stayed";
}

// What a staging folder holds that is not the agent's (another's entry a put-back could give no
// name, a folder where the agent assembles only files) is never emptied with it: the run's release
// leaves the folder with it, and the sweep leaves it there too and says so.
TEST_P(OwnLeftoverLookalike, AnotherUsersEntryInAStagingFolderStaysWithIt) {
  const std::string other = "not-put-back-f7";
  {
    platform::PlacementLedger run(ledger());
    platform::UniqueFd drive(open(mount_->path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int staging = -1;
    ASSERT_EQ(0, run.stagingFor(drive.get(), {mount_->path(), ""}, &staging));
    const std::string inside = "/proc/self/fd/" + std::to_string(staging) + "/";
    ASSERT_EQ(0, mkdir((inside + other).c_str(), 0700));
    ASSERT_EQ(0, mkdir((inside + "f8").c_str(), 0700));
    for (const std::string& file : GetParam().files) {
      ASSERT_TRUE(testsupport::writeFile(inside + other + "/" + file, kUsersBytes));
    }
    ASSERT_TRUE(testsupport::writeFile(inside + "f9", "the agent's copy"));
    run.releaseStaging();
  }
  std::vector<std::string> hidden;
  for (const std::string& name : testsupport::folderNames(mount_->path())) {
    if (platform::IsHiddenName(name)) hidden.push_back(name);
  }
  ASSERT_EQ(1u, hidden.size()) << "the staging folder stays";
  const std::string kept = hidden[0];
  const std::vector<std::string> stays{"f8", platform::kStagingMarkName, other};
  EXPECT_EQ(stays, testsupport::folderNames(at(kept))) << "the agent's own file went, what is not its own stayed";
  for (const std::string& file : GetParam().files) {
    EXPECT_EQ(kUsersBytes, testsupport::readFile(at(kept + "/" + other + "/" + file))) << file;
  }
  platform::PlacementLedger sweeper(ledger());
  platform::SweepReport report;
  sweeper.sweep(&report);
  ASSERT_EQ(1u, report.holding.size()) << "said";
  EXPECT_EQ(kept, report.holding[0].relative);
  EXPECT_EQ(stays, testsupport::folderNames(at(kept)));
  platform::PlacementLedger next_start(ledger());
  platform::SweepReport again;
  next_start.sweep(&again);
  EXPECT_TRUE(again.holding.empty()) << "said once, not at every start";
  EXPECT_EQ(stays, testsupport::folderNames(at(kept)));
}

// A user's empty 0600 file with an extended attribute at the kept name that held the agent's file
// (a kill left the record) is no proof of the agent's file: it stays, where the file system keeps
// entry numbers that tell the agent's file from another.
TEST(OwnLeftoverLookalikeFile, AUsersEmptyFileAtAKeptNameStays) {
  testsupport::TempDir data;
  testsupport::TempDir dir;
  std::string why;
  auto mount = Ext4Drive(dir, &why);
  if (!mount) GTEST_SKIP() << why;
  const std::string drive = mount->path();
  ASSERT_EQ(0, mkdir((drive + "/docs").c_str(), 0755));
  std::string kept;
  {
    platform::PlacementLedger run(data.file("hidden-names"));
    platform::UniqueFd folder(open(drive.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(0, run.reserveStandIn(folder.get(), {drive, ""}, "docs", 1, 2, &kept, platform::LedgerRecordKind::kStandIn,
                                    3));
  }
  const std::string users = drive + "/" + kept;
  platform::UniqueFd made(open(users.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  ASSERT_TRUE(made.valid());
  ASSERT_EQ(0, fsetxattr(made.get(), "user.note", "mine", 4, 0));
  made.reset();

  platform::PlacementLedger sweeper(data.file("hidden-names"));
  platform::SweepReport report;
  EXPECT_EQ(0, sweeper.sweep(&report));
  char value[8] = {};
  EXPECT_EQ(4, getxattr(users.c_str(), "user.note", value, sizeof(value))) << "the user's file went";
  EXPECT_EQ(1u, report.kept.size()) << "said as kept beside its name";
}

std::unique_ptr<testsupport::ScratchMount> LookalikeDriveOf(LookalikeDrive drive, const testsupport::TempDir& dir,
                                                            std::string* why) {
  switch (drive) {
    case LookalikeDrive::kExt4: return Ext4Drive(dir, why);
    case LookalikeDrive::kExfat: return testsupport::ScratchMount::Exfat(dir.file("drive"), kLookalikeDriveBytes, why);
    case LookalikeDrive::kNtfs: return testsupport::ScratchMount::Ntfs(dir.file("drive"), kLookalikeDriveBytes, why);
  }
  return nullptr;
}

// The file under the kept name that held the agent's file (a kill left the record) goes only where
// the identity recorded as the agent's file was made (its number on a file system that keeps them,
// its size, its birth time) proves it. On a FUSE file system, whose numbers prove nothing, a file
// of the very size recorded and number shown, or an empty one, may be another's renamed in under
// the name: it stays there, said once.
TEST(OwnLeftoverLookalikeFile, AFileAtAKeptNameGoesOnlyByTheIdentityRecorded) {
  struct KeptFileCase {
    const char* name;
    LookalikeDrive drive;
    std::string bytes;
    uint64_t birth_shift;  // added to the file's birth time in its record
    bool removed;
  };
  const KeptFileCase cases[] = {
      {"ext4, the agent's file", LookalikeDrive::kExt4, "new bytes", 0, true},
      {"ext4, another born with its number", LookalikeDrive::kExt4, "new bytes", 1, false},
      {"exFAT through FUSE, a file of the size recorded", LookalikeDrive::kExfat, "new bytes", 0, false},
      {"exFAT through FUSE, an empty file", LookalikeDrive::kExfat, "", 0, false},
      {"ntfs-3g, a file of the size recorded", LookalikeDrive::kNtfs, "new bytes", 0, false},
  };
  for (const KeptFileCase& c : cases) {
    testsupport::TempDir data;
    testsupport::TempDir dir;
    std::string why;
    auto mount = LookalikeDriveOf(c.drive, dir, &why);
    if (!mount) {
      std::cout << c.name << ": skipped, " << why << "\n";
      continue;
    }
    const std::string drive = mount->path();
    ASSERT_EQ(0, mkdir((drive + "/docs").c_str(), 0755)) << c.name;
    const std::string kept = platform::KeptFolderName("docs", 1);
    ASSERT_TRUE(testsupport::writeFile(drive + "/" + kept, c.bytes)) << c.name;
    platform::UniqueFd top(open(drive.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    platform::UniqueFd file(open((drive + "/" + kept).c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    ASSERT_EQ(0, fstat(file.get(), &st)) << c.name;
    platform::LedgerRecord record;
    ASSERT_EQ(0, platform::FileSystemIdentityOf(top.get(), &record.place)) << c.name;
    record.kind = platform::LedgerRecordKind::kStandIn;
    record.folder = {drive, ""};
    record.name = kept;
    record.original = "docs";
    record.file_inode = st.st_ino;
    record.file_size = static_cast<uint64_t>(st.st_size);
    record.born_ns = platform::BirthTimeOf(file.get());
    if (c.birth_shift != 0 && record.born_ns == 0) {
      std::cout << c.name << ": skipped, no birth time kept here\n";
      continue;
    }
    record.born_ns += c.birth_shift;
    record.marked = true;
    file.reset();
    {
      platform::FramedLog log(data.file("hidden-names"), platform::kMaxLedgerBytes);
      platform::FramedLog::Opened opened;
      ASSERT_EQ(0, log.open(&opened)) << c.name;
      ASSERT_EQ(0, log.append(platform::EncodeLedgerRecord(record, false), true)) << c.name;
    }
    platform::PlacementLedger sweeper(data.file("hidden-names"));
    platform::SweepReport report;
    EXPECT_EQ(0, sweeper.sweep(&report)) << c.name;
    if (c.removed) {
      EXPECT_NE(0, access((drive + "/" + kept).c_str(), F_OK)) << c.name;
      EXPECT_TRUE(report.left.empty() && report.kept.empty()) << c.name;
      continue;
    }
    EXPECT_EQ(c.bytes, testsupport::readFile(drive + "/" + kept)) << c.name << ": the file went";
    const bool fuse = c.drive != LookalikeDrive::kExt4;
    ASSERT_EQ(fuse ? 1u : 0u, report.left.size()) << c.name;
    EXPECT_EQ(fuse ? 0u : 1u, report.kept.size()) << c.name << ": said as kept beside its name";
    if (fuse) {
      EXPECT_EQ(kept, report.left[0].where.relative) << c.name;
    }
    platform::SweepReport again;
    EXPECT_EQ(0, sweeper.sweep(&again)) << c.name;
    EXPECT_TRUE(again.left.empty() && again.kept.empty()) << c.name << ": said once";
    EXPECT_EQ(c.bytes, testsupport::readFile(drive + "/" + kept)) << c.name;
  }
}

// A staging folder's record knows the folder by its inode and birth time: a user's folder that got
// the number of one the agent made (numbers freed are handed on) but was born at another time is
// not the agent's, and stays whole under a visible name; the folder recorded goes with its files.
TEST(OwnLeftoverLookalikeFolder, AFolderWithTheRecordedNumberButAnotherBirthStays) {
  struct BirthCase {
    const char* name;
    uint64_t shift;  // added to the folder's birth time in its record
    bool removed;
  };
  const BirthCase cases[] = {{"the folder recorded", 0, true}, {"another born with its number", 1, false}};
  for (const BirthCase& c : cases) {
    testsupport::TempDir data;
    testsupport::TempDir dir;
    std::string why;
    auto mount = Ext4Drive(dir, &why);
    if (!mount) GTEST_SKIP() << why;
    const std::string drive = mount->path();
    const std::string name = std::string(platform::kHiddenNamePrefix) + "00000000000000b2";
    ASSERT_EQ(0, mkdir((drive + "/" + name).c_str(), 0700));
    ASSERT_TRUE(testsupport::writeFile(drive + "/" + name + "/f1", kUsersBytes));
    platform::UniqueFd top(open(drive.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    platform::UniqueFd made(open((drive + "/" + name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    platform::LedgerRecord record;
    ASSERT_EQ(0, platform::FileSystemIdentityOf(top.get(), &record.place));
    record.kind = platform::LedgerRecordKind::kStaging;
    record.folder = {drive, ""};
    record.name = name;
    struct stat st;
    ASSERT_EQ(0, fstat(made.get(), &st));
    record.inode = st.st_ino;
    record.born_ns = platform::BirthTimeOf(made.get());
    if (record.born_ns == 0) GTEST_SKIP() << "no birth time kept here";
    record.born_ns += c.shift;
    record.marked = true;
    record.content = "the agent's mark";
    {
      platform::FramedLog log(data.file("hidden-names"), platform::kMaxLedgerBytes);
      platform::FramedLog::Opened opened;
      ASSERT_EQ(0, log.open(&opened));
      ASSERT_EQ(0, log.append(platform::EncodeLedgerRecord(record, false), true));
    }
    platform::PlacementLedger sweeper(data.file("hidden-names"));
    platform::SweepReport report;
    EXPECT_EQ(0, sweeper.sweep(&report)) << c.name;
    const std::string shown = drive + "/" + name.substr(1) + " (kept by restore)";
    if (c.removed) {
      EXPECT_NE(0, access((drive + "/" + name).c_str(), F_OK)) << c.name;
      EXPECT_TRUE(report.shown.empty()) << c.name;
    } else {
      EXPECT_EQ(kUsersBytes, testsupport::readFile(shown + "/f1")) << c.name;
      EXPECT_EQ(1u, report.shown.size()) << c.name;
    }
  }
}

const LookalikeCase kLookalikeCases[] = {
    {"Ext4Empty", LookalikeDrive::kExt4, {}},
    {"Ext4HoldingAFile", LookalikeDrive::kExt4, {"f1"}},
    {"Ext4HoldingAMark", LookalikeDrive::kExt4, {"f1", platform::kStagingMarkName}},
    {"ExfatEmpty", LookalikeDrive::kExfat, {}},
    {"ExfatHoldingAFile", LookalikeDrive::kExfat, {"f1"}},
    {"ExfatHoldingAMark", LookalikeDrive::kExfat, {"f1", platform::kStagingMarkName}},
};

std::string LookalikeCaseName(const ::testing::TestParamInfo<LookalikeCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Table, OwnLeftoverLookalike, ::testing::ValuesIn(kLookalikeCases), LookalikeCaseName);

}  // namespace
