#include "platform/files/hidden/drive_walk.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/folder_files.h"
#include "platform/files/mount_key.h"
#include "platform/files/unique_fd.h"

namespace platform {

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
    std::vector<FolderEntry> names;
    error = ListFolder(folder.get(), &names);
    if (error != 0) return error;
    for (const auto& entry : names) {
      if (wanted(entry.name)) {
        found->push_back({root, JoinRelative(relative, entry.name)});
        continue;
      }
      if (entry.type != DT_DIR && entry.type != DT_UNKNOWN) continue;
      MountKey here;
      mode_t mode = 0;
      error = MountKeyAt(folder.get(), entry.name.c_str(), &here, &mode);
      if (error == ENOENT) continue;
      if (error != 0) return error;
      // A link is never followed, and another mount never entered.
      if (S_ISDIR(mode) && here == drive) to_walk.push_back(JoinRelative(relative, entry.name));
    }
  }
  return 0;
}

}  // namespace platform
