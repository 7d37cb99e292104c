#pragma once

#include <string>
#include <vector>

#include "cbtlib/vss/guid.h"
#include "platform/files/unique_fd.h"

namespace trevincore {

// What the snapshot service knows of one snapshot.
struct SnapshotProperties {
  vss::Guid snapshotId{};
  vss::Guid setId{};
  std::string device;        // the device object (a path on this system)
  std::string sourceVolume;  // the volume the snapshot was taken of
  std::string digestPath;    // block digests, for snapshots that keep them (see findDigests)
  bool cloned = false;       // a clone sharing extents with its volume: its extent map stands in
};

// Looks snapshots up by identifier text in the snapshot registry: only the records asked for are
// read, each once. Lives only while Init runs, and holds the copies of the snapshots it found
// against removal meanwhile.
class SnapshotQuery {
 public:
  // `registryFolder` empty: the registry's default folder.
  explicit SnapshotQuery(std::string registryFolder = std::string());
  // A query over a fixed list instead of the registry (tests, fuzzing).
  explicit SnapshotQuery(std::vector<SnapshotProperties> known)
      : fixed_(true), list_(std::move(known)) {}
  SnapshotQuery(const SnapshotQuery&) = delete;
  SnapshotQuery& operator=(const SnapshotQuery&) = delete;

  // The first snapshot whose identifier text equals `id` byte for byte (lower case, no braces);
  // false, with all-zero properties, when none does.
  bool lookup(const std::string& id, SnapshotProperties* out);
  // Whether the registry keeps block digests for `snapshot` (as `lookup` gave it), with their
  // path then in its digestPath; asked only where digests would be used, as looking costs a
  // file system lookup. A fixed list's snapshots keep what their digestPath says.
  bool findDigests(SnapshotProperties* snapshot) const;

 private:
  // The registry's record of `id`, added to the list; false when it has none.
  bool load(const std::string& id, SnapshotProperties* out);

  std::string folder_;
  bool fixed_ = false;
  std::vector<SnapshotProperties> list_;  // the fixed list, or the records read so far
  std::vector<std::string> missing_;      // identifiers the registry does not know
  std::vector<platform::UniqueFd> holds_;  // the readers' locks on the copies looked up
};

// The two snapshots that Init compares, as the caller named them.
struct SnapshotIdPair {
  std::string baseId;
  std::string newId;
};

}  // namespace trevincore
