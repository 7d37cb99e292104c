#pragma once

#include <cstdint>
#include <string>

#include "platform/snapshot/snapshot_record.h"

namespace platform {

// Makes the new file `dest` (mode 0600; it must not exist) hold bytes [offset, offset + length)
// of `source` (an image file or a block device). Where the file system shares extents between
// the two files (XFS with reflink, btrfs) the range is cloned: metadata only, and later writes
// to the source leave the clone unchanged. Elsewhere the bytes are copied (holes of an image
// file stay holes) but not synced: the caller syncs `dest` when it is done with it.
// 0 with *method kClone or kCopy; ERR_IO, with `dest` removed.
int CopyVolumeRange(const std::string& source, uint64_t offset, uint64_t length,
                    const std::string& dest, SnapshotRecord::Method* method);

}  // namespace platform
