#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <unordered_map>

// The folders one run made or found in folders where others may rename (shared_folder.h), each
// known by what it was at the run's first check of it: another user may rename that folder away
// and put a folder of someone else's under its path between two entries of the run, and what
// the run writes later under that path must then go nowhere, never into that folder. Known by
// device, inode and birth time (where the file system keeps one), read through the descriptor the
// folder is opened with each time. Used by one thread.
namespace platform {

class CheckedFolders {
 public:
  // Whether the folder open as `folder` is the one at `path` (a whole path) at the run's first
  // check of it, which is this one when none was before: 0, ESTALE when it is another, or the
  // errno value of the look.
  int prove(const std::string& path, int folder);

 private:
  struct Identity {
    uint64_t device;
    uint64_t inode;
    int64_t born_s;     // 0 with born_ns: the file system keeps no birth time
    uint32_t born_ns;
  };
  std::unordered_map<std::string, Identity> seen_;
};

}  // namespace platform
