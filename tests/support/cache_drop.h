#pragma once

// Memory short, as the kernel meets it: the entries and inodes that nothing holds are forgotten,
// and on FUSE file systems such as exFAT's an entry found again comes with another inode number.
// Writes /proc/sys/vm/drop_caches, so root only.
namespace testsupport {

// Drops them once; true when the kernel took the request.
bool dropCaches();

}  // namespace testsupport
