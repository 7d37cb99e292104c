#pragma once

#include <cstdint>
#include <map>
#include <string>

// One volume of a snapshot set, filled in place by ShadowCopy::createSnapshotSet. A new entry
// has empty texts and zero numbers.
struct VolumeSnapshot {
  std::wstring id;                 // the shadow copy's identifier, GUID text without braces
  std::wstring set_id;             // the snapshot set's identifier
  std::wstring source;             // not written by the requester
  std::wstring original_vol_name;  // display name of the copied volume (its first mount path)
  std::wstring device_name;        // the shadow copy's device path
  std::wstring mount_path;         // not written by the requester
  std::wstring provider_id;
  int32_t error_code = 0;   // 0, or the HRESULT that failed this volume or the set
  int64_t create_time = 0;  // 100-nanosecond units since 1601-01-01 UTC
  int32_t attribute = 0;    // snapshot attribute flags

  // "Snapshot: {\n- id: '...'\n ... - error_code: '...'\n }", as the snapshot runner logs it.
  std::wstring toString() const;
};

// A snapshot set: volume name (as AddToSnapshotSet takes it) to its entry, in name order.
using SnapshotSet = std::map<std::wstring, VolumeSnapshot>;
