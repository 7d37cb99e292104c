#pragma once

#include <sys/types.h>

#include <string>

// Whether a name holds an entry, and of which type, asking its drive nothing: a type never changes
// for an entry, and a look at a name whose drive no longer answers (a FUSE mount point whose
// process stopped, a network server gone) must not hold the agent for good.
namespace platform {

// The type (S_IFMT bits) of the entry `name` of the open folder `folder`, a link not followed, as
// the kernel knows it already (AT_STATX_DONT_SYNC). 0, or an errno value (ENOENT: no entry).
int EntryTypeAt(int folder, const std::string& name, mode_t* type = nullptr);

}  // namespace platform
