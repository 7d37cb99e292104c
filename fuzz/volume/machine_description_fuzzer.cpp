// Feeds arbitrary text to the machine description's parser, as a hand-edited or damaged
// machine.json would reach it, and checks what its users rely on: it never throws or crashes,
// a refusal says why in one line, and what it accepts has a path for every disk and mount paths
// in their normal form.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/base/error_code.h"
#include "platform/volume/machine_description.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::MachineDescription description;
  std::string fault;
  const int rc = platform::ParseMachineDescription(text, &description, &fault);
  if (rc != ERR_OK) {
    if (rc != ERR_INVAL || fault.empty() || fault.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  for (const platform::DiskDescription& disk : description.disks) {
    if (disk.path.empty()) std::abort();
    for (const auto& [number, paths] : disk.mountPaths) {
      if (number < 1) std::abort();
      for (const std::string& path : paths) {
        if (platform::NormalizeMountPath(path) != path) std::abort();
      }
    }
  }
  return 0;
}
