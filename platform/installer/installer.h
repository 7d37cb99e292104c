#pragma once

#include <string>

// The program that installs a downloaded agent package. The service only starts it and does
// not wait: the installer replaces the running agent.

namespace platform {

// Names the installer program; a name without '/' is looked up on $PATH.
constexpr char kInstallerVariable[] = "WARDEN_INSTALLER";
constexpr char kDefaultInstaller[] = "msiexec.exe";

// $WARDEN_INSTALLER when set and not empty, else kDefaultInstaller.
std::string InstallerProgram();

// Starts the installer program on `package` as "<program> /i <package> /quiet", detached
// (see StartDetached). 0, or -1 with *error set (ENOENT for a missing program).
int StartInstaller(const std::string& package, int* error);

}  // namespace platform
