// The machine description's text made into a MachineDescription: what is required refuses the
// whole description with one line that says why, a malformed optional value is refused alone.
#include <json/json.h>

#include <cctype>
#include <string>
#include <vector>

#include "common/base/error_code.h"
#include "common/json/json_reader.h"
#include "platform/volume/machine_description.h"

namespace platform {
namespace {

constexpr size_t kMaxDisks = 256;
constexpr size_t kMaxPartitions = 256;
constexpr size_t kMaxMountPaths = 32;
// A description is a handful of levels deep (disks, a disk, its partitions, a partition, its
// mount paths); deeper is not one.
constexpr int kMaxJsonDepth = 16;
// What a refusal quotes of a value; the rest is left out.
constexpr size_t kMaxQuotedValue = 120;
constexpr const char* kShadowStorageMax = "shadow_storage_max_bytes";

// The value as one line of JSON, for the record of a refusal.
std::string jsonText(const Json::Value& value) {
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, value);
}

void refuse(const std::string& key, const Json::Value& value, std::vector<RefusedKey>* refused) {
  refused->push_back(RefusedKey{key, jsonText(value)});
}

// The member `key` of `object`; null when it has none.
const Json::Value* memberOf(const Json::Value& object, const char* key) {
  return object.isObject() ? object.find(key, key + std::char_traits<char>::length(key)) : nullptr;
}

// "'disks[0].path' is "": <need>" (the value as JSON, "missing" when there is none) in *out;
// always false, for the parsers to return.
bool fault(const std::string& key, const Json::Value* value, const std::string& need, std::string* out) {
  std::string quoted = value == nullptr ? std::string("missing") : jsonText(*value);
  if (quoted.size() > kMaxQuotedValue) quoted = quoted.substr(0, kMaxQuotedValue) + "...";
  *out = "'" + key + "' is " + quoted + ": " + need;
  return false;
}

// A NUL character in a name or a string (JSON's "\u0000") would cut the text short wherever it
// becomes a path; the first one refuses the description.
bool nulFree(const Json::Value& json, const std::string& where, std::string* why) {
  const auto withNul = [](const std::string& text) { return text.find('\0') != std::string::npos; };
  if (json.isString()) {
    return !withNul(json.asString()) || fault(where, &json, "no string may hold a NUL character", why);
  }
  if (json.isArray()) {
    for (Json::ArrayIndex i = 0; i < json.size(); ++i) {
      if (!nulFree(json[i], where + "[" + std::to_string(i) + "]", why)) return false;
    }
  }
  if (json.isObject()) {
    for (const std::string& key : json.getMemberNames()) {
      if (withNul(key)) {
        *why = (where.empty() ? std::string("the description") : "'" + where + "'") + " has the key " +
               jsonText(Json::Value(key)) + ": no key may hold a NUL character";
        return false;
      }
      if (!nulFree(json[key], where.empty() ? key : where + "." + key, why)) return false;
    }
  }
  return true;
}

bool parseMountPaths(const Json::Value& json, std::vector<std::string>* out) {
  if (!json.isArray() || json.size() > kMaxMountPaths) {
    return false;
  }
  std::vector<std::string> paths;
  for (const Json::Value& path : json) {
    const std::string normal = path.isString() ? NormalizeMountPath(path.asString()) : "";
    if (normal.empty()) {
      return false;
    }
    paths.push_back(normal);
  }
  *out = std::move(paths);
  return true;
}

bool parsePartitions(const Json::Value& disk, const std::string& where, DiskDescription* out,
                     std::vector<RefusedKey>* refused, std::string* why) {
  const Json::Value& partitions = disk["partitions"];
  if (!partitions.isArray() || partitions.size() > kMaxPartitions) {
    return fault(where + ".partitions", &partitions, "a list of at most " + std::to_string(kMaxPartitions) + " partitions is required", why);
  }
  for (Json::ArrayIndex i = 0; i < partitions.size(); ++i) {
    const Json::Value& partition = partitions[i];
    const std::string at = where + ".partitions[" + std::to_string(i) + "]";
    // Without its number a partition cannot be told from the others.
    if (!partition.isObject()) {
      return fault(at, &partition, "a partition is an object with its \"number\"", why);
    }
    if (!partition["number"].isInt() || partition["number"].asInt() < 1) {
      return fault(at + ".number", memberOf(partition, "number"), "a partition number is a whole number from 1", why);
    }
    std::vector<std::string>& paths = out->mountPaths[partition["number"].asInt()];
    if (partition.isMember("mount_paths") && !parseMountPaths(partition["mount_paths"], &paths)) {
      refuse(at + ".mount_paths", partition["mount_paths"], refused);
    }
  }
  return true;
}

bool parseDisk(const Json::Value& json, const std::string& where, DiskDescription* out,
               std::vector<RefusedKey>* refused, std::string* why) {
  if (!json.isObject()) {
    return fault(where, &json, "a disk is an object with its \"path\"", why);
  }
  if (!json["path"].isString() || json["path"].asString().empty()) {
    return fault(where + ".path", memberOf(json, "path"), "a disk needs the path of its image file or block device", why);
  }
  out->path = json["path"].asString();
  if (json.isMember("removable")) {
    if (json["removable"].isBool()) {
      out->removable = json["removable"].asBool();
    } else {
      refuse(where + ".removable", json["removable"], refused);
    }
  }
  return !json.isMember("partitions") || parsePartitions(json, where, out, refused, why);
}

bool parseDrives(const Json::Value& json, std::map<char, std::string>* out) {
  if (!json.isObject()) {
    return false;
  }
  std::map<char, std::string> drives;
  for (const std::string& key : json.getMemberNames()) {
    const Json::Value& folder = json[key];
    if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0])) ||
        !folder.isString() || folder.asString().empty() || folder.asString()[0] != '/') {
      return false;
    }
    drives[static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))] = folder.asString();
  }
  *out = std::move(drives);
  return true;
}

