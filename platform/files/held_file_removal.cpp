#include "platform/files/held_file_removal.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "platform/files/held_entry.h"
#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/restore_ledger/random_name_choice.h"
#include "platform/files/rename_without_replacing.h"

namespace platform {
namespace {

// How many kept names past kKeptNames, each with a random number, an entry tries once those are
// all taken (any local user may take them).
constexpr int kRandomKeptTries = 8;
constexpr size_t kRandomNumberBytes = 3;
constexpr int kHexBase = 16;

// A kept name of `name` past kKeptNames, with a random number no one can take beforehand.
int RandomKeptName(const std::string& name, std::string* kept) {
  std::string hex;
  const int error = RandomHex(kRandomNumberBytes, &hex);
  if (error != 0) return error;
  *kept = KeptFolderName(name, kKeptNames + 1 + static_cast<int>(std::stoul(hex, nullptr, kHexBase)));
  return 0;
}

}  // namespace

int PutBackVisible(int parent, const std::string& name, int aside, const std::string& aside_name) {
  int rc = RenameWithoutReplacing(aside, aside_name, parent, name);
  for (int number = 1; rc == EEXIST && number <= kKeptNames; ++number) {
    rc = RenameWithoutReplacing(aside, aside_name, parent, KeptFolderName(name, number));
  }
  for (int i = 0; rc == EEXIST && i < kRandomKeptTries; ++i) {
    std::string kept;
    rc = RandomKeptName(name, &kept);
    if (rc == 0) rc = RenameWithoutReplacing(aside, aside_name, parent, kept);
  }
  return rc;
}

int RemoveHeldFile(int parent, const std::string& name, int held, int aside, const std::string& aside_name,
                   RaceWindow* race) {
  PassRaceWindow(race, parent, name);
  if (renameat2(parent, name.c_str(), aside, aside_name.c_str(), RENAME_NOREPLACE) != 0) {
    // A fresh name in a folder only the agent writes: a plain rename there replaces nothing.
    if (!UnsupportedCall(errno) || renameat(parent, name.c_str(), aside, aside_name.c_str()) != 0) return errno;
  }
  if (!IsHeldEntry(held, aside, aside_name)) {
    // Nothing of another user's is left in the agent's folder where a visible name can be had.
    if (PutBackVisible(parent, name, aside, aside_name) == 0) return ESTALE;
    // Out of the names the agent gives its own files, so that nothing that empties its folder of
    // them takes this one.
    const std::string kept = kNotPutBackPrefix + aside_name;
    if (renameat2(aside, aside_name.c_str(), aside, kept.c_str(), RENAME_NOREPLACE) != 0 && UnsupportedCall(errno)) {
      renameat(aside, aside_name.c_str(), aside, kept.c_str());
    }
    return kNotPutBack;
  }
  return unlinkat(aside, aside_name.c_str(), 0) == 0 ? 0 : errno;
}

}  // namespace platform
