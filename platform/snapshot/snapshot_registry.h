#pragma once

#include <string>
#include <vector>

#include "platform/snapshot/snapshot_record.h"

namespace platform {

// The stand-in for the snapshot service's list of snapshots: a folder with one JSON record per
// snapshot ("<id>.json"). Snapshots made by the Linux provider also keep their copy "<id>.vol"
// and the digest of every block "<id>.digest" (block_digest_format.h) in the same folder.
// Records that do not parse are left out of a listing, and named. No locking: a record is
// replaced by rename, so readers see the old or the new one whole.

// What a listing could not read, and where it read: from a snapshot missing from a listing a
// caller may conclude that it is gone only when nothing was unreadable and the folder bears the
// mark of the storage the snapshot was made on (storage_mark.h), read through the descriptor
// the listing was read from.
struct RegistryListing {
  std::vector<std::string> unreadable;  // record files there that cannot be read as records
  bool folder = false;                  // the folder was there and opened
  std::string mark;                     // the folder's mark; empty when it bears none
  bool markUnreadable = false;          // it bears something that cannot be read as a mark
};

class SnapshotRegistry {
 public:
  // "<data dir>/shadow".
  static std::string DefaultFolder();

  explicit SnapshotRegistry(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  std::string recordPath(const std::string& id) const;
  std::string volumePath(const std::string& id) const;
  std::string digestPath(const std::string& id) const;

  // Every valid record, ordered by creation time, then id; a record file that cannot be read
  // is left out and named in how->unreadable. A missing folder lists nothing. 0; ERR_IO when the
  // folder exists but cannot be read to its end, or holds more than kMaxRecords records.
  int list(std::vector<SnapshotRecord>* out, RegistryListing* how = nullptr) const;
  // A registry holds the snapshots of a few volumes; more than this is a folder gone wrong.
  static constexpr size_t kMaxRecords = 4096;
  // 0 with the record; ERR_NOENT when there is none (or `id` is not identifier text).
  int find(const std::string& id, SnapshotRecord* out) const;
  // Whether the record's snapshot is its copy "<id>.vol" (one the Linux provider made), not a
  // store on its volume.
  bool keepsCopy(const SnapshotRecord& record) const;
  // Whether "<id>.digest" is there, as a regular file.
  bool hasDigests(const std::string& id) const;
  // Creates the folder and its parents (0700) when needed, and marks it when it bears no mark
  // (storage_mark.h). 0, what write_failure.h makes of a failure to make the folder or write the
  // mark (a full file system or quota told apart from ERR_IO), or ERR_IO when the mark cannot
  // be read or written.
  int makeFolder() const;
  // Writes (or replaces) a record, creating the folder and its parents (0700) when needed.
  // 0, ERR_INVAL for a record with invalid identifiers, or what write_failure.h makes of the
  // failure.
  int write(const SnapshotRecord& record) const;

 private:
  std::string folder_;
};

}  // namespace platform
