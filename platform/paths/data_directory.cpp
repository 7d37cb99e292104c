#include "platform/paths/data_directory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/paths/folder_mode.h"
#include "platform/paths/owned_folder.h"

namespace platform {
namespace {
constexpr const char* kCommonDataVariable = "PROGRAMDATA";
constexpr const char* kDefaultCommonData = "/var/lib";
constexpr const char* kAgentFolder = "HarbrixAgent";
}  // namespace

std::string CommonDataFolder() {
  const char* common = std::getenv(kCommonDataVariable);
  std::string base = (common != nullptr && *common != '\0') ? common : kDefaultCommonData;
  while (base.size() > 1 && base.back() == '/') {
    base.pop_back();
  }
  return base;
}

std::string DataDirectory() { return CommonDataFolder() + "/" + kAgentFolder; }

int OpenDataFolder(UniqueFd* folder, std::string* refused_at) {
  // Made as any other folder would be; what stands there after is checked by the open below.
  std::error_code ignored;
  std::filesystem::create_directories(CommonDataFolder(), ignored);
  return OpenOwnedFolder(DataDirectory(), kDataFolderMode, nullptr, folder, refused_at);
}

}  // namespace platform
