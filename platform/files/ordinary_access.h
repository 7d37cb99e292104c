#pragma once

#include <sys/stat.h>
#include <sys/types.h>

// What a file or folder placed for a person gets. A new entry, as Windows gives it the
// permissions of the folder it is made in: the ordinary mode (files 0644, folders 0755, before
// the umask) and the owner and group of that folder. An entry that replaces another keeps what
// the user had, as `cp -p` and `rsync -a` do: that entry's owner and group, and no permission bit
// it lacked, so a private file stays private and its owner may still change or remove it.
namespace platform {

constexpr unsigned kOrdinaryFileMode = 0644;
constexpr unsigned kOrdinaryFolderMode = 0755;

// `mode` less the process's umask (read without changing it; 022 when it cannot be read).
unsigned ModeUnderUmask(unsigned mode);

// Gives the open file or folder `fd` the mode `mode` less the umask. 0, or an errno value; a
// file system that keeps no modes (FAT, also through FUSE) keeps its own, which is no failure.
int TakeOrdinaryMode(int fd, unsigned mode);

// Gives the open file or folder `fd` the owner and group of the open folder `folder`. 0, or an
// errno value; a process that may not give files away (EPERM) keeps them, and so does a file
// system that keeps no owners (FAT), which is no failure.
int TakeFolderOwner(int fd, int folder);

// The owner, group and mode an entry takes: those of the folder it is made in and the ordinary
// mode (`replaces` false), or those of the entry it replaces.
struct EntryAccess {
  bool replaces = false;
  uid_t uid = 0;
  gid_t gid = 0;
  mode_t mode = 0;
};

// What a file (or a folder, `folder`) that replaces the entry looked at as `replaced` (a link not
// followed) takes: in place of a file or folder it keeps that entry's owner, group and permission
// bits (never set-id or sticky); a file in place of a folder takes only its read and write bits.
// A link or other special entry lends nothing: the new entry's rule holds.
EntryAccess AccessOfReplaced(const struct stat& replaced, bool folder);

// Gives the open file or folder `fd`, to be placed in the open folder `folder`, `access` (for a new
// entry the ordinary `mode` less the umask and the folder's owner). 0, or an errno value; a
// process that may not give files away, or a file system that keeps no owners or modes, keeps its
// own, which is no failure.
int TakeAccess(int fd, int folder, const EntryAccess& access, unsigned mode);

}  // namespace platform
