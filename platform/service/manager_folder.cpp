#include "platform/service/manager_folder.h"

#include "platform/paths/owned_folder.h"

namespace platform {
namespace {
constexpr mode_t kFolderMode = 0700;
}  // namespace

int OpenManagerFolder(const std::string& path, const std::function<void()>& after_open, UniqueFd* folder) {
  return OpenOwnedFolder(path, kFolderMode, after_open, folder, nullptr);
}

}  // namespace platform
