// Feeds arbitrary text to the Windows path parser and the mount-path normaliser, and checks
// what every caller relies on: a parsed path never holds a name that could lead elsewhere
// (empty, ".", "..", a separator or a NUL), and a normal mount path is stable.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/volume/machine_description.h"
#include "platform/winpath/windows_path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::WindowsPath path;
  if (platform::ParseWindowsPath(text, &path) == 0) {
    if (path.drive < 'A' || path.drive > 'Z') std::abort();
    for (const std::string& name : path.names) {
      if (name.empty() || name == "." || name == ".." ||
          name.find_first_of(std::string("\\/\0", 3)) != std::string::npos) {
        std::abort();
      }
    }
  }
  const std::string mount = platform::NormalizeMountPath(text);
  if (!mount.empty() && platform::NormalizeMountPath(mount) != mount) std::abort();
  return 0;
}
