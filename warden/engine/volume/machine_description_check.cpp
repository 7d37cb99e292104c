/*
 * Reads the machine description and logs each key it refused, as a warning naming the file path,
 * the key and the rejected value.
 */
#include "warden/engine/volume/machine_description_check.h"

#include "common/base/error_code.h"
#include "platform/volume/machine_description.h"
#include "warden/log/log.h"

namespace {
constexpr char kComponent[] = "volume_info";
}  // namespace

void warnOfRefusedMachineKeys() {
  platform::MachineDescription description;
  // Any load failure, including a missing file, ends the check with no log line.
  if (platform::LoadMachineDescription(&description) != ERR_OK) return;
  const std::string path = platform::MachineDescriptionPath();
  for (const platform::RefusedKey& refused : description.refused) {
    WLOG_WARNING(kComponent, "Machine description '%s': '%s' is malformed (%s) and refused; its default is used\n",
                 path.c_str(), refused.key.c_str(), refused.value.c_str());
  }
}
