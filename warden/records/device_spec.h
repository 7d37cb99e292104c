#pragma once

#include <json/json.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "warden/records/volume_record.h"

// One image file of a backup with its sizes in bytes.
struct ImageInfo {
  std::string image_name;
  uint64_t length = 0;
  uint64_t used_length = 0;
  uint64_t changed_length = 0;
  uint64_t transfer_length = 0;

  bool operator==(const ImageInfo& other) const;
  bool operator!=(const ImageInfo& other) const { return !(*this == other); }
};

// Where a mounted volume lies; the value of a mount map, keyed by the volume's mount path.
struct MountEntry {
  std::string mount_path;
  int32_t object_id = 0;
  std::string image_path;
  int32_t disk_number = -1;
  int32_t partition_number = -1;
  std::string volume_uuid;
  std::string fs_type;
  bool valid_offset_length = false;
  bool is_system = false;
  bool is_primary_partition = false;
  uint64_t offset = 0;
  uint64_t length = 0;
  bool is_mbr = false;

  bool operator==(const MountEntry& other) const;
  bool operator!=(const MountEntry& other) const { return !(*this == other); }
};

using MountMap = std::map<std::string, MountEntry>;
// Volumes per disk number, ordered by disk number.
using DiskLayout = std::map<int32_t, std::vector<VolumeRecord>>;

// One member per entry named by its key; null for an empty map. "offset" and "length" are
// decimal strings.
Json::Value mountMapToJson(const MountMap& map);
// Each member becomes an entry whose mount_path is the member's name (the "mount_path" inside
// is not read); null or a non-object gives an empty map.
MountMap mountMapFromJson(const Json::Value& json);

// One member per disk, named by the decimal disk number, holding the array of its volumes (an
// empty list gives an empty array); null for an empty layout.
Json::Value diskLayoutToJson(const DiskLayout& layout);
// A disk appears only when its array holds at least one volume.
DiskLayout diskLayoutFromJson(const Json::Value& json);

// The machine and disk description of a snapshot.
struct DeviceSpec {
  bool is_volume = false;
  bool is_bootable = false;
  bool is_system_mbr = false;
  // Processor count and physical memory in MiB.
  int32_t cpu_number = 0;
  int32_t memory_size = 0;
  uint64_t snapshot_start_time = 0;
  std::vector<ImageInfo> images;
  MountMap mount_map;
  DiskLayout disk_layout;

  // "images" is left out when empty; "snapshot_start_time" and the image sizes are decimal
  // strings.
  Json::Value toJson() const;
  // Assigns each field that has a member; replaces mount_map and disk_layout wholesale and
  // empties images before reading "images".
  void fromJson(const Json::Value& json);

  bool operator==(const DeviceSpec& other) const;
  bool operator!=(const DeviceSpec& other) const { return !(*this == other); }
};
