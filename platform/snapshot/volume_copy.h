#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/snapshot/snapshot_record.h"

namespace platform {

// Asked before a copy writes its first byte, with kCopy and the bytes it will store (the
// source's data in the range, holes left out), or for a clone once made, with kClone and 0:
// false stops a copy.
using CopyRoomCheck = std::function<bool(SnapshotRecord::Method method, uint64_t bytes)>;

// How a range was taken.
struct VolumeCopyResult {
  SnapshotRecord::Method method = SnapshotRecord::kUnknown;  // kClone or kCopy
  // A copy takes time, and a source written meanwhile leaves bytes of different moments in it:
  // whether an image file's change time or size moved while it was copied (or it kept changing
  // so that no start could be found after its last change). A clone is taken at one moment,
  // and a block device shows no such change: both give false.
  bool sourceChanged = false;
};

// Makes the new file `dest` (mode 0600; it must not exist) hold bytes [offset, offset + length)
// of `source` (an image file or a block device). Where the file system shares extents between
// the two files (XFS with reflink, btrfs) the range is cloned: metadata only, and later writes
// to the source leave the clone unchanged. Elsewhere the bytes are copied (holes of an image
// file stay holes) but not synced: the caller syncs `dest` when it is done with it.
// 0 with *result; ERR_DISKFULL when `room` refused a copy; ERR_LOCAL_DISKFULL when the file
// system of `dest` filled up during the copy, ERR_QUOTA when its quota did (write_failure.h);
// ERR_IO; `dest` removed on failure.
int CopyVolumeRange(const std::string& source, uint64_t offset, uint64_t length,
                    const std::string& dest, const CopyRoomCheck& room, VolumeCopyResult* result);

}  // namespace platform
