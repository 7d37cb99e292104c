#include "platform/files/hidden/drive_walk.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/mount_key.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

std::string Join(const std::string& relative, const std::string& name) {
  return relative.empty() ? name : relative + "/" + name;
}

// The names in the open folder `folder`, with their types where the file system tells them.
int ListFolder(int folder, std::vector<std::pair<std::string, unsigned char>>* names) {
  const int fd = dup(folder);
  if (fd < 0) return errno;
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) {
    const int error = errno;
    close(fd);
    return error;
  }
  errno = 0;
  while (const struct dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names->emplace_back(name, entry->d_type);
    errno = 0;
  }
  const int error = errno;
  closedir(dir);
  return error;
}

}  // namespace

int WalkDrive(const std::string& root, const std::function<bool(const std::string&)>& wanted,
              std::vector<ContainedPath>* found) {
  UniqueFd top;
  int error = OpenFolderBelow({root, std::string()}, &top);
  if (error != 0) return error;
  MountKey drive;
  error = MountKeyAt(top.get(), "", &drive);
  if (error != 0) return error;
  top.reset();
  // Depth first, holding one folder open at a time: a deep tree costs no descriptors.
  std::vector<std::string> to_walk{std::string()};
  while (!to_walk.empty()) {
    const std::string relative = to_walk.back();
    to_walk.pop_back();
    UniqueFd folder;
    error = OpenFolderBelow({root, relative}, &folder);
    // Gone since it was listed (a user's delete): it holds nothing any more.
    if (error == ENOENT) continue;
    if (error != 0) return error;
    std::vector<std::pair<std::string, unsigned char>> names;
    error = ListFolder(folder.get(), &names);
    if (error != 0) return error;
    for (const auto& entry : names) {
      if (wanted(entry.first)) {
        found->push_back({root, Join(relative, entry.first)});
        continue;
      }
      if (entry.second != DT_DIR && entry.second != DT_UNKNOWN) continue;
      MountKey here;
      mode_t mode = 0;
      error = MountKeyAt(folder.get(), entry.first.c_str(), &here, &mode);
      if (error == ENOENT) continue;
      if (error != 0) return error;
      // A link is never followed, and another mount never entered.
      if (S_ISDIR(mode) && here == drive) to_walk.push_back(Join(relative, entry.first));
    }
  }
  return 0;
}

}  // namespace platform
