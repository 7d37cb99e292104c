#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

// One extent of a volume on a disk, in bytes.
struct DiskExtent {
  int32_t disk_number = -1;
  int32_t partition_number = -1;
  uint64_t offset = 0;
  uint64_t length = 0;

  // {"disk_number", "partition_number", "offset", "length"}; the last two as decimal strings.
  Json::Value toJson() const;
  // Assigns each field that has a member.
  void fromJson(const Json::Value& json);

  bool operator==(const DiskExtent& other) const;
  bool operator!=(const DiskExtent& other) const { return !(*this == other); }
};

struct VolumeEntry;

// One volume as the volume inventory describes it; also an element of a disk layout.
struct VolumeRecord {
  // Bit 0: system partition; bit 1: basic data partition.
  static constexpr int32_t kSystemPartition = 1 << 0;
  static constexpr int32_t kBasicDataPartition = 1 << 1;

  int32_t attribute = 0;
  // The volume's disk uses MBR partitioning; kept in memory only.
  bool is_mbr = false;
  std::string device_name;
  std::string volume_name;
  std::string volume_label;
  std::string mount_path;
  std::string file_system;
  std::string alias_name;
  std::vector<DiskExtent> disk_extents;
  int32_t device_type = -1;
  bool is_primary_partition = false;
  uint64_t available_space = 0;

  // Field by field, the texts from UTF-16 to UTF-8; alias_name stays empty.
  static VolumeRecord fromVolumeEntry(const VolumeEntry& entry);

  // Every field but is_mbr; "available_space" as a decimal string; "disk_extents" left out when
  // there are none.
  Json::Value toJson() const;
  // Texts by key; "attribute", "device_type" and "is_primary_partition" as integers;
  // "available_space" 0 when absent; extents appended in order.
  void fromJson(const Json::Value& json);

  bool operator==(const VolumeRecord& other) const;
  bool operator!=(const VolumeRecord& other) const { return !(*this == other); }
};
