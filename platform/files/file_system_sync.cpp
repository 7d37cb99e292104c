#include "platform/files/file_system_sync.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files/windows_error.h"

namespace platform {

int FileSystemSync::note(int folder) {
  struct stat st;
  if (fstat(folder, &st) != 0) return errno;
  std::lock_guard<std::mutex> lock(mutex_);
  if (systems_.count(st.st_dev) != 0) return 0;
  UniqueFd kept(fcntl(folder, F_DUPFD_CLOEXEC, 0));
  if (!kept.valid()) return errno;
  systems_.emplace(st.st_dev, std::move(kept));
  return 0;
}

int FileSystemSync::noteParentOf(const ContainedPath& path) {
  UniqueFd parent;
  std::string leaf;
  const int rc = OpenParentBelow(path, &parent, &leaf);
  if (rc != kErrorSuccess) return rc;
  const int error = note(parent.get());
  return error == 0 ? kErrorSuccess : WindowsFileError(error);
}

int FileSystemSync::syncAll() {
  // Descriptors stay open as long as the object: the syncs run without holding up note().
  std::vector<int> folders;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& system : systems_) folders.push_back(system.second.get());
  }
  for (const int folder : folders) {
    if (syncfs(folder) != 0) return errno;
  }
  return 0;
}

}  // namespace platform
