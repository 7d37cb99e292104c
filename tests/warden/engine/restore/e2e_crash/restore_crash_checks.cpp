#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/restore_ledger/kept_entry.h"
#include "tests/support/file_text.h"
#include "tests/warden/engine/restore/e2e_crash/restore_crash_fixture.h"

// What must hold after each kill, once the service started again and once the run sent again
// ended.
namespace restore_e2e {
namespace {

// The activity entry that says where the agent put what it could not give back its name.
constexpr int kWarningType = 1205;

// Whether every entry of `part` is in `whole` as it is there: what is left of the old folder when
// the service was killed while deleting it, each file left whole (nothing, killed before its last
// name went: the sweep never deletes a kept folder, empty or not).
bool PartOf(const testsupport::FileTree& part, const testsupport::FileTree& whole) {
  return std::all_of(part.begin(), part.end(), [&](const auto& entry) {
    const auto found = whole.find(entry.first);
    return found != whole.end() && found->second == entry.second;
  });
}

}  // namespace

void RestoreCrashE2E::checkFinished(uint64_t task_id, const std::string& step) {
  const bool refused = GetParam().shape == CrashShape::kOverMountFolder;
  EXPECT_EQ(refused ? "error" : "complete", runStatus(task_id)) << step;
  checkState(step + ", once the run ended", true);
}

void RestoreCrashE2E::checkState(const std::string& when, bool finished) {
  const testsupport::FileTree at = testsupport::treeAt(targetPath());
  const bool is_old = at == old_;
  const bool is_new = at == new_;
  const bool is_made_again = !made_again_.empty() && at == made_again_;
  const std::string shown = "\n" + when + ", the name holds:" + testsupport::describeTree(at);
  if (finished) {
    const bool refused = GetParam().shape == CrashShape::kOverMountFolder;
    EXPECT_TRUE(refused ? is_old : is_new) << (refused ? "not the whole old folder" : "not the new file") << shown;
  } else if (!made_again_.empty()) {
    EXPECT_TRUE(is_made_again) << "not what the user made there" << shown;
  } else {
    EXPECT_TRUE(is_old || is_new) << "neither the whole old entry nor the whole new file" << shown;
  }
  const std::string beside = besideName();
  if (isFolderShape() && !is_old && !is_new) {
    EXPECT_FALSE(beside.empty()) << "the old folder's files are under no visible name" << shown;
  }
  if (!beside_.empty()) {
    EXPECT_EQ(beside_, beside) << "the old folder's files left their visible name" << shown;
  }
  if (!beside.empty() && beside_.empty()) {
    beside_ = beside;
    EXPECT_TRUE(warned(beside)) << "no warning (" << kWarningType << ") names '" << beside << "'" << shown;
  }
  std::vector<std::string> expected;
  if (!at.empty()) expected.push_back("docs");
  if (!beside.empty()) expected.push_back(beside);
  for (const std::string& left : leftFiles()) {
    expected.push_back(left);
    EXPECT_TRUE(warned(left)) << "no warning (" << kWarningType << ") names the file left at '" << left << "'" << shown;
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, testsupport::folderNames(folder_)) << "the folder holds more than it should" << shown
      << "\nthe folder holds:" << testsupport::describeTree(testsupport::treeAt(folder_));
  EXPECT_EQ(std::vector<std::string>{}, testsupport::namesBelow(root_, kAgentHiddenPrefix)) << shown;
  EXPECT_EQ(std::vector<std::string>{}, tempFiles()) << "temporaries left in the data folder" << shown;
  if (other_system_) {
    const std::string mounted = other_system_->where();
    EXPECT_EQ(targetPath() + "/vol", mounted) << "the other file system moved" << shown;
    EXPECT_TRUE(testsupport::treeAt(mounted) == other_files_)
        << "the other file system lost files; it holds:" << testsupport::describeTree(testsupport::treeAt(mounted))
        << shown;
  }
}

std::string RestoreCrashE2E::besideName() const {
  if (!isFolderShape()) return "";
  for (const std::string& name : testsupport::folderNames(folder_)) {
    if (name == "docs" || name[0] == '.') continue;
    // The start-up sweep gives back what is left of the old folder, never deletes it.
    struct stat st;
    const std::string path = folder_ + "/" + name;
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && PartOf(testsupport::treeAt(path), old_)) return name;
  }
  return "";
}

std::vector<std::string> RestoreCrashE2E::leftFiles() const {
  std::vector<std::string> left;
  const CrashLayout layout = GetParam().layout;
  if (!isFolderShape() || (layout != CrashLayout::kNtfs3g && layout != CrashLayout::kExfat)) return left;
  for (const std::string& name : testsupport::folderNames(folder_)) {
    struct stat st;
    const std::string path = folder_ + "/" + name;
    // The new file, or the empty file (where no links are kept) it was to be renamed over.
    if (platform::IsKeptName(name, "docs") && lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        (st.st_size == 0 || testsupport::treeAt(path) == new_)) {
      left.push_back(name);
    }
  }
  return left;
}

bool RestoreCrashE2E::warned(const std::string& name) {
  for (const auto& entry : activity()) {
    if (entry.first == kWarningType && entry.second.toStyledString().find(name) != std::string::npos) return true;
  }
  return false;
}

}  // namespace restore_e2e
