#pragma once

#include <string>

// An entry known by a descriptor held on it from its check to its change, never by its name or
// a number alone: held open, an entry keeps its inode number (on FUSE too), so no other entry
// shows that number meanwhile.
namespace platform {

// Whether the entry `name` of the open folder `parent` (a link not followed) is the entry open
// as `held`: the same device, mount, inode and type, and the same birth time where the file
// system keeps one. False when either cannot be looked at.
bool IsHeldEntry(int held, int parent, const std::string& name);

}  // namespace platform
