#pragma once

#include <string>

#include "common/value/pobject.h"

// Naming and placing the installer package of a self-update.

// "Velmarin Harbrix Agent-<major>.<minor>.<mini>-<build>-<arch>.msi" from the server's
// "package_version" {"major", "minor", "mini": integers (0 when not integers), "build": text}.
// The build comes from the server and becomes part of a file name: false (out untouched) when
// it holds a path separator or a control character or is longer than kMaxBuildLength.
bool updatePackageFileName(const PObject& version, const std::string& arch, std::string* out);
constexpr size_t kMaxBuildLength = 64;

// Whether `path` names an entry directly inside `folder` (no trailing '/').
bool isDirectlyInside(const std::string& path, const std::string& folder);

// Gives the received file the package's name inside its private folder. A file already at
// `package` is first moved aside to a fresh name in `folder` and deleted (a failure is only
// logged). When the received file cannot take the name it stays where it is. Returns the path
// the installer is to run from: `package`, or `received` after a failed move.
std::string placeUpdatePackage(const std::string& received, const std::string& package,
                               const std::string& folder);
