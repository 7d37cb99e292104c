#include "platform/files/folder_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "common/base/error_code.h"

namespace platform {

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
