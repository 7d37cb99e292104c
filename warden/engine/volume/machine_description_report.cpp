/*
 * Loads the machine description once and logs what of it does not serve: a failed load other than
 * a missing file as one error with its reason, otherwise a warning per refused key and then one
 * per repeated disk entry.
 */
#include "warden/engine/volume/machine_description_report.h"

#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "platform/volume/machine_description.h"
#include "platform/volume/machine_disks.h"
#include "warden/log/log.h"

namespace {
constexpr char kComponent[] = "volume_info";
}  // namespace

void reportMachineDescription() {
  platform::MachineDescription description;
  std::string fault;
  const int rc = platform::LoadMachineDescription(&description, &fault);
  // A missing description is an ordinary state and stays silent; fault is read only for the other
  // failures.
  if (rc == ERR_NOENT) return;
  const std::string path = platform::MachineDescriptionPath();
  if (rc != ERR_OK) {
    WLOG_ERROR(kComponent, "Machine description '%s' is refused: %s\n", path.c_str(),
               fault.c_str());
    return;
  }
  for (const platform::RefusedKey& refused : description.refused) {
    WLOG_WARNING(kComponent, "Machine description '%s': '%s' is malformed (%s) and refused; its default is used\n",
                 path.c_str(), refused.key.c_str(), refused.value.c_str());
  }
  std::vector<platform::RepeatedEntry> repeats;
  // Only the repeats are read here, each pairing the repeated entry with the first one that names
  // the same thing.
  platform::DistinctDisks(description.disks, &repeats);
  for (const platform::RepeatedEntry& repeat : repeats) {
    WLOG_WARNING(kComponent, "Machine description '%s': %s names what %s names already; it is left out\n",
                 path.c_str(), repeat.repeat.c_str(), repeat.first.c_str());
  }
}
