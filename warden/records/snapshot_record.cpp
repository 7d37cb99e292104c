/*
 * Serializes a snapshot's content to and from the JSON text kept in the snapshot table and sent to
 * the server, and looks up intervals by volume name. The content is a device spec plus each disk's
 * image file and its intervals. contentToJson nests DeviceSpec::toJson and
 * SnapshotInterval::toJson. parseContent resets the record, parses leniently and rebuilds both
 * parts through the matching fromJson methods. The equality operators compare every field,
 * including SnapshotInterval::file_system, which JSON never carries, so an interval with a
 * non-empty file_system does not equal its own round trip.
 */
#include "warden/records/snapshot_record.h"

#include "warden/records/json_text.h"

using json_text::member;

Json::Value SnapshotInterval::toJson() const {
  Json::Value json(Json::objectValue);
  json["drive_letter"] = drive_letter;
  json["mount_path"] = mount_path;
  json["volume_name"] = volume_name;
  json["alias_name"] = alias_name;
  json["path"] = path;
  json["snapshot_id"] = snapshot_id;
  // Each position goes out as a decimal string, e.g. 1048576 as "1048576", which is the form
  // readUInt64Text in fromJson expects.
  json["disk_start"] = json_text::uint64ToString(disk_start);
  json["disk_end"] = json_text::uint64ToString(disk_end);
  json["source_start"] = json_text::uint64ToString(source_start);
  json["source_end"] = json_text::uint64ToString(source_end);
  json["destination_start"] = json_text::uint64ToString(destination_start);
  json["destination_end"] = json_text::uint64ToString(destination_end);
  json["type"] = type;
  json["is_system"] = is_system;
  json["is_primary_partition"] = is_primary_partition;
  return json;
}

// An absent member leaves its field as it is, which is why parseContent starts from a
// default-constructed interval. file_system is never touched here.
void SnapshotInterval::fromJson(const Json::Value& json) {
  json_text::read(json, "drive_letter", &drive_letter);
  json_text::read(json, "mount_path", &mount_path);
  json_text::read(json, "volume_name", &volume_name);
  json_text::read(json, "alias_name", &alias_name);
  json_text::read(json, "path", &path);
  json_text::read(json, "snapshot_id", &snapshot_id);
  json_text::readUInt64Text(json, "disk_start", &disk_start);
  json_text::readUInt64Text(json, "disk_end", &disk_end);
  json_text::readUInt64Text(json, "source_start", &source_start);
  json_text::readUInt64Text(json, "source_end", &source_end);
  json_text::readUInt64Text(json, "destination_start", &destination_start);
  json_text::readUInt64Text(json, "destination_end", &destination_end);
  json_text::read(json, "type", &type);
  json_text::read(json, "is_system", &is_system);
  json_text::read(json, "is_primary_partition", &is_primary_partition);
}

bool SnapshotInterval::operator==(const SnapshotInterval& other) const {
  return drive_letter == other.drive_letter && mount_path == other.mount_path &&
         file_system == other.file_system && volume_name == other.volume_name &&
         alias_name == other.alias_name && path == other.path &&
         snapshot_id == other.snapshot_id && disk_start == other.disk_start &&
         disk_end == other.disk_end && source_start == other.source_start &&
         source_end == other.source_end && destination_start == other.destination_start &&
         destination_end == other.destination_end && type == other.type &&
         is_system == other.is_system && is_primary_partition == other.is_primary_partition;
}

bool DiskImage::operator==(const DiskImage& other) const {
  return disk_number == other.disk_number && image_name == other.image_name &&
         intervals == other.intervals;
}

Json::Value SnapshotRecord::contentToJson() const {
  Json::Value json(Json::objectValue);
  json["device_spec"] = device_spec.toJson();
  // Taking the reference creates the member as null, and the first append turns it into an array.
  // An empty disk_images therefore writes "disk_images": null rather than [].
  Json::Value& images = json["disk_images"];  // stays null without images
  for (const DiskImage& image : disk_images) {
    Json::Value item(Json::objectValue);
    // disk_number is written as a string, e.g. 2 as "2". parseContent reads it back with
    // parseInt32(asText(...)), so a numeric disk_number in incoming text reads as 0.
    item["disk_number"] = json_text::intToString(image.disk_number);
    item["image_name"] = image.image_name;
    for (const SnapshotInterval& interval : image.intervals) {
      // item["intervals"] comes into being only on the first append, so an image with no intervals
      // has no such member.
      item["intervals"].append(interval.toJson());
    }
    images.append(item);
  }
  return json;
}

std::string SnapshotRecord::contentToString() const { return json_text::styled(contentToJson()); }

void SnapshotRecord::parseContent(const std::string& text) {
  // Both parts are reset first, so a text that lacks either member, or cannot be parsed, leaves
  // defaults rather than the previous content.
  disk_images.clear();
  device_spec = DeviceSpec();
  Json::Value root;
  json_text::parse(text, &root);  // a partial read is used as it is
  // member() hands fromJson a null value when the root is not an object or has no "device_spec".
  device_spec.fromJson(member(root, "device_spec"));
  const Json::Value& images = member(root, "disk_images");
  // A missing or non-array "disk_images" ends the read with no images.
  if (!images.isArray()) return;
  for (const Json::Value& item : images) {
    DiskImage image;
    // A non-object item reads through member() as null, giving disk_number 0 and an empty name.
    // The string "3" gives 3 and "-1" gives -1.
    image.disk_number = json_text::parseInt32(json_text::asText(member(item, "disk_number")));
    image.image_name = json_text::asText(member(item, "image_name"));
    const Json::Value& intervals = member(item, "intervals");
    // An absent "intervals" is null; it falls through, the loop runs zero times, and the image is
    // kept with no intervals. Any other non-array drops the whole image.
    if (!intervals.isNull() && !intervals.isArray()) continue;
    for (const Json::Value& element : intervals) {
      SnapshotInterval interval;
      interval.fromJson(element);
      image.intervals.push_back(interval);
    }
    disk_images.push_back(image);
  }
}

bool SnapshotRecord::findIntervalByVolumeName(const std::string& name, int32_t* disk_number,
                                              SnapshotInterval* interval) const {
  // The out parameters are written only on a match, so on false the caller's values are unchanged.
  for (const DiskImage& image : disk_images) {
    for (const SnapshotInterval& candidate : image.intervals) {
      if (candidate.volume_name == name) {
        *disk_number = image.disk_number;
        *interval = candidate;
        return true;
      }
    }
  }
  return false;
}

bool SnapshotRecord::operator==(const SnapshotRecord& other) const {
  return id == other.id && task_id == other.task_id && version_id == other.version_id &&
         cb_id == other.cb_id && task_uuid == other.task_uuid &&
         base_version_id == other.base_version_id && create_time == other.create_time &&
         error == other.error && disk_images == other.disk_images &&
         device_spec == other.device_spec;
}
