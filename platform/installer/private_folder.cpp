/*
 * Picks the temporary folder from $TMPDIR, makes uniquely named private folders in it, and later
 * empties and removes such a folder.
 */
#include "platform/installer/private_folder.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform {
namespace {

constexpr char kDefaultTempFolder[] = "/tmp/";

}  // namespace

int TempFolder(std::string* out) {
  const char* configured = getenv("TMPDIR");
  // A relative or empty $TMPDIR falls back to /tmp/. A slash is appended when missing so that
  // MakePrivateFolder can add the prefix directly.
  std::string folder = (configured != nullptr && configured[0] == '/') ? configured : kDefaultTempFolder;
  if (folder.back() != '/') folder += '/';
  if (folder.size() > kMaxTempFolderLength) return -1;
  *out = folder;
  return 0;
}

int MakePrivateFolder(const std::string& parent, const std::string& prefix, std::string* out) {
  std::string pattern = parent + prefix + "XXXXXX";
  // mkdtemp replaces the six X's in place and creates the folder with mode 0700, failing rather
  // than reusing an existing name.
  if (mkdtemp(pattern.data()) == nullptr) return -1;
  *out = pattern;
  return 0;
}

void RemovePrivateFolder(const std::string& folder) {
  // O_NOFOLLOW refuses a folder path whose last part is a symbolic link.
  const int dir_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir_fd < 0) return;
  DIR* dir = fdopendir(dir_fd);
  if (dir == nullptr) {
    close(dir_fd);
    return;
  }
  // Names are gathered first and unlinked afterwards, so the readdir walk is not disturbed.
  // unlinkat without AT_REMOVEDIR fails on subfolders, which then keeps rmdir from succeeding.
  std::vector<std::string> names;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  for (const std::string& name : names) (void)unlinkat(dirfd(dir), name.c_str(), 0);
  closedir(dir);
  (void)rmdir(folder.c_str());
}

}  // namespace platform
