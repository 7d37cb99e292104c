#include "platform/paths/data_directory.h"

#include <cstdlib>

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

}  // namespace platform
