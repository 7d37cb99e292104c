#include "platform/files/shared_folder.h"

#include <errno.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "platform/files/file_system_magic.h"
#include "platform/files/held_entry.h"
#include "platform/files/mount_info.h"
#include "platform/files/restore_ledger/kept_entry.h"
#include "platform/files/rename_without_replacing.h"

namespace platform {

FolderRenamers WhoMayRenameIn(int folder) {
  struct stat st;
  struct statfs fs;
  if (fstat(folder, &st) != 0 || fstatfs(folder, &fs) != 0) return {};
  const bool holds_to_owners = KeepsOwners(fs.f_type) ||
                               (static_cast<uint64_t>(fs.f_type) == kFuseMagic && FuseHoldsOthersToModes(folder));
  if (!holds_to_owners) return {};
  const bool others_write = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  if (others_write && (st.st_mode & S_ISVTX) == 0) return {Renamers::kAnyone, st.st_uid};
  if (st.st_uid != geteuid()) return {Renamers::kOwner, st.st_uid};
  return {};
}

bool OthersMayRenameIn(int folder) { return WhoMayRenameIn(folder).who != Renamers::kAgentOnly; }

namespace {

// One try at setting the entry held as `held` aside under the kept name *kept.
int KeepUnder(int folder, const std::string& name, int held, const std::string& kept) {
  const int rc = RenameWithoutReplacing(folder, name, folder, kept);
  // What was checked left the name: what stands there now is not known.
  if (rc == ENOENT) return ESTALE;
  if (rc != 0) return rc;
  if (IsHeldEntry(held, folder, kept)) return 0;
  // Another's entry, renamed onto the name after the check: back to its name, untouched; where it
  // cannot go back, its record stays, for the sweep to give it back.
  return RenameWithoutReplacing(folder, kept, folder, name) == 0 ? ESTALE : -ESTALE;
}

}  // namespace

int KeepReplaced(int folder, const std::string& name, int held, std::string* kept, RaceWindow* race,
                 const KeptNameSource& source) {
  PassRaceWindow(race, folder, name);
  for (int i = 0; i < kKeptNames; ++i) {
    int rc = source.reserve ? source.reserve(kept) : FreeKeptName(folder, name, kept);
    if (rc != 0) return rc;
    rc = KeepUnder(folder, name, held, *kept);
    if (rc == -ESTALE) return ESTALE;
    if (rc != 0 && source.release) source.release(*kept);
    // Another kept name was made meanwhile: the next free one is tried.
    if (rc != EEXIST) return rc;
  }
  return EEXIST;
}

int GiveReplacedBack(int folder, const std::string& kept, const std::string& name, int held) {
  if (!IsHeldEntry(held, folder, kept)) return ESTALE;
  return RenameWithoutReplacing(folder, kept, folder, name);
}

}  // namespace platform
