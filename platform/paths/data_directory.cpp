/*
 * Works out the agent's data folder from $PROGRAMDATA (or /var/lib) and opens it through the
 * owned-folder walk. OpenDataFolder and DataFolderRefusal each repeat the absolute-path test, so a
 * relative value yields -EINVAL and a clause naming the variable.
 */
#include "platform/paths/data_directory.h"

#include <errno.h>

#include <cstdlib>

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
  // Trailing slashes go, but a lone root stays: "/data//" becomes "/data", while "/" stays "/".
  while (base.size() > 1 && base.back() == '/') {
    base.pop_back();
  }
  return base;
}

std::string DataDirectory() { return CommonDataFolder() + "/" + kAgentFolder; }

int OpenDataFolder(UniqueFd* folder, std::string* refused_at) {
  // A relative path would be taken from wherever the service happens to run (the root).
  if (CommonDataFolder()[0] != '/') return -EINVAL;
  return OpenOwnedFolderMakingWay(DataDirectory(), kDataFolderMode, folder, refused_at);
}

std::string DataFolderRefusal(int rc, const std::string& refused_at) {
  const std::string common = CommonDataFolder();
  if (common[0] != '/') {
    return std::string(kCommonDataVariable) + " ('" + common +
           "') is not an absolute path; set it to the whole path of a folder, from the root";
  }
  return OwnedFolderRefusal(rc, DataDirectory(), refused_at);
}

}  // namespace platform
