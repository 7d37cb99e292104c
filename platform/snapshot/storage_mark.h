#pragma once

#include <string>

// The mark of a shadow storage: a random id the agent writes into the shadow folder when it
// makes or first uses it, by which it knows that storage again. A device or inode number cannot
// serve: the empty mount point of a file system not mounted, or another file system handed the
// same loop device, shows the same ones.
namespace platform {

// The mark's file in the shadow folder; no record, copy or digest name can take it.
constexpr char kStorageMarkName[] = "storage-mark";

// Reads the mark of the folder open as `folder`: 0 with the id; ERR_NOENT when it bears none;
// ERR_IO when the mark cannot be read or is no mark.
int ReadStorageMarkAt(int folder, std::string* mark);

// The mark of the existing folder `path`, written first (a new random id, the file synced and
// the folder synced before it counts) when it bears none. 0; ERR_NOENT when the folder is not
// there; ERR_IO when the mark cannot be read or written.
int MarkStorageFolder(const std::string& path, std::string* mark);

}  // namespace platform
