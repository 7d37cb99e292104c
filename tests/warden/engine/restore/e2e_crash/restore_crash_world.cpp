#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "testserver/core/script.h"
#include "tests/support/cache_drop.h"
#include "tests/support/file_text.h"
#include "tests/warden/engine/restore/e2e_crash/restore_crash_fixture.h"
#include "tests/warden/support/polling.h"

// What changes between a kill and the next start: the name made again by its user, the drive
// away for one start; and what a volume does that the agent cannot see coming: mounted again,
// its entries and inodes forgotten when memory is short (exFAT then numbers them anew), another
// volume in its place for one start, and its user deleting a stray hidden entry and making a new
// file at the name (which a file system may give the number that entry had).
namespace restore_e2e {
namespace {

namespace fs = std::filesystem;

constexpr char kMadeAgain[] = "made again by the user";
// Where the user's drafts are written before one is saved at the name, and how many at most.
constexpr char kDrafts[] = "drafts";
constexpr int kMostDrafts = 400;

// The changes of each world, in the order they follow the kills at a step: the first one after
// the step's first kill, where it applies (else none), each other one after a kill of its own.
// The drive goes away, and the user's name comes back, as before any volume was doubted; on a
// volume that numbers its entries anew every change that may make a start mistake them.
const std::map<CrashWorld, std::vector<Perturbation>> kWorlds = {
    {CrashWorld::kUserAndDrive, {Perturbation::kDriveAway, Perturbation::kNameMadeAgain}},
    {CrashWorld::kVolumeChanges,
     {Perturbation::kCachesDropped, Perturbation::kRemount, Perturbation::kAnotherVolume, Perturbation::kStrayReplaced,
      Perturbation::kNameMadeAgain}},
};

}  // namespace

const std::vector<Perturbation>& perturbationsOf(CrashWorld world) { return kWorlds.at(world); }

bool RestoreCrashE2E::applies(Perturbation perturbation, const Killed& killed) const {
  // The state each change is met with once: what stands hidden for a drive away, else whatever
  // the kill left for a start to judge.
  const std::string& state = perturbation == Perturbation::kDriveAway ? killed.hidden : killed.left;
  const auto met = met_.find(perturbation);
  const bool new_state = !state.empty() && (met == met_.end() || met->second.count(state) == 0);
  switch (perturbation) {
    case Perturbation::kNothing:
      return true;
    case Perturbation::kNameMadeAgain:
      // A name that was taken before the run and is free after the kill may be made again.
      return killed.name_free && GetParam().shape != CrashShape::kNewFile;
    case Perturbation::kDriveAway:
    case Perturbation::kCachesDropped:
      return new_state;
    case Perturbation::kRemount:
    case Perturbation::kAnotherVolume:
      return new_state && drive_mount_ != nullptr;
    case Perturbation::kStrayReplaced:
      return new_state && killed.stray && (killed.name_free || killed.name_other);
  }
  return false;
}

std::vector<std::string> RestoreCrashE2E::strayEntries() const {
  std::vector<std::string> stray;
  for (const std::string& name : testsupport::folderNames(folder_)) {
    const std::string path = folder_ + "/" + name;
    if (name.compare(0, sizeof(kAgentHiddenPrefix) - 1, kAgentHiddenPrefix) == 0 && testsupport::treeAt(path) != old_) {
      stray.push_back(path);
    }
  }
  return stray;
}

bool RestoreCrashE2E::perturb(Perturbation perturbation, const Killed& killed) {
  if (!applies(perturbation, killed)) return false;
  met_[perturbation].insert(perturbation == Perturbation::kDriveAway ? killed.hidden : killed.left);
  switch (perturbation) {
    case Perturbation::kNothing:
      return true;
    case Perturbation::kNameMadeAgain:
      if (isFolderShape()) {
        fs::create_directories(targetPath());
        EXPECT_TRUE(testsupport::writeFile(targetPath() + "/mine.txt", kMadeAgain));
      } else {
        EXPECT_TRUE(testsupport::writeFile(targetPath(), kMadeAgain));
      }
      made_again_ = testsupport::treeAt(targetPath());
      return true;
    case Perturbation::kDriveAway:
      EXPECT_TRUE(takeDriveAway());
      startOnce();
      EXPECT_TRUE(bringDriveBack());
      return true;
    case Perturbation::kRemount:
      // As a remount often does: the same device number, and on exFAT other inode numbers.
      EXPECT_TRUE(takeDriveAway());
      EXPECT_TRUE(bringDriveBack(true));
      return true;
    case Perturbation::kCachesDropped:
      EXPECT_TRUE(testsupport::dropCaches()) << "the kernel's caches cannot be dropped here";
      return true;
    case Perturbation::kAnotherVolume:
      EXPECT_TRUE(takeDriveAway());
      if (putAnotherVolume()) startOnce();
      another_volume_.reset();
      EXPECT_TRUE(bringDriveBack());
      return true;
    case Perturbation::kStrayReplaced:
      break;
  }
  if (drive_mount_) {
    EXPECT_TRUE(takeDriveAway());
    EXPECT_TRUE(bringDriveBack(true));
  }
  ino_t freed = 0;
  for (const std::string& path : strayEntries()) {
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) freed = st.st_ino;
    fs::remove_all(path);
  }
  // What the agent left at the name (its empty stand-in) goes too: the user saves over it.
  std::error_code ec;
  if (killed.name_other) fs::remove_all(targetPath(), ec);
  saveAtTheName(freed);
  made_again_ = testsupport::treeAt(targetPath());
  return true;
}

