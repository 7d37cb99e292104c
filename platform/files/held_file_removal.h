#pragma once

#include <errno.h>

#include <string>

#include "platform/files/race_window.h"

// The removal of a file of the agent's from a folder others may write. No call removes a file
// through a descriptor, and a name checked and then removed is two look-ups between which another
// user may swap an entry of someone else's under it. So the name is first moved into a folder of
// the agent's own on the same mount, where nobody else can make, swap or remove an entry; the
// file is proven there on the descriptor held on it, and removed there only then.
namespace platform {

// What RemoveHeldFile answers when another entry it met could be given no visible name: it
// stays in `aside` under kNotPutBackPrefix and the name it was moved to, and the folder `aside`
// must then stay, said, never emptied.
constexpr int kNotPutBack = -EEXIST;
constexpr char kNotPutBackPrefix[] = "not-put-back-";

// The entry `aside_name` of the open folder `aside` goes to `name` of the open folder `parent`,
// or where that is taken to a free visible kept name of it (kept_entry.h), past the kKeptNames
// any local user may take to one with a random number: 0, or the errno value of the last try
// (the entry then stays where it is).
int PutBackVisible(int parent, const std::string& name, int aside, const std::string& aside_name);

// Removes the file held open as `held` from the name `name` of the open folder `parent` by way of
// the name `aside_name` (fresh) of the open folder `aside`, the agent's own, on the mount of
// `parent`. Whatever else the move took along (an entry swapped in under `name` meanwhile) goes
// back under `name`, or, where that was taken since, under a free visible kept name of it (past
// the kKeptNames any local user may take, under one with a random number); where none can be had
// it stays, whole but not visible, in `aside` (kNotPutBack), for its caller to say.
// `race` runs right before the move. 0 once removed; ESTALE when another entry was met and put
// back (the agent's file is then wherever the other user put it); kNotPutBack when it could not
// be; else the errno value of the move (nothing moved) or of the removal (the file stays under
// `aside_name`).
int RemoveHeldFile(int parent, const std::string& name, int held, int aside, const std::string& aside_name,
                   RaceWindow* race = nullptr);

}  // namespace platform
