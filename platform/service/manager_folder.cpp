/*
 * Opens the service manager's folder through OpenOwnedFolder with mode 0700 and, when it is
 * refused, turns the failing code and the refused folder into words for *why.
 */
#include "platform/service/manager_folder.h"

#include "platform/paths/owned_folder.h"

namespace platform {
namespace {
constexpr mode_t kFolderMode = 0700;
}  // namespace

int OpenManagerFolder(const std::string& path, const std::function<void()>& after_open, UniqueFd* folder,
                      std::string* why) {
  std::string refused_at;
  const int rc = OpenOwnedFolder(path, kFolderMode, after_open, folder, &refused_at);
  if (rc != 0 && why != nullptr) *why = OwnedFolderRefusal(rc, path, refused_at);
  return rc;
}

}  // namespace platform