void RestoreCrashE2E::saveAtTheName(ino_t freed) {
  // As editors save: written under another name, then renamed. A file system that hands the
  // lowest free number on (ntfs-3g) gives the numbers below the freed one to the files written
  // first, so that the saved file has the number of the entry deleted, as on a fresh volume.
  const std::string drafts = root_ + "/" + kDrafts;
  fs::create_directories(drafts);
  for (int i = 0; freed != 0 && i < kMostDrafts; ++i) {
    const std::string draft = drafts + "/" + std::to_string(i);
    struct stat st;
    if (!testsupport::writeFile(draft, kMadeAgain) || lstat(draft.c_str(), &st) != 0) break;
    if (st.st_ino >= freed) {
      EXPECT_EQ(0, ::rename(draft.c_str(), targetPath().c_str()));
      break;
    }
  }
  struct stat st;
  if (lstat(targetPath().c_str(), &st) != 0) {
    EXPECT_TRUE(testsupport::writeFile(targetPath(), kMadeAgain));
  }
  fs::remove_all(drafts);
}

void RestoreCrashE2E::startOnce() {
  testserver::ActionRule hold;
  hold.hold = true;
  server_->setAction("restore/get_file", hold);
  startService();
  EXPECT_TRUE(warden_test::waitUntil([&] { return query().state == platform::ServiceState::kRunning; }, kWait, kCrashPoll))
      << "the service never ran without its drive in place";
  const pid_t service = servicePid();
  crashService();
  waitForEnd(service);
  server_->releaseAll();
}

bool RestoreCrashE2E::putAnotherVolume() {
  std::string why;
  another_volume_ = drive_mount_->another(&why);
  EXPECT_TRUE(another_volume_) << why;
  if (!another_volume_) return false;
  // The same folders as the drive's: a volume laid out alike numbers them alike.
  fs::create_directories(folder_);
  return true;
}

std::string RestoreCrashE2E::hiddenState() const {
  std::vector<std::string> entries;
  for (const std::string& path : testsupport::namesBelow(root_, kAgentHiddenPrefix)) {
    // Each hidden name with its random part left out, and its kind.
    std::string entry = path.substr(root_.size());
    for (size_t at = entry.find(kAgentHiddenPrefix); at != std::string::npos; at = entry.find(kAgentHiddenPrefix, at + 1)) {
      const size_t end = entry.find('/', at);
      entry.replace(at, (end == std::string::npos ? entry.size() : end) - at, std::string(kAgentHiddenPrefix) + "*");
    }
    struct stat st;
    entries.push_back(entry + (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? "/" : ""));
  }
  if (entries.empty()) return "";
  std::sort(entries.begin(), entries.end());
  const testsupport::FileTree at = testsupport::treeAt(targetPath());
  std::string state = at == old_ ? "old at the name" : at == new_ ? "new at the name" : at.empty() ? "name free" : "other";
  for (const std::string& entry : entries) state += ", " + entry;
  return state;
}

bool RestoreCrashE2E::takeDriveAway() {
  if (other_system_ && !other_system_->unmount()) return false;
  if (drive_mount_) return drive_mount_->unmount();
  return ::rename(root_.c_str(), (root_ + ".away").c_str()) == 0;
}

bool RestoreCrashE2E::bringDriveBack(bool as_before) {
  const bool back = !drive_mount_ ? ::rename((root_ + ".away").c_str(), root_.c_str()) == 0
                    : as_before   ? drive_mount_->mountAgainAsBefore()
                                  : drive_mount_->mountAgain();
  return back && (!other_system_ || other_system_->mountAgain());
}

}  // namespace restore_e2e
