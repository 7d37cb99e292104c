#pragma once

#include <string>

#include "tests/warden/engine/backup_e2e/source_disk.h"

// Whether a disk image the server stored stands for the source disk, judged by the disk tools
// rather than by the agent's own readers: each NTFS volume restored with ntfsclone has the
// source volume's sha256sum, every byte outside the NTFS volumes equals the source's, sgdisk -v
// finds no problem in the partition table, and a read-only ntfs-3g mount of each volume shows
// its tree (diff -r; left out, with a note, where FUSE mounts are not permitted). Reports
// through gtest's EXPECTs; scratch files go to `scratch` (a folder of the test) and are removed.
namespace backup_e2e {

void expectImageMatches(const std::string& stored, const SourceDisk& source, const std::string& scratch);

}  // namespace backup_e2e
