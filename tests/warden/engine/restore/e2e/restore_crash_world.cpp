#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "testserver/core/script.h"
#include "tests/support/file_text.h"
#include "tests/warden/engine/restore/e2e/restore_crash_fixture.h"
#include "tests/warden/support/polling.h"

// What changes between a kill and the next start: the name made again by its user, the drive
// away for one start.
namespace restore_e2e {
namespace {

namespace fs = std::filesystem;

constexpr char kMadeAgain[] = "made again by the user";

}  // namespace

bool RestoreCrashE2E::perturb(Perturbation perturbation, const Killed& killed) {
  switch (perturbation) {
    case Perturbation::kNothing:
      return true;
    case Perturbation::kNameMadeAgain:
      if (!killed.name_free) return false;
      if (isFolderShape()) {
        fs::create_directories(targetPath());
        EXPECT_TRUE(testsupport::writeFile(targetPath() + "/mine.txt", kMadeAgain));
      } else {
        EXPECT_TRUE(testsupport::writeFile(targetPath(), kMadeAgain));
      }
      made_again_ = testsupport::treeAt(targetPath());
      return true;
    case Perturbation::kDriveAway:
      break;
  }
  // Once for each state a kill leaves hidden: a sweep meets the same entries at the same places
  // after every other kill that leaves it.
  if (killed.hidden.empty() || !away_states_.insert(killed.hidden).second) return false;
  EXPECT_TRUE(takeDriveAway());
  // One start without the drive: it sweeps before it reports running, then it is gone again;
  // a run it began meanwhile waits at its download, before it could write or end.
  testserver::ActionRule hold;
  hold.hold = true;
  server_->setAction("restore/get_file", hold);
  startService();
  EXPECT_TRUE(warden_test::waitUntil([&] { return query().state == platform::ServiceState::kRunning; }, kWait, kCrashPoll))
      << "the service never ran without its drive";
  const pid_t service = servicePid();
  crashService();
  waitForEnd(service);
  server_->releaseAll();
  EXPECT_TRUE(bringDriveBack());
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

bool RestoreCrashE2E::bringDriveBack() {
  const bool back = drive_mount_ ? drive_mount_->mountAgain() : ::rename((root_ + ".away").c_str(), root_.c_str()) == 0;
  return back && (!other_system_ || other_system_->mountAgain());
}

}  // namespace restore_e2e
