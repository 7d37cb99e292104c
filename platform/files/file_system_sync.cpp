#include "platform/files/file_system_sync.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <vector>

namespace platform {
namespace {

// statfs's f_type of a FUSE file system.
constexpr long kFuseMagic = 0x65735546;

}  // namespace

bool FileSystemSync::WholeSystemSyncs(int folder) {
  struct statfs fs;
  return fstatfs(folder, &fs) != 0 || static_cast<long>(fs.f_type) != kFuseMagic;
}

int FileSystemSync::note(int folder) {
  struct stat st;
  if (fstat(folder, &st) != 0) return errno;
  const Key key{st.st_dev, WholeSystemSyncs(folder) ? 0 : st.st_ino};
  std::lock_guard<std::mutex> lock(mutex_);
  if (noted_.count(key) != 0) return 0;
  UniqueFd kept(fcntl(folder, F_DUPFD_CLOEXEC, 0));
  if (!kept.valid()) return errno;
  noted_.emplace(key, std::move(kept));
  return 0;
}

int FileSystemSync::syncAll() {
  // Folders synced by themselves are taken out in the same step as they are listed: one noted
  // again meanwhile is in the record anew, for the next call. Whole file systems stay, and
  // their descriptors with them, so they are synced without holding up note().
  std::vector<int> systems;
  std::map<Key, UniqueFd> folders;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = noted_.begin(); it != noted_.end();) {
      if (it->first.second == 0) {
        systems.push_back(it->second.get());
        ++it;
      } else {
        folders.insert(noted_.extract(it++));
      }
    }
  }
  int error = 0;
  for (const int system : systems) {
    if (error == 0 && syncfs(system) != 0) error = errno;
  }
  for (auto it = folders.begin(); it != folders.end();) {
    if (error == 0 && fsync(it->second.get()) != 0) error = errno;
    if (error == 0) {
      it = folders.erase(it);
    } else {
      ++it;
    }
  }
  if (!folders.empty()) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& folder : folders) noted_.insert(std::move(folder));
  }
  return error;
}

}  // namespace platform
