// The Linux snapshot provider's copies (the test's disk lies on the ordinary file system, where
// nothing is cloned) under backups run by the real warden program: a disk written during the
// backup gives a run that says its snapshot is not of one point in time, and full backups one
// after another keep the shadow folder under its bound.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <json/json.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/read_hold.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"
#include "tests/warden/engine/backup_e2e/image_check.h"

namespace backup_e2e {
namespace {

// Bytes of the disk before its first partition that neither the partition table nor a volume
// holds: the writer writes there, so every volume stays whole while the image file changes.
constexpr off_t kGapOffset = 64 * 1024;
constexpr char kNotHeldCode[] = "80042314";
constexpr size_t kFillBytes = 14u << 20;

// Writes a counter into the disk image at every read of it, before the read goes on, until it
// goes: every copy of the disk sees its source change, however the threads are scheduled. A
// writer thread racing the copies lost that race on a loaded machine.
class WriterOnEveryRead {
 public:
  explicit WriterOnEveryRead(const std::string& disk) : fd_(::open(disk.c_str(), O_WRONLY | O_CLOEXEC)) {
    if (fd_ < 0) {
      why_ = std::string("cannot open the disk: ") + strerror(errno);
      return;
    }
    hold_ = testsupport::ReadHold::Make(disk, false, [this](pid_t) { write(); }, &why_);
  }
  ~WriterOnEveryRead() {
    hold_.reset();
    if (fd_ >= 0) ::close(fd_);
  }
  WriterOnEveryRead(const WriterOnEveryRead&) = delete;
  WriterOnEveryRead& operator=(const WriterOnEveryRead&) = delete;
  // Empty when it watches; else why it cannot.
  const std::string& why() const { return why_; }

 private:
  void write() {
    ++counter_;
    (void)!pwrite(fd_, &counter_, sizeof(counter_), kGapOffset);
  }

  int fd_;
  uint64_t counter_ = 0;  // the hold's thread alone
  std::string why_;
  std::unique_ptr<testsupport::ReadHold> hold_;
};

class ShadowCopies : public BackupE2E {
 protected:
  std::string shadowFolder() const { return data_ + "/shadow"; }
  // What the shadow folder's files take on the disk (copies share no blocks here).
  uint64_t shadowBytes() const {
    uint64_t total = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(shadowFolder(), ec)) {
      struct stat st {};
      if (lstat(entry.path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) total += static_cast<uint64_t>(st.st_blocks) * 512;
    }
    return total;
  }
  size_t shadowRecords() const {
    size_t count = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(shadowFolder(), ec)) count += entry.path().extension() == ".json";
    return count;
  }
  void setShadowBound(uint64_t bytes) {
    const std::string machine = dir_.file("machine.json");
    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(testsupport::readFile(machine), root));
    root["shadow_storage_max_bytes"] = Json::UInt64(bytes);
    ASSERT_TRUE(testsupport::writeFile(machine, Json::FastWriter().write(root)));
  }
};

TEST_F(ShadowCopies, ADiskWrittenDuringTheBackupGivesAPartialRunThatSaysSo) {
  // Data in C: for each copy to read, and so to change the disk under it.
  ASSERT_TRUE(source_->put(0, "fill.bin", SourceDisk::randomBytes(kFillBytes, 7)));
  startWith(TaskFlags{true, false});
  {
    WriterOnEveryRead writer(source_->path());
    if (!writer.why().empty()) GTEST_SKIP() << writer.why();
    listBackup(41, 1, 0);
    ASSERT_TRUE(waitForCompletions(++runs_));
  }
  EXPECT_EQ("partial", completionStatuses().back());
  bool said = false;
  for (const auto& entry : activity()) {
    said = said || (entry.first == velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR && entry.second["error_code"].asString() == kNotHeldCode);
  }
  EXPECT_TRUE(said) << "no activity 7004 with " << kNotHeldCode;

  // With the disk quiet again, the next backup is of one point in time, and whole.
  ASSERT_NO_FATAL_FAILURE(runVersion(2, 1));
  expectImageMatches(storedImage(2), *source_, dir_.path());
  finish();
}

TEST_F(ShadowCopies, FullBackupsOneAfterAnotherKeepTheShadowFolderUnderItsBound) {
  startWith(TaskFlags{true, false});
  ASSERT_NO_FATAL_FAILURE(runVersion(1, 0));
  const uint64_t one = shadowBytes();
  ASSERT_GT(one, 0u);
  ASSERT_EQ(2u, shadowRecords());
  // Room for two backups' snapshots, not three.
  const uint64_t bound = one * 5 / 2;
  setShadowBound(bound);
  for (int version = 2; version <= 6; ++version) {
    ASSERT_NO_FATAL_FAILURE(runVersion(version, 0));
    EXPECT_LE(shadowBytes(), bound) << "after version " << version;
    // Two backups' snapshots and part of a third at most; without the bound, all of them.
    EXPECT_LE(shadowRecords(), 5u) << "after version " << version;
  }
  expectImageMatches(storedImage(6), *source_, dir_.path());
  finish();
}

}  // namespace
}  // namespace backup_e2e
