#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/files/contained_path.h"
#include "platform/files/hidden/hidden_looks.h"
#include "platform/files/hidden/hidden_record.h"

// Where a hidden name of the agent's went when it is no longer in the folder the ledger has it
// in: a user renamed or moved a folder above it ("Projects" to "Projects.old", or five levels
// down). The name carries a random part, so wherever it stands on its drive it is the agent's
// entry. The drive is walked whole (drive_walk.h), at most once a day (hidden_looks.h), and only
// such a walk, on the drive proven the one recorded, makes a look a miss.
namespace platform {

// What a look at one drive found for the names its records missed this sweep.
struct DriveLook {
  bool walked = false;  // walked whole in this sweep
  int error = 0;        // the errno value that cut the walk short (0: walked whole, or not walked)
  HiddenRecord here;    // the drive folder's file system, when walked
  std::map<std::string, ContainedPath> found;  // each name found: the folder that holds it
};

// Walks the drive whose folder is `root` for `names`, unless `looks` has it walked whole on the
// day of `now` already; a walk made whole is noted there.
DriveLook LookAtDrive(const std::string& root, const std::set<std::string>& names, HiddenLooks* looks, uint64_t now);

// Whether the drive folder's file system `here` is provably the one `record`'s folder was on: by
// its serial where either tells one, else by its numbers on a file system that keeps them (no
// FUSE, no FAT). A folder on another mount inside its drive is never proven.
bool OnRecordedDrive(const HiddenRecord& record, const HiddenRecord& here);

}  // namespace platform
