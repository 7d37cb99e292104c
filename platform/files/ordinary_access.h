#pragma once

// What a file or folder placed for a person gets, as Windows gives it the permissions of the
// folder it is made in: the ordinary mode (files 0644, folders 0755, before the umask) and the
// owner and group of that folder.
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

}  // namespace platform
