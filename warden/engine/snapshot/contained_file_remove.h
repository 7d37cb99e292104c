#pragma once

#include <string>

// Removal of a file that a stored record names, confined to one folder: the backup engine's
// image files and snapshot copies live below the data directory, and a record (a database row
// that a server answer helped to fill) must never make the service delete anything else.
enum ContainedRemoveResult {
  CONTAINED_REMOVE_OK = 0,
  // The path does not lie below the folder: not absolute under it, an empty, "." or ".."
  // component, a symbolic link on the way, or not a regular file.
  CONTAINED_REMOVE_REFUSED = -1,
  // Nothing of that name (or a folder on the way is missing).
  CONTAINED_REMOVE_MISSING = -2,
  CONTAINED_REMOVE_FAILED = -3,
};

// Deletes the regular file `path` when it lies below the folder `root` (an absolute path; the
// folder itself is trusted and may be reached through links). Every folder below `root` is
// opened without following symbolic links, and the file is unlinked relative to the last one,
// so a link planted in the tree can neither lead the walk outside nor be followed at the end.
ContainedRemoveResult removeFileBelow(const std::string& root, const std::string& path);
