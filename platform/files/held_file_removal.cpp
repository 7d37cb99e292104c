#include "platform/files/held_file_removal.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "platform/files/held_entry.h"
#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/rename_without_replacing.h"

namespace platform {
namespace {

// How many free kept names an entry that cannot have its own name back tries in turn.
constexpr int kKeptNameTries = 8;

// The entry moved by mistake under `aside_name` of `aside` goes back to where it was seen, or
// beside it under a visible kept name: nothing of another user's is left in the agent's folder.
void PutBack(int parent, const std::string& name, int aside, const std::string& aside_name) {
  if (RenameWithoutReplacing(aside, aside_name, parent, name) == 0) return;
  for (int i = 0; i < kKeptNameTries; ++i) {
    std::string kept;
    if (FreeKeptName(parent, name, &kept) != 0) return;
    if (RenameWithoutReplacing(aside, aside_name, parent, kept) == 0) return;
  }
}

}  // namespace

int RemoveHeldFile(int parent, const std::string& name, int held, int aside, const std::string& aside_name,
                   RaceWindow* race) {
  PassRaceWindow(race, parent, name);
  if (renameat2(parent, name.c_str(), aside, aside_name.c_str(), RENAME_NOREPLACE) != 0) {
    // A fresh name in a folder only the agent writes: a plain rename there replaces nothing.
    if (!UnsupportedCall(errno) || renameat(parent, name.c_str(), aside, aside_name.c_str()) != 0) return errno;
  }
  if (!IsHeldEntry(held, aside, aside_name)) {
    PutBack(parent, name, aside, aside_name);
    return ESTALE;
  }
  return unlinkat(aside, aside_name.c_str(), 0) == 0 ? 0 : errno;
}

}  // namespace platform
