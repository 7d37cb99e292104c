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

// The same for the folder `path`; ERR_NOENT also when the folder is not there.
int ReadStorageMark(const std::string& path, std::string* mark);

// The mark of the existing folder `path`, written first (a new random id, the file synced and
// the folder synced before it counts) when it bears none. 0; ERR_NOENT when the folder is not
// there; ERR_LOCAL_DISKFULL or ERR_QUOTA when its file system has no room (or inode) for the
// mark; ERR_IO when the mark cannot be read or written.
int MarkStorageFolder(const std::string& path, std::string* mark);

// Puts the mark `mark` (GUID text) in place of a damaged one (an empty or garbled file, a link,
// an empty folder) in the folder `path`, durably: the new mark is complete and synced before
// the damaged entry goes. 0; ERR_INVAL when `mark` is no mark; ERR_LOCAL_DISKFULL or ERR_QUOTA
// when there is no room; ERR_IO otherwise (a folder of that name that is not empty stays).
int ReplaceStorageMark(const std::string& path, const std::string& mark);

// Whether a mark could be written in the folder `path` now: the temporary mark is written,
// synced and removed again, so the answer is the file system's own (XFS refuses a new file with
// blocks still counted free, a quota is not counted by statvfs at all). 0 when it could be;
// ERR_LOCAL_DISKFULL or ERR_QUOTA when there is no room (or inode); ERR_IO otherwise.
int ProbeStorageMarkRoom(const std::string& path);

}  // namespace platform
