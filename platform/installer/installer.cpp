/*
 * Chooses the installer program from the environment or a built-in name and starts it detached on
 * a package with fixed quiet-install arguments.
 */
#include "platform/installer/installer.h"

#include <stdlib.h>

#include <vector>

#include "platform/installer/detached_process.h"

namespace platform {

std::string InstallerProgram() {
  const char* configured = getenv(kInstallerVariable);
  if (configured != nullptr && configured[0] != '\0') return configured;
  return kDefaultInstaller;
}

int StartInstaller(const std::string& package, int* error) {
  const std::vector<std::string> argv = {InstallerProgram(), "/i", package, "/quiet"};
  return StartDetached(argv, error);
}

}  // namespace platform
