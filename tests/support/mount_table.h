#pragma once

#include <string>

// What the program's mount table (/proc/self/mountinfo) says of a folder: which mount shows
// there, and where a mount is now. Read afresh at each call; the program's mounts are its own
// (private_mounts.h), so only it changes them.
namespace testsupport {

// The id of no mount.
constexpr int kNoMount = -1;

// The id of the mount last made on `folder` (the one that shows there), or kNoMount.
int topMountOn(const std::string& folder);

// The folder the mount `id` is on now (a folder above it may have been renamed since); empty
// when no mount has that id.
std::string mountPointOf(int id);

// The device number (st_dev) of what shows at `path`; 0 when it cannot be read.
unsigned long deviceOf(const std::string& path);

}  // namespace testsupport
