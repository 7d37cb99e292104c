#pragma once

#include <string>

// What the mount table (/proc/self/mountinfo) tells of the mount a folder is reached through,
// where statfs cannot: which FUSE file system serves it.
namespace platform {

// A field of the mount table as written there, with space, tab, newline and backslash as \ooo,
// back as it is.
std::string UnescapedMountField(const std::string& field);

// The file-system type the mount table gives the mount that the open folder `folder` is reached
// through ("ext4", "fuse.fusefat"...). 0 or an errno value (ENOENT: no line names that mount).
int MountTypeOf(int folder, std::string* type);

// Whether a folder of the open folder `folder`'s file system must never be renamed: fusefat
// empties a folder it renames (its clusters are lost). A FUSE file system whose type cannot be
// read counts as such too, so that no folder is ever lost on a guess.
bool RenameLosesFolders(int folder);

// Whether the FUSE mount that the open folder `folder` is reached through passes on the owners of
// the file system below (a pool such as mergerfs, not a disk's file system read through FUSE,
// "fuseblk" or fusefat, whose entries all show the mount's owner), lets users other than the one
// who mounted it in (allow_other) and holds them to the owners and modes it shows
// (default_permissions; without it the file system decides alone). False where the mount table
// cannot tell.
bool FuseHoldsOthersToModes(int folder);

}  // namespace platform
