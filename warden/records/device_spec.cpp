/*
 * Converts a DeviceSpec, with its image list, mount map and disk layout, to and from a JSON
 * object, and compares specs member by member. 64-bit sizes, offsets and the snapshot time go out
 * as text through json_text::uint64ToString and come back through readUInt64Text, while other
 * numbers and flags are stored as JSON values. fromJson reads the member names toJson writes; a
 * mount map or disk layout that is not a JSON object reads as empty.
 */
#include "warden/records/device_spec.h"

#include "warden/records/json_text.h"

using json_text::member;

bool ImageInfo::operator==(const ImageInfo& other) const {
  return image_name == other.image_name && length == other.length &&
         used_length == other.used_length && changed_length == other.changed_length &&
         transfer_length == other.transfer_length;
}

// Compares thirteen fields, mount_path included, although mountMapFromJson sets mount_path from
// the member's key rather than from the stored member.
bool MountEntry::operator==(const MountEntry& other) const {
  return mount_path == other.mount_path && object_id == other.object_id &&
         image_path == other.image_path && disk_number == other.disk_number &&
         partition_number == other.partition_number && volume_uuid == other.volume_uuid &&
         fs_type == other.fs_type && valid_offset_length == other.valid_offset_length &&
         is_system == other.is_system && is_primary_partition == other.is_primary_partition &&
         offset == other.offset && length == other.length && is_mbr == other.is_mbr;
}

// An empty map gives null rather than {}; mountMapFromJson reads either as an empty map.
Json::Value mountMapToJson(const MountMap& map) {
  if (map.empty()) return Json::Value();
  Json::Value json(Json::objectValue);
  for (const auto& item : map) {
    const MountEntry& e = item.second;
    Json::Value& entry = json[item.first];
    entry["mount_path"] = e.mount_path;
    entry["object_id"] = e.object_id;
    entry["image_path"] = e.image_path;
    entry["disk_number"] = e.disk_number;
    entry["partition_number"] = e.partition_number;
    entry["volume_uuid"] = e.volume_uuid;
    entry["fs_type"] = e.fs_type;
    entry["valid_offset_length"] = e.valid_offset_length;
    entry["is_system"] = e.is_system;
    entry["is_primary_partition"] = e.is_primary_partition;
    entry["offset"] = json_text::uint64ToString(e.offset);
    entry["length"] = json_text::uint64ToString(e.length);
    entry["is_mbr"] = e.is_mbr;
  }
  return json;
}

// Each member name becomes both the key and mount_path, so a stored "mount_path" member is never
// read; a fresh entry per name keeps one member's values from reaching the next.
MountMap mountMapFromJson(const Json::Value& json) {
  MountMap map;
  if (!json.isObject()) return map;
  for (const std::string& name : json.getMemberNames()) {
    const Json::Value& entry = json[name];
    MountEntry e;
    e.mount_path = name;
    json_text::read(entry, "object_id", &e.object_id);
    json_text::read(entry, "image_path", &e.image_path);
    json_text::read(entry, "disk_number", &e.disk_number);
    json_text::read(entry, "partition_number", &e.partition_number);
    json_text::read(entry, "volume_uuid", &e.volume_uuid);
    json_text::read(entry, "fs_type", &e.fs_type);
    json_text::read(entry, "valid_offset_length", &e.valid_offset_length);
    json_text::read(entry, "is_system", &e.is_system);
    json_text::read(entry, "is_primary_partition", &e.is_primary_partition);
    json_text::readUInt64Text(entry, "offset", &e.offset);
    json_text::readUInt64Text(entry, "length", &e.length);
    json_text::read(entry, "is_mbr", &e.is_mbr);
    map[name] = e;
  }
  return map;
}

// Disk numbers become object keys as text, since JSON keys are strings; each disk's volumes form
// an array of VolumeRecord::toJson values, empty when the disk has none.
Json::Value diskLayoutToJson(const DiskLayout& layout) {
  if (layout.empty()) return Json::Value();
  Json::Value json(Json::objectValue);
  for (const auto& disk : layout) {
    Json::Value& volumes = json[json_text::intToString(disk.first)];
    volumes = Json::Value(Json::arrayValue);
    for (const VolumeRecord& volume : disk.second) volumes.append(volume.toJson());
  }
  return json;
}