// "C", "c:" or "C:\" -> 'C'.
bool parseSystemDrive(const Json::Value& json, char* out) {
  if (!json.isString()) return false;
  const std::string text = json.asString();
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])) ||
      (text.size() > 1 && text.substr(1) != ":" && text.substr(1) != ":\\")) {
    return false;
  }
  *out = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return true;
}

// A count of bytes: a positive whole number that fits in 64 bits.
bool parseByteCount(const Json::Value& json, uint64_t* out) {
  if (!json.isUInt64() || json.asUInt64() == 0) return false;
  *out = json.asUInt64();
  return true;
}

// The optional top-level keys, each refused alone.
void parseOptions(const Json::Value& root, MachineDescription* out) {
  if (root.isMember("drives") && !parseDrives(root["drives"], &out->driveFolders)) {
    refuse("drives", root["drives"], &out->refused);
  }
  if (root.isMember(kShadowStorageMax) &&
      !parseByteCount(root[kShadowStorageMax], &out->shadowStorageMaxBytes)) {
    refuse(kShadowStorageMax, root[kShadowStorageMax], &out->refused);
  }
  if (root.isMember("system_drive") && !parseSystemDrive(root["system_drive"], &out->systemDrive)) {
    refuse("system_drive", root["system_drive"], &out->refused);
  }
}

bool parseRoot(const std::string& text, MachineDescription* out, std::string* why) {
  json_reader::Options options;
  options.max_depth = kMaxJsonDepth;
  options.reject_duplicate_keys = true;
  options.reject_trailing_text = true;
  Json::Value parsed_root;
  std::string error;
  if (!json_reader::parse(text, options, &parsed_root, &error)) {
    *why = "not valid JSON: " + error;
    return false;
  }
  const Json::Value& root = parsed_root;  // read only: a missing member stays missing
  if (!root.isObject()) {
    *why = "not a JSON object";
    return false;
  }
  if (!nulFree(root, "", why)) return false;
  const Json::Value& disks = root["disks"];
  if (!disks.isArray() || disks.size() > kMaxDisks) {
    return fault("disks", memberOf(root, "disks"), "a list of at most " + std::to_string(kMaxDisks) + " disks is required", why);
  }
  MachineDescription parsed;
  for (Json::ArrayIndex i = 0; i < disks.size(); ++i) {
    DiskDescription disk;
    if (!parseDisk(disks[i], "disks[" + std::to_string(i) + "]", &disk, &parsed.refused, why)) {
      return false;
    }
    parsed.disks.push_back(disk);
  }
  parseOptions(root, &parsed);
  *out = std::move(parsed);
  return true;
}

}  // namespace

int ParseMachineDescription(const std::string& text, MachineDescription* out, std::string* fault) {
  std::string why;
  if (parseRoot(text, out, &why)) return ERR_OK;
  if (fault != nullptr) *fault = why;
  return ERR_INVAL;
}

}  // namespace platform
