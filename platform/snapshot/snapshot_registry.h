#pragma once

#include <string>
#include <vector>

#include "platform/snapshot/snapshot_record.h"

namespace platform {

// The stand-in for the snapshot service's list of snapshots: a folder with one JSON record per
// snapshot ("<id>.json"). Snapshots made by the Linux provider also keep their copy "<id>.vol"
// and the digest of every block "<id>.digest" (block_digest_format.h) in the same folder.
// Records that do not parse are ignored. No locking: a record is replaced by rename, so readers
// see the old or the new one whole.
class SnapshotRegistry {
 public:
  // "<data dir>/shadow".
  static std::string DefaultFolder();

  explicit SnapshotRegistry(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  std::string recordPath(const std::string& id) const;
  std::string volumePath(const std::string& id) const;
  std::string digestPath(const std::string& id) const;

  // Every valid record, ordered by creation time, then id. A missing folder lists nothing.
  // 0, or ERR_IO when the folder exists but cannot be read.
  int list(std::vector<SnapshotRecord>* out) const;
  // 0 with the record; ERR_NOENT when there is none (or `id` is not identifier text).
  int find(const std::string& id, SnapshotRecord* out) const;
  // Whether "<id>.digest" is there, as a regular file.
  bool hasDigests(const std::string& id) const;
  // Creates the folder and its parents (0700) when needed. 0, ERR_IO.
  int makeFolder() const;
  // Writes (or replaces) a record, creating the folder and its parents (0700) when needed.
  // 0, ERR_INVAL for a record with invalid identifiers, ERR_IO.
  int write(const SnapshotRecord& record) const;

 private:
  std::string folder_;
};

}  // namespace platform
