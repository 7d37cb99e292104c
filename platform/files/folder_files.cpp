#include "platform/files/folder_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "common/base/error_code.h"

namespace platform {

int ListFolder(int folder, std::vector<FolderEntry>* entries) {
  const int listing = dup(folder);
  if (listing < 0) return errno;
  DIR* dir = fdopendir(listing);
  if (dir == nullptr) {
    const int error = errno;
    close(listing);
    return error;
  }
  // The copy shares its offset with `folder`: a folder listed before is listed from its start.
  rewinddir(dir);
  errno = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") entries->push_back({name, entry->d_type});
    errno = 0;
  }
  const int error = errno;
  closedir(dir);
  return error;
}

int ListNames(int folder, std::vector<std::string>* names) {
  std::vector<FolderEntry> entries;
  const int error = ListFolder(folder, &entries);
  for (FolderEntry& entry : entries) names->push_back(std::move(entry.name));
  return error;
}

int ListRegularFiles(const std::string& folder, std::vector<std::string>* names) {
  names->clear();
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return errno == ENOENT ? ERR_OK : ERR_IO;
  while (const dirent* entry = readdir(dir)) {
    struct stat st {};
    // Asked of the entry itself: a link is never taken for the file it points at.
    if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
      names->push_back(entry->d_name);
    }
  }
  closedir(dir);
  return ERR_OK;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace platform
