/*
 * Converts volume records and their disk extents to and from JSON, and builds a UTF-8 VolumeRecord
 * from a UTF-16 VolumeEntry of the volume inventory. toJson writes 32-bit fields as JSON numbers
 * and 64-bit sizes as decimal strings; fromJson reads each back through json_text's lenient
 * readers. is_mbr is neither written nor read, yet operator== compares it, so a record with is_mbr
 * set does not equal what fromJson rebuilds from its toJson.
 */
#include "warden/records/volume_record.h"

#include "warden/log/text_convert.h"
#include "warden/records/json_text.h"
#include "warden/records/volume_entry.h"

using json_text::member;

Json::Value DiskExtent::toJson() const {
  Json::Value json(Json::objectValue);
  json["disk_number"] = disk_number;
  json["partition_number"] = partition_number;
  // Offset 1048576, for example, is written as "1048576". readUInt64Text in fromJson expects this
  // form and also accepts an unsigned JSON number.
  json["offset"] = json_text::uint64ToString(offset);
  json["length"] = json_text::uint64ToString(length);
  return json;
}

void DiskExtent::fromJson(const Json::Value& json) {
  json_text::read(json, "disk_number", &disk_number);
  json_text::read(json, "partition_number", &partition_number);
  json_text::readUInt64Text(json, "offset", &offset);
  json_text::readUInt64Text(json, "length", &length);
}

bool DiskExtent::operator==(const DiskExtent& other) const {
  return disk_number == other.disk_number && partition_number == other.partition_number &&
         offset == other.offset && length == other.length;
}

Json::Value VolumeRecord::toJson() const {
  Json::Value json(Json::objectValue);
  json["attribute"] = attribute;
  json["device_name"] = device_name;
  json["volume_name"] = volume_name;
  json["volume_label"] = volume_label;
  json["mount_path"] = mount_path;
  json["file_system"] = file_system;
  json["alias_name"] = alias_name;
  json["device_type"] = device_type;
  json["is_primary_partition"] = is_primary_partition;
  json["available_space"] = json_text::uint64ToString(available_space);
  // The member is created only for a non-empty list. fromJson treats its absence the same as an
  // empty array.
  if (!disk_extents.empty()) {
    Json::Value& extents = json["disk_extents"];
    extents = Json::Value(Json::arrayValue);
    for (const DiskExtent& extent : disk_extents) extents.append(extent.toJson());
  }
  return json;
}

void VolumeRecord::fromJson(const Json::Value& json) {
  json_text::read(json, "attribute", &attribute);
  json_text::read(json, "device_name", &device_name);
  json_text::read(json, "volume_name", &volume_name);
  json_text::read(json, "volume_label", &volume_label);
  json_text::read(json, "mount_path", &mount_path);
  json_text::read(json, "file_system", &file_system);
  json_text::read(json, "alias_name", &alias_name);
  json_text::read(json, "device_type", &device_type);
  // This is read as an integer, not through the bool overload. A JSON true and the number 1 both
  // read as 1 and so give true, while a string reads as 0 and gives false.
  if (json.isObject() && json.isMember("is_primary_partition")) {
    is_primary_partition = json_text::asInt32(member(json, "is_primary_partition")) != 0;
  }
  // This is assigned even when the member is absent. Null reads as 0, so a missing
  // "available_space" resets the field instead of keeping its old value.
  available_space = json_text::asUInt64Text(member(json, "available_space"));
  const Json::Value& extents = member(json, "disk_extents");
  // Extents are appended to whatever disk_extents already holds. Reading into a record that
  // already has extents keeps them ahead of the new ones.
  if (extents.isArray()) {
    for (const Json::Value& element : extents) {
      DiskExtent extent;
      extent.fromJson(element);
      disk_extents.push_back(extent);
    }
  }
}

bool VolumeRecord::operator==(const VolumeRecord& other) const {
  return attribute == other.attribute && is_mbr == other.is_mbr &&
         device_name == other.device_name && volume_name == other.volume_name &&
         volume_label == other.volume_label && mount_path == other.mount_path &&
         file_system == other.file_system && alias_name == other.alias_name &&
         disk_extents == other.disk_extents && device_type == other.device_type &&
         is_primary_partition == other.is_primary_partition &&
         available_space == other.available_space;
}

VolumeRecord VolumeRecord::fromVolumeEntry(const VolumeEntry& entry) {
  VolumeRecord record;
  record.attribute = entry.attribute;
  record.is_mbr = entry.is_mbr;
  record.device_name = utf16ToUtf8(entry.device_name);
  record.volume_name = utf16ToUtf8(entry.volume_name);
  record.volume_label = utf16ToUtf8(entry.volume_label);
  record.mount_path = utf16ToUtf8(entry.mount_path);
  record.file_system = utf16ToUtf8(entry.file_system);
  // The extents are copied as they are, with no text to convert, and alias_name is left empty.
  record.disk_extents = entry.disk_extents;
  record.device_type = entry.device_type;
  record.is_primary_partition = entry.is_primary_partition;
  record.available_space = entry.available_space;
  return record;
}
