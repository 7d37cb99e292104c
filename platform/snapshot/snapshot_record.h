#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What the snapshot registry knows of one snapshot. Stored as "<id>.json" in the registry folder:
//   {"id": "...", "set_id": "...", "source_volume": "\\\\?\\Volume{...}\\",
//    "device_path": "...", "creation_time": 1700000000,
//    "attributes": 25, "method": "clone"}
// Identifiers are lower-case GUID text without braces. "attributes" and "method" are optional
// (records of older versions lack them).
struct SnapshotRecord {
  // How the provider made the snapshot's copy.
  enum Method { kUnknown, kClone, kCopy };

  std::string id;
  std::string setId;
  std::string sourceVolume;  // the volume name the snapshot was taken of
  std::string devicePath;    // where the snapshot's bytes are read
  int64_t creationTime = 0;  // seconds since 1970-01-01 UTC
  int32_t attributes = 0;    // snapshot attribute flags (vss_types.h)
  Method method = kUnknown;  // kClone: shares extents with its source; kCopy: keeps digests
};

// True for lower-case 8-4-4-4-12 GUID text.
bool IsSnapshotIdText(const std::string& text);

// JSON text of a record, and back. Parse gives ERR_INVAL for anything but a complete record with
// valid identifiers.
std::string SnapshotRecordToJson(const SnapshotRecord& record);
int SnapshotRecordFromJson(const std::string& text, SnapshotRecord* out);

}  // namespace platform
