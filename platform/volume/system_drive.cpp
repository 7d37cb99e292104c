/*
 * Resolves the Windows system drive: a non-empty SystemDrive environment variable wins, then a
 * non-zero drive letter from the machine description, then "C:".
 */
#include "platform/volume/system_drive.h"

#include <cstdlib>

#include "common/base/error_code.h"
#include "platform/volume/machine_description.h"

namespace platform {
namespace {

constexpr const char kSystemDriveVariable[] = "SystemDrive";
constexpr const char kDefaultSystemDrive[] = "C:";

}  // namespace

std::string SystemDrive() {
  const char* value = std::getenv(kSystemDriveVariable);
  if (value != nullptr && *value != '\0') return value;
  MachineDescription description;
  // A description that fails to load falls through to the default instead of giving an error.
  if (LoadMachineDescription(&description) == ERR_OK && description.systemDrive != 0) {
    return std::string(1, description.systemDrive) + ":";
  }
  return kDefaultSystemDrive;
}

}  // namespace platform
