#include "platform/files/restore_ledger/staging_contents.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/files/entry_type.h"
#include "platform/files/folder_files.h"
#include "platform/files/held_entry.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr char kAssembledPrefix = 'f';

// Removes the entry `name` of the staging folder `staging` where it is the agent's: true when it
// went (or is gone), false when it stays.
bool RemovedOwnEntry(int staging, const std::string& name, const LedgerRecord& record) {
  if (name == kStagingMarkName) {
    // Its mark goes while it holds the content recorded, or a part of it (killed while written).
    RemovePartMark(staging, record);
    return EntryTypeAt(staging, name) == ENOENT;
  }
  struct stat st;
  if (!OfAssembledForm(name) || fstatat(staging, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
    return false;
  }
  return unlinkat(staging, name.c_str(), 0) == 0 || errno == ENOENT;
}

}  // namespace

bool OfAssembledForm(const std::string& name) {
  return name.size() > 1 && name[0] == kAssembledPrefix && name.find_first_not_of("0123456789", 1) == std::string::npos;
}

int RemoveOwnStaging(int location, const std::string& name, int folder, const LedgerRecord& record, RaceWindow* race) {
  // A folder handle of some FUSE file systems (mergerfs) lists the path it was opened at, which a
  // rename since has left: the very folder is opened anew through its descriptor, no name looked up.
  UniqueFd fresh(openat(folder, ".", kFolderFlags));
  if (!fresh.valid()) return errno;
  std::vector<std::string> names;
  const int listed = ListNames(fresh.get(), &names);
  if (listed != 0) return listed;
  bool holds_other = false;
  for (const std::string& entry : names) {
    if (entry != kStagingMarkName && !RemovedOwnEntry(fresh.get(), entry, record)) holds_other = true;
  }
  // The mark goes last: a folder that stays keeps what proves it the agent's at the next sweep.
  if (holds_other || !RemovedOwnEntry(fresh.get(), kStagingMarkName, record)) return ENOTEMPTY;
  if (!IsHeldEntry(fresh.get(), location, name)) return EntryTypeAt(location, name) == ENOENT ? ENOENT : ESTALE;
  PassRaceWindow(race, location, name);
  if (unlinkat(location, name.c_str(), AT_REMOVEDIR) == 0) return 0;
  // The folder emptied a moment before: what the call met is another entry put under the name.
  return errno == ENOTEMPTY || errno == EEXIST ? ESTALE : errno;
}

}  // namespace platform
