#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "warden/records/device_spec.h"

// One stretch of a disk image and where its data comes from.
struct SnapshotInterval {
  // Held by the shadow copy named by snapshot_id.
  static constexpr int32_t kShadowCopy = 1;
  // Held by the file named by path (a copy of a disk range).
  static constexpr int32_t kFileCopy = 3;

  std::string drive_letter;
  std::string mount_path;
  // Kept in memory only; never written to or read from JSON.
  std::string file_system;
  std::string volume_name;
  std::string alias_name;
  std::string path;
  std::string snapshot_id;
  uint64_t disk_start = 0;
  uint64_t disk_end = 0;
  uint64_t source_start = 0;
  uint64_t source_end = 0;
  uint64_t destination_start = 0;
  uint64_t destination_end = 0;
  int32_t type = 0;
  bool is_system = false;
  bool is_primary_partition = false;

  Json::Value toJson() const;
  void fromJson(const Json::Value& json);

  bool operator==(const SnapshotInterval& other) const;
  bool operator!=(const SnapshotInterval& other) const { return !(*this == other); }
};

// One disk's image file and its intervals.
struct DiskImage {
  int32_t disk_number = 0;
  std::string image_name;
  std::vector<SnapshotInterval> intervals;

  bool operator==(const DiskImage& other) const;
  bool operator!=(const DiskImage& other) const { return !(*this == other); }
};

// One local snapshot: a row of the snapshot table and its parsed content. Copies are deep.
struct SnapshotRecord {
  uint64_t id = 0;
  uint64_t task_id = 0;
  uint64_t version_id = 0;
  std::string cb_id;
  std::string task_uuid;
  uint64_t base_version_id = 0;
  int32_t create_time = 0;
  int32_t error = 0;
  std::vector<DiskImage> disk_images;
  DeviceSpec device_spec;

  // {"device_spec": ..., "disk_images": [...]}; "disk_images" is null without images and an
  // image without intervals has no "intervals" member. The same text is stored in the
  // snapshot table and sent to the server.
  Json::Value contentToJson() const;
  std::string contentToString() const;
  // Replaces device_spec and disk_images from a content text. Never fails: what was read
  // before a syntax error is used; an image whose "intervals" is neither null nor an array
  // is dropped.
  void parseContent(const std::string& text);

  // The first interval (images in order, intervals in order) whose volume_name equals `name`
  // byte for byte; false when there is none.
  bool findIntervalByVolumeName(const std::string& name, int32_t* disk_number,
                                SnapshotInterval* interval) const;

  bool operator==(const SnapshotRecord& other) const;
  bool operator!=(const SnapshotRecord& other) const { return !(*this == other); }
};
