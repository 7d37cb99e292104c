#pragma once

#include <string>

namespace testsupport {

// Waits until the last change of the file at `path` lies far enough in the past for the
// platform layer to take its status for the version of its contents (see
// platform/files/file_signature.h), as a file written a while ago is. False if the file cannot
// be read or that moment has not come within a few seconds.
bool waitUntilSettled(const std::string& path);

}  // namespace testsupport
