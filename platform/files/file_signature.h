#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What a regular file's status says of the version of its contents. Every write sets the
// change time (which no caller can set back) and a replacement by rename brings another inode,
// so a file whose signature reads the same has not been written since, provided the signature
// was settled: taken long enough after the last change that no further write can fall within
// the same timestamp tick of the file system.
struct FileSignature {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedNs = 0;
  int64_t changedNs = 0;
  bool settled = false;  // not part of the comparison

  bool operator==(const FileSignature& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs && changedNs == other.changedNs;
  }
  bool operator!=(const FileSignature& other) const { return !(*this == other); }
};

// How long after its last change a file's signature counts as settled. Far more than any file
// system's timestamp tick, and than the steps of a clock being slewed.
constexpr int64_t kSignatureSettleNs = 1000000000;

// The signature of the regular file at `path` (links followed). False, with errno set, when
// its status cannot be read; false with EINVAL when it is not a regular file.
bool ReadFileSignature(const std::string& path, FileSignature* out);

}  // namespace platform