DiskLayout diskLayoutFromJson(const Json::Value& json) {
  DiskLayout layout;
  if (!json.isObject()) return layout;
  for (const std::string& name : json.getMemberNames()) {
    const Json::Value& volumes = json[name];
    // A disk whose value is no array is skipped; an empty array also adds no disk, as the slot is
    // only made inside the loop.
    if (!volumes.isArray()) continue;
    // Two keys that parse to the same number fill one disk's list together.
    int32_t disk_number = json_text::parseInt32(name);
    for (const Json::Value& element : volumes) {
      VolumeRecord volume;
      volume.fromJson(element);
      layout[disk_number].push_back(volume);
    }
  }
  return layout;
}

// Writes the scalars, the mount map and disk layout (null when empty) and, only when there are
// images, an images array.
Json::Value DeviceSpec::toJson() const {
  Json::Value json(Json::objectValue);
  json["is_volume"] = is_volume;
  json["is_bootable"] = is_bootable;
  json["is_system_mbr"] = is_system_mbr;
  json["cpu_number"] = cpu_number;
  json["memory_size"] = memory_size;
  json["snapshot_start_time"] = json_text::uint64ToString(snapshot_start_time);
  json["mount_map"] = mountMapToJson(mount_map);
  json["disk_layout"] = diskLayoutToJson(disk_layout);
  if (!images.empty()) {
    Json::Value& list = json["images"];
    list = Json::Value(Json::arrayValue);
    for (const ImageInfo& image : images) {
      Json::Value item(Json::objectValue);
      item["image_name"] = image.image_name;
      item["length"] = json_text::uint64ToString(image.length);
      item["used_length"] = json_text::uint64ToString(image.used_length);
      item["changed_length"] = json_text::uint64ToString(image.changed_length);
      item["transfer_length"] = json_text::uint64ToString(image.transfer_length);
      list.append(item);
    }
  }
  return json;
}

// Works over the current object: mount_map and disk_layout are replaced whole and images is
// cleared first, so none of them keeps earlier content.
void DeviceSpec::fromJson(const Json::Value& json) {
  json_text::read(json, "is_volume", &is_volume);
  json_text::read(json, "is_bootable", &is_bootable);
  json_text::read(json, "is_system_mbr", &is_system_mbr);
  json_text::read(json, "cpu_number", &cpu_number);
  json_text::read(json, "memory_size", &memory_size);
  json_text::readUInt64Text(json, "snapshot_start_time", &snapshot_start_time);
  mount_map = mountMapFromJson(member(json, "mount_map"));
  disk_layout = diskLayoutFromJson(member(json, "disk_layout"));
  images.clear();
  const Json::Value& list = member(json, "images");
  // A missing or non-array images member leaves the list empty; this return comes last, so
  // everything else is already read.
  if (!list.isArray()) return;
  for (const Json::Value& item : list) {
    ImageInfo image;
    json_text::read(item, "image_name", &image.image_name);
    json_text::readUInt64Text(item, "length", &image.length);
    json_text::readUInt64Text(item, "used_length", &image.used_length);
    json_text::readUInt64Text(item, "changed_length", &image.changed_length);
    json_text::readUInt64Text(item, "transfer_length", &image.transfer_length);
    images.push_back(image);
  }
}

// images compares element by element in order through ImageInfo::operator==, so the same images in
// another order differ.
bool DeviceSpec::operator==(const DeviceSpec& other) const {
  return is_volume == other.is_volume && is_bootable == other.is_bootable &&
         is_system_mbr == other.is_system_mbr && cpu_number == other.cpu_number &&
         memory_size == other.memory_size && snapshot_start_time == other.snapshot_start_time &&
         images == other.images && mount_map == other.mount_map &&
         disk_layout == other.disk_layout;
}
